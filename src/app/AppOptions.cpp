/*
 * Declares the options shared by the modes and turns their text into an AppOptions.
 * addAppOptions() must run before the command line is parsed, because the parser refuses names it
 * does not know; readAppOptions() then converts the collected strings and checks their ranges. The
 * first bad value ends the reading with a reason, so the caller must not use a partly filled
 * result.
 */
#include "app/AppOptions.h"

#include <limits>
#include <sstream>

namespace cc::app {

// The last string of a declaration is its heading in the usage text. Headings are grouped by exact
// match, so a different spelling would open a second section.
void addAppOptions(CommandLine& c) {
    c.addFlag("help", "show this help and exit");
    c.addFlag("version", "print the version and exit");
    c.addFlag("headless", "run without a window: dummy video and audio, virtual time as fast as possible", "Running");
    c.addOption("frames", "N", "stop after N frames", false, "Running");
    c.addOption("seconds", "T", "stop after T seconds of game time", false, "Running");
    c.addOption("screenshot", "PATH", "write the last frame as a PNG", false, "Running");
    c.addOption("seed", "N", "seed of the game's randomness (default: 1 headless, fresh in a window)", false, "Running");
    c.addOption("window", "WxH", "window size in screen points (default: fit the screen)", false, "Running");
    c.addOption("data-dir", "DIR", "where settings and progress live (default: the app's data folder)", false, "Data and network");
    c.addFlag("offline", "behave as if there were no network", "Data and network");
    c.addOption("service", "HOST:PORT", "the online service whose reachability is probed", false, "Data and network");
    c.addOption("answers", "LIST", "headless answers to questions in order, e.g. yes,no,yes", false, "Data and network");
    c.addOption("default-answer", "yes|no", "headless answer once the list is used up (default no)", false,
                "Data and network");
}

namespace {

// Uses the comma operator: the assignment to `out` happens first, then true is returned. An
// unknown word leaves `out` as it was, and case counts, so "Yes" is refused.
bool yesNo(const std::string& word, bool& out) {
    if (word == "yes" || word == "y" || word == "1" || word == "true") return out = true, true;
    if (word == "no" || word == "n" || word == "0" || word == "false") return out = false, true;
    return false;
}

}  // namespace

bool readAppOptions(const CommandLine::Args& args, AppOptions& o, std::string& error) {
    // Clears whatever an earlier call left, including the list of dialog answers that is appended
    // to below.
    o = {};
    o.headless = args.has("headless");
    long long n = 0;
    if (auto v = args.value("frames")) {
        if (!parseInteger(*v, 1, std::numeric_limits<std::int32_t>::max(), n))
            return error = "--frames needs a whole number of frames, at least 1 (got \"" + *v + "\")", false;
        o.frames = static_cast<std::uint64_t>(n);
    }
    if (auto v = args.value("seconds")) {
        double s = 0;
        // parseNumber() accepts its lower bound, so zero has to be refused separately. The upper
        // bound is a year of 365 days, 31536000 seconds.
        if (!parseNumber(*v, 0, 365.0 * 24 * 3600, s) || s <= 0)
            return error = "--seconds needs a positive number of seconds (got \"" + *v + "\")", false;
        o.seconds = s;
    }
    if (auto v = args.value("screenshot")) {
        if (v->empty()) return error = "--screenshot needs a file name", false;
        o.screenshot = *v;
    }
    if (auto v = args.value("data-dir")) {
        if (v->empty()) return error = "--data-dir needs a folder", false;
        o.dataDir = *v;
    }
    if (auto v = args.value("seed")) {
        // The signed maximum as upper bound means the cast to unsigned cannot change the value; 0
        // is a valid seed.
        if (!parseInteger(*v, 0, std::numeric_limits<long long>::max(), n))
            return error = "--seed needs a whole number, 0 or more (got \"" + *v + "\")", false;
        o.seed = static_cast<std::uint64_t>(n);
    }
    if (auto v = args.value("window")) {
        // Splits at the first x: "540x960" gives 540 and 960. A second x stays in the height part,
        // where parseInteger() refuses it.
        const auto x = v->find('x');
        long long w = 0, h = 0;
        if (x == std::string::npos || !parseInteger(v->substr(0, x), 90, 16384, w) ||
            !parseInteger(v->substr(x + 1), 160, 16384, h))
            return error = "--window needs WIDTHxHEIGHT, e.g. 540x960 (got \"" + *v + "\")", false;
        o.windowWidth = static_cast<int>(w);
        o.windowHeight = static_cast<int>(h);
    }
    o.offline = args.has("offline");
    if (auto v = args.value("service")) {
        // The last colon separates the port, so a host may contain colons itself: "::1:8080" gives
        // host "::1" and port 8080. A colon in front means an empty host and is refused.
        const auto colon = v->rfind(':');
        long long port = 0;
        if (colon == std::string::npos || colon == 0 || !parseInteger(v->substr(colon + 1), 1, 65535, port))
            return error = "--service needs HOST:PORT (got \"" + *v + "\")", false;
        o.serviceHost = v->substr(0, colon);
        o.servicePort = static_cast<int>(port);
    }
    if (auto v = args.value("answers")) {
        std::istringstream in(*v);
        // An empty word between two commas is refused by yesNo(), while an empty list yields no
        // words and leaves the answers empty.
        for (std::string word; std::getline(in, word, ',');) {
            bool a = false;
            if (!yesNo(word, a)) return error = "--answers takes yes and no separated by commas (got \"" + word + "\")", false;
            o.dialogs.answers.push_back(a);
        }
    }
    if (auto v = args.value("default-answer")) {
        if (!yesNo(*v, o.dialogs.defaultAnswer)) return error = "--default-answer is yes or no (got \"" + *v + "\")", false;
    }
    // The comparison is exact: .png and .PNG pass, .Png does not.
    if (!o.screenshot.empty() && o.screenshot.extension() != ".png" && o.screenshot.extension() != ".PNG")
        return error = "--screenshot writes a PNG: give a name ending in .png", false;
    return true;
}

}  // namespace cc::app
