// playtest: plays levels headless with the bot on many threads and reports how hard they are.
//
//   playtest [--levels A-B,N,...] [--playouts N] [--threads T]           measure the committed levels
//   playtest --calibrate [--levels A-B,N,...] [--playouts N] [--threads T] [--budget M]
//            set moves and star scores from bot play (tools/levelgen/tuning.tsv), rewrite the
//            level files and the report
//   --report FILE, --chart FILE   where the report and the chart go (default data/levels/)
//   playtest --help               this usage and the malloc in use

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Allocator.h"
#include "Calibration.h"
#include "Runner.h"
#include "levelgen/DesignTable.h"
#include "levelgen/LevelSet.h"
#include "levelgen/TargetCurve.h"

namespace {

namespace fs = std::filesystem;
using namespace cc;

// Gives an empty string when the file cannot be opened; main relies on that to notice a level
// without a file.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file, creating its folder first. A folder error is ignored here because
// opening the file then fails and the result is false.
bool writeFile(const fs::path& p, const std::string& text) {
    std::error_code ignored;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ignored);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only when it reaches the disk, so it is flushed before the stream
    // state is tested.
    out.flush();
    return static_cast<bool>(out);
}

// Returns the exit status for bad arguments, so main can write "return usage()"; --help prints to
// standard output and drops the value.
int usage(std::ostream& out = std::cerr) {
    out << "usage: playtest [--calibrate] [--levels A-B,N,...] [--playouts N] [--threads T] [--budget M]\n"
           "                [--report FILE] [--chart FILE]\n"
           "malloc: "
        << playtest::mallocLibrary() << "\n";
    return 2;
}

// "A-B", "N" or a comma-separated list of them, each inside 1..500; false for anything else.
bool parseLevelList(const std::string& text, std::vector<int>& out) {
    std::size_t at = 0;
    while (at <= text.size()) {
        // Without a further comma, find gives npos and min turns it into the text's end. For
        // "3,5-7" the items start at 0 and 2, then at becomes 6, past the size of 5, and the loop
        // ends. A trailing comma leaves an empty item, which is refused.
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        int from = 0, to = 0;
        char tail = 0;
        // The tail character catches text after a range: "5-7x" converts three fields and is
        // refused. "5-" converts one but holds a hyphen, so it is not taken for a single level.
        const int got = std::sscanf(item.c_str(), "%d-%d%c", &from, &to, &tail);
        if (got == 1 && item.find('-') == std::string::npos) to = from;
        else if (got != 2) return false;
        if (from < 1 || to > levels::kLastLevel || from > to) return false;
        for (int n = from; n <= to; ++n) out.push_back(n);
        at = comma + 1;
    }
    // Overlapping items collapse, so "1-3,2" yields 1, 2, 3 and no level is played twice. Since
    // out is appended to, several --levels options add up.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return !out.empty();
}

// The star scores written in a level file.
std::array<int, 3> fileStars(const std::string& text) {
    // Starts at zero, so a score whose key is absent from the text stays 0.
    std::array<int, 3> s{};
    for (int k = 0; k < 3; ++k) {
        const std::string key = "\"score_" + std::to_string(k + 1) + "_star\": ";
        const auto at = text.find(key);
        if (at != std::string::npos) s[static_cast<std::size_t>(k)] = std::atoi(text.c_str() + at + key.size());
    }
    return s;
}

int fileMoves(const std::string& text) {
    const auto at = text.find("\"moves\": ");
    // 9 is the length of the searched key, counting its quotes, colon and space; atoi reads from
    // there up to the first non-digit.
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 9);
}

}  // namespace

