// The level designers' check on the fixtures.

#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "board/runner/LevelValidator.h"

namespace cc::test {
namespace {

// Runs validateLevelText over fixture levels and compares the returned messages, by count, order
// and content, with a table; the factory passed in builds a new Game on the null platform for
// whichever seed it is called with.
GameFactory testGames() {
    return [](std::uint64_t seed) {
        EngineOptions o;
        o.seed = seed;
        o.resources = boardResources();
        return std::make_unique<Game>(makeNullPlatform(), std::move(o));
    };
}

TEST(LevelValidator, FixturesAsTheDesignerSeesThem) {
    struct Case {
        const char* file;
        // An empty list expects no errors at all, as for basic.json.
        std::vector<std::string> messages;  // parts of each expected line, in order
    };
    const Case cases[] = {
        {"basic.json", {}},
        {"renamed_ids.json", {"target_1 asks for 5 of an empty target type", "no target slot has a kind that play counts"}},
        {"score_only.json", {"target_1 asks for 5000 of a score target", "no target slot has a kind that play counts"}},
        {"fixed_run.json", {"a run made only of pieces the level file placed"}},
        {"one_colour.json", {"cannot fill the random cells without runs"}},
        {"short_weights.json", {"\"properties.cookies_weight\" has 3 entries; \"properties.cookies\" has 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto errors = validateLevelText(fixtureText(c.file), c.file, testGames());
        // Must be fatal: the loop indexes c.messages by the error's position, so a surplus error
        // would read past its end. A mismatch also ends the test before the remaining fixtures.
        ASSERT_EQ(errors.size(), c.messages.size());
        for (std::size_t k = 0; k < errors.size(); ++k) {
            // Searching backwards from position 0 can match only at the start, so this checks the
            // file name prefix.
            EXPECT_EQ(errors[k].rfind(std::string(c.file) + ": ", 0), 0u) << errors[k];
            EXPECT_NE(errors[k].find(c.messages[k]), std::string::npos) << errors[k];
        }
    }
}

}  // namespace
}  // namespace cc::test
