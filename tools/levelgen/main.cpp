// levelgen: writes data/levels/1.json to 500.json and 999.json from the hand drawings, the design
// table, the seed and the tuning table. The same inputs always write the same files.
//
//   levelgen [--out DIR] [--seed N] [--tuning FILE]

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "levelgen/LevelSet.h"

namespace {

// Returns the exit code for a bad command line, 2, so that main can return the call directly;
// failures while reading or writing give 1.
int usage() {
    std::cerr << "usage: levelgen [--out DIR] [--seed N] [--tuning FILE]\n"
                 "  --out DIR      folder for the level files (default: the source tree's data/levels)\n"
                 "  --seed N       the design seed (default "
              << cc::levels::kDefaultSeed
              << ")\n"
                 "  --tuning FILE  moves and star scores per level (default tools/levelgen/tuning.tsv)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(CC_SOURCE_DIR) / "data" / "levels";
    std::filesystem::path tuningPath = std::filesystem::path(CC_SOURCE_DIR) / "tools" / "levelgen" / "tuning.tsv";
    std::uint64_t seed = cc::levels::kDefaultSeed;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        // Every option takes a value, so an option in last place is refused here, whatever its
        // name. This also keeps the ++k below inside argv; it steps onto the value, and the loop's
        // own ++k then moves to the next option.
        if (k + 1 >= argc) return usage();
        if (a == "--out") out = argv[++k];
        else if (a == "--tuning") tuningPath = argv[++k];
        else if (a == "--seed") seed = std::strtoull(argv[++k], nullptr, 10);
        else return usage();
    }
    cc::levels::TuningTable tuning;
    // A tuning file that cannot be opened is only reported, and the run goes on with an empty
    // table. One that opens but does not parse ends the run before any level is written.
    if (std::ifstream in(tuningPath); in) {
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        if (!cc::levels::readTuning(text.str(), tuning, error)) {
            std::cerr << tuningPath.string() << ": " << error << "\n";
            return 1;
        }
    } else {
        std::cerr << "no tuning table at " << tuningPath.string() << ": levels get their first-guess moves and stars\n";
    }
    std::string error;
    if (!cc::levels::writeLevelSet(out, seed, tuning, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    // The tuned count is the number of entries in the table, so it is 0 when no file was found.
    std::cout << "wrote " << cc::levels::levelNumbers().size() << " level files to " << out.string() << " (seed " << seed
              << ", " << tuning.size() << " tuned levels)\n";
    return 0;
}
