// The committed level files: all 501 pass the level designers' check (the one behind
// --validate-level), they are exactly what the generator writes from its design table, seed and
// tuning table, the lesson levels have the widths the tutorial's swap filter is written for, and
// the test level 999 shows every piece, blocker and special.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "board/LevelLoader.h"
#include "board/runner/LevelValidator.h"
#include "levelgen/LevelSet.h"
#include "levelgen/LevelWriter.h"
#include "platform/null/NullPlatform.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

std::filesystem::path root() { return defaultResourceRoot(); }

// The file is read in binary mode so that its bytes arrive untranslated on every platform; the
// generator test compares them one for one. A file that cannot be opened gives an empty string,
// not an error.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The resource store is opened once and shared by every game the factory makes, while each call
// gets its own game, platform and seed.
GameFactory headless() {
    auto store = sourceResources();
    return [store](std::uint64_t seed) {
        EngineOptions o;
        o.seed = seed;
        o.resources = store;
        return std::make_unique<Game>(makeNullPlatform(), std::move(o));
    };
}

TEST(LevelFiles, AllFiveHundredAndOneAreValid) {
    const GameFactory games = headless();
    int checked = 0;
    for (int n : levels::levelNumbers()) {
        const auto path = root() / "data" / "levels" / (std::to_string(n) + ".json");
        // A missing file stops the test here, but the validator's messages are only recorded, so
        // one run lists the errors of all broken levels.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        for (const std::string& e : validateLevelText(readFile(path), path.string(), games)) ADD_FAILURE() << e;
        ++checked;
    }
    // Guards the list itself: if levelNumbers() lost entries, the loop would pass without looking
    // at those levels.
    EXPECT_EQ(checked, 501);
}

TEST(LevelFiles, AreWhatTheGeneratorWritesFromItsInputs) {
    levels::TuningTable tuning;
    std::string error;
    ASSERT_TRUE(levels::readTuning(readFile(root() / "tools" / "levelgen" / "tuning.tsv"), tuning, error)) << error;
    for (int n : levels::levelNumbers()) {
        auto level = levels::makeLevel(n, levels::kDefaultSeed, tuning, error);
        ASSERT_TRUE(level) << error;
        const auto path = root() / "data" / "levels" / (std::to_string(n) + ".json");
        // The whole text is compared, so even a change of spacing made by hand in a level file
        // fails here.
        EXPECT_EQ(levels::levelFileText(*level), readFile(path)) << path << " differs from the generator's output";
    }
}

TEST(LevelFiles, LessonLevelsHaveTheWidthsOfTheSwapFilter) {
    TestGame tg(1, sourceResources());
    struct Pair {
        // An order counts cells row by row from 0. On level 1, 9 columns wide, 5 is row 0, column
        // 5 and 14 is row 1, column 5, so a vertical pair differs by exactly the width.
        int level, order1, order2;
        bool horizontal;
    };
    // The filter table's pairs; a horizontal pair must lie in one row of its board.
    const Pair pairs[] = {{1, 5, 14, false},  {2, 10, 17, false}, {2, 19, 26, false}, {3, 14, 22, false},
                          {3, 38, 46, false}, {3, 18, 26, false}, {3, 26, 34, false}, {4, 36, 37, true},
                          {4, 52, 53, true},  {5, 42, 43, true},  {6, 45, 46, true}};
    // Indexed by level number; entry 0 is only filler, and levels from 4 up have no fixed width
    // here.
    const int widths[] = {0, 9, 7, 8};
    for (const Pair& p : pairs) {
        LevelLoader& loader = tg->levelLoader();
        loader.level = p.level;
        ASSERT_TRUE(loader.LoadLevel(false)) << p.level;
        if (p.level <= 3) {
            EXPECT_EQ(loader.column, widths[p.level]) << "level " << p.level;
        }
        const int w = loader.column;
        if (p.horizontal) {
            // Neighbouring numbers can still lie in different rows: at 8 columns 52 and 53 are
            // both in row 6, but 55 and 56 would be in rows 6 and 7.
            EXPECT_EQ(p.order1 / w, p.order2 / w) << "level " << p.level << " pair " << p.order1;
        } else {
            EXPECT_EQ(p.order2 - p.order1, w) << "level " << p.level << " pair " << p.order1;
        }
        // order2 is the larger of the two, so this keeps both cells on the board.
        EXPECT_LT(p.order2, w * loader.row);
    }
}

TEST(LevelFiles, TheTestLevelShowsEveryPieceBlockerAndSpecial) {
    TestGame tg(1, sourceResources());
    LevelLoader& loader = tg->levelLoader();
    ASSERT_TRUE(loader.LoadLevel(true));
    EXPECT_EQ(loader.level, 999);
    std::set<int> pieces;
    for (ITEM_TYPE t : loader.itemLayerData) pieces.insert(toInt(t));
    for (int v = 2; v < kItemTypeCount; ++v)  // every kind but the random placeholder
        EXPECT_TRUE(pieces.count(v)) << "no " << itemFileName(itemType(v)) << " on the test level";
    std::set<int> waffles, tiles;
    for (WAFFLE_TYPE w : loader.waffleLayerData) waffles.insert(static_cast<int>(w));
    for (TILE_TYPE t : loader.tileLayerData) tiles.insert(static_cast<int>(t));
    // The sets must match exactly, so an unexpected value fails as well as a missing one.
    EXPECT_EQ(waffles, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(tiles, (std::set<int>{0, 1, 2, 3}));
    bool caged = false;
    for (CAGE_TYPE c : loader.cageLayerData) caged = caged || c == CAGE_TYPE::CAGE_1;
    EXPECT_TRUE(caged);
}

}  // namespace
}  // namespace cc::test