// Parses the options, then either calibrates (tuning and level files are rewritten) or measures
// the level files as they are. Both branches fill reports and games, from which the shared tail
// writes the report and chart and prints a summary. The exit status is 2 for bad arguments and 1
// for a file that cannot be read or written.
int main(int argc, char** argv) {
    const fs::path source = CC_SOURCE_DIR;
    // Beside the level files but in a folder of their own: every JSON file directly in
    // data/levels is read as a level.
    fs::path report = source / "data" / "levels" / "playtest" / "report.json";
    fs::path chart = source / "data" / "levels" / "playtest" / "difficulty.svg";
    const fs::path tuningPath = source / "tools" / "levelgen" / "tuning.tsv";
    std::vector<int> numbers;
    int playouts = 1000, threads = 10, budget = 100;
    bool calibrate = false;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        // Takes the next argument and moves k past it, so the loop does not read it as an option;
        // null when the option comes last.
        auto value = [&]() -> const char* { return k + 1 < argc ? argv[++k] : nullptr; };
        if (a == "--help") {
            usage(std::cout);
            return 0;
        } else if (a == "--calibrate") {
            calibrate = true;
        } else if (a == "--levels") {
            const char* v = value();
            if (!v || !parseLevelList(v, numbers)) return usage();
        } else if (a == "--playouts" || a == "--threads" || a == "--budget") {
            const char* v = value();
            // atoi gives 0 for text that is not a number, so this test refuses words as well as
            // values below 1.
            if (!v || std::atoi(v) < 1) return usage();
            (a == "--playouts" ? playouts : a == "--threads" ? threads : budget) = std::atoi(v);
        } else if (a == "--report" || a == "--chart") {
            const char* v = value();
            if (!v) return usage();
            (a == "--report" ? report : chart) = v;
        } else {
            return usage();
        }
    }
    if (numbers.empty())
        for (int n = 1; n <= levels::kLastLevel; ++n) numbers.push_back(n);
    auto resources = std::make_shared<ResourceStore>(source);
    resources->rememberFiles();  // the package stays as it is while the bot plays
    // The clock starts after the resource store is set up, so that work is not part of the
    // reported speed.
    const auto start = std::chrono::steady_clock::now();
    long long games = 0;
    std::vector<playtest::LevelReport> reports;
    auto log = [](const std::string& s) { std::cerr << s << std::endl; };
    if (calibrate) {
        levels::TuningTable tuning;
        std::string error;
        // Checked before any game is played, so an unreadable table costs no calibration time and
        // nothing is overwritten.
        if (!levels::readTuning(readFile(tuningPath), tuning, error)) {
            std::cerr << tuningPath.string() << ": " << error << "\n";
            return 1;
        }
        playtest::CalibrationSettings settings;
        settings.playouts = playouts;
        settings.threads = threads;
        settings.moveBudget = budget;
        // The same seed goes to writeLevelSet below; the two must stay equal so the levels written
        // belong to the design that was calibrated.
        settings.designSeed = levels::kDefaultSeed;
        settings.log = log;
        reports = playtest::calibrateLevels(numbers, tuning, settings, resources, games);
        // The tuning goes first, and if that write fails the level files are not touched.
        if (!writeFile(tuningPath, levels::tuningText(tuning)) ||
            !levels::writeLevelSet(source / "data" / "levels", levels::kDefaultSeed, tuning, error)) {
            std::cerr << "cannot write the tuning or the level files: " << error << "\n";
            return 1;
        }
        log("wrote " + tuningPath.string() + " and the level files");
    } else {
        std::vector<playtest::LevelJob> jobs;
        for (int n : numbers) {
            const std::string text = readFile(source / "data" / "levels" / (std::to_string(n) + ".json"));
            // One missing or empty level file ends the run before the first playout.
            if (text.empty()) {
                std::cerr << "level " << n << ": no level file\n";
                return 1;
            }
            jobs.push_back({n, text, {}});
        }
        playtest::RunSettings run;
        run.playouts = playouts;
        run.threads = threads;
        // A constant instead of a clock value, so repeated measurements start from the same seed.
        run.seed = 7;
        run.progress = [&](std::size_t d, std::size_t t) {
            // Prints at each multiple of 20000 and at the end: a total of 50000 gives lines at
            // 20000, 40000 and 50000.
            if (d % 20000 == 0 || d == t) log("  " + std::to_string(d) + " / " + std::to_string(t) + " games");
        };
        auto results = playtest::runPlayouts(jobs, run, resources);
        // Counts the games asked for, including those summarize later sets aside as broken.
        games = static_cast<long long>(jobs.size()) * playouts;
        for (std::size_t k = 0; k < jobs.size(); ++k) {
            playtest::LevelReport r;
            // results runs parallel to jobs: entry k holds the games of jobs[k].
            r.stats = playtest::summarize(jobs[k].level, results[k]);
            r.target = levels::targetPassRate(jobs[k].level);
            r.moves = fileMoves(jobs[k].text);
            r.starScores = fileStars(jobs[k].text);
            r.theme = jobs[k].level <= 6 ? "lesson" : levels::themeName(levels::featuredTheme(jobs[k].level, levels::kDefaultSeed));
            reports.push_back(std::move(r));
        }
    }
    playtest::RunFacts facts;
    facts.playouts = playouts;
    facts.threads = threads;
    facts.games = games;
    // Taken before the report is written, so the time covers the games and, in a calibration,
    // writing the tuning and level files.
    facts.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    facts.notes = std::string(calibrate ? "calibration run" : "measurement of the committed levels") +
                  "; the bot makes swaps only (it uses no boosters) and a won game's score includes the auto-play "
                  "of its spare moves";
    // The chart is not attempted once the report has failed, and the message names both paths
    // because it does not track which one it was.
    if (!writeFile(report, playtest::reportJson(reports, facts)) || !writeFile(chart, playtest::difficultySvg(reports, facts))) {
        std::cerr << "cannot write " << report.string() << " or " << chart.string() << "\n";
        return 1;
    }
    int within = 0;
    for (const auto& r : reports) within += r.withinBand() ? 1 : 0;
    // The speed per thread divides by the number requested: 100000 games in 50 s on 10 threads
    // show 2000 games/s and 200 per thread.
    std::cout << games << " games in " << facts.wallSeconds << " s on " << threads << " threads: "
              << games / facts.wallSeconds << " games/s, " << games / facts.wallSeconds / threads << " per thread; "
              << within << " of " << reports.size() << " levels within 10 points of their target (malloc: "
              << playtest::mallocLibrary() << ")\n";
    // Up to 12 levels are all listed; a longer run lists only those outside the band, to keep the
    // output short.
    for (const auto& r : reports)
        if (!r.withinBand() || reports.size() <= 12)
            std::cout << "  level " << r.stats.level << ": " << r.stats.passRate * 100 << "% (target " << r.target * 100
                      << "%, " << r.moves << " moves, " << r.stats.stuck << " stuck, " << r.stats.broken << " broken)\n";
    // Levels off their target do not change the exit status; they only appear in the output.
    return 0;
}
