// The progress file as the game starts on it. Beyond not crashing, three promises of the progress
// store are checked on every input: a damaged file's bytes are never lost (its copy aside holds
// them exactly; a file written over without a copy was readable); whatever was loaded saves and
// loads back the same, with nothing reported damaged; and a reset from any loaded state writes a
// file that loads back as a reset.

#include <array>
#include <memory>

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "game/Game.h"
#include "progress/GameData.h"
#include "progress/ProgressFile.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "progress_file";
constexpr std::string_view kFile = "cookie.dat";

using Harness = QuietGame;

Harness& harness() {
    static Harness h;
    return h;
}

struct Fields {
    std::array<int, 11> counters;
    std::vector<LevelRecord> records;
    friend bool operator==(const Fields&, const Fields&) = default;
};

Fields fieldsOf(const GameData& d) {
    return {{d.GetPlayerCoin(), d.GetOpendedLevel(), d.GetTotalScores(), d.GetSingleBreaker(), d.GetRowBreaker(),
             d.GetColumnBreaker(), d.GetRainbowBreaker(), d.GetOvenBreaker(), d.GetBeginFiveMoves(),
             d.GetBeginRainbow(), d.GetBeginBombBreaker()},
            d.levelRecords()};
}

void clear(MemoryFileStore& files) {
    for (const auto& n : files.list()) files.remove(n);
}

int startOn(std::string_view bytes) {
    Harness& h = harness();
    MemoryFileStore& files = *h.parts.files;
    clear(files);
    files.write(kFile, bytes);

    GameData first(*h.game);
    int copies = 0;
    for (const auto& n : files.list()) {
        if (!n.starts_with(GameData::kDamagedPrefix)) continue;
        ++copies;
        check(files.read(n) == bytes, kTarget, "the copy of a damaged progress file is not the file as it was");
    }
    if (copies == 0 && files.read(kFile) != bytes) {
        // Written over without a copy: only a file the game could read whole may be.
        const auto inside = progressfile::unwrap(bytes);
        check(inside && inside->find('{') != std::string::npos, kTarget,
              "an unreadable progress file was written over without a copy kept aside");
    }

    const std::string text = first.PrepareGameData();
    clear(files);
    files.write(kFile, progressfile::wrap(text));
    GameData second(*h.game);
    check(fieldsOf(second) == fieldsOf(first), kTarget, "a saved progress file loads back different values");
    check(files.list().size() == 1, kTarget, "a progress file the game saved itself is reported damaged");
    check(second.PrepareGameData() == text, kTarget, "a saved progress file saves back a different text");

    second.ResetData();
    GameData third(*h.game);
    check(files.list().size() == 1, kTarget, "the file written by a reset is reported damaged");
    check(third.GetOpendedLevel() == 1 && third.GetPlayerCoin() == 50 && third.GetTotalScores() == 0, kTarget,
          "the file written by a reset does not load as a reset");
    return 0;
}

}  // namespace

int fuzzProgressFile(const std::uint8_t* data, std::size_t size) { return startOn(text(data, size)); }

int fuzzProgressJson(const std::uint8_t* data, std::size_t size) {
    return startOn(progressfile::wrap(text(data, size)));
}

}  // namespace cc::fuzz
