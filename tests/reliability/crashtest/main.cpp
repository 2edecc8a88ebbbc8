// cc_crashtest: kills a saving game at random instants and checks that no save is ever lost or torn.
//   cc_crashtest [--kills N] [--seed S] [--folder DIR] [--max-delay-us U] [--lanes L] [--verbose]
// The checker forks its children; --child DIR --resume W --report-fd FD runs one by hand.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CrashChild.h"
#include "CrashTest.h"

namespace {

bool number(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && end != text;
}

int usage() {
    std::fprintf(stderr,
                 "usage: cc_crashtest [--kills N] [--seed S] [--folder DIR] [--max-delay-us U] [--lanes L] [--verbose]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    cc::crashtest::CrashTestOptions options;
    std::string childFolder;
    std::uint64_t resume = 0, reportFd = 3, n = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--verbose") options.verbose = true;
        else if (!hasValue) return usage();
        else if (a == "--child") childFolder = argv[++i];
        else if (a == "--resume" && number(argv[++i], resume)) continue;
        else if (a == "--report-fd" && number(argv[++i], reportFd)) continue;
        else if (a == "--kills" && number(argv[++i], options.kills)) continue;
        else if (a == "--seed" && number(argv[++i], options.seed)) continue;
        else if (a == "--folder") options.folder = argv[++i];
        else if (a == "--max-delay-us" && number(argv[++i], n)) options.maxDelayMicros = static_cast<int>(n);
        else if (a == "--lanes" && number(argv[++i], n)) options.lanes = static_cast<int>(n);
        else return usage();
    }
    if (!childFolder.empty()) return cc::crashtest::runChild(childFolder, resume, static_cast<int>(reportFd));

    return cc::crashtest::runCrashTest(options);
}
