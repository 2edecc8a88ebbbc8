// The playtest program's malloc is the one its build chose: a faster allocator that is linked but
// loses the symbol lookup to libc (link order, a dropped library) would leave the bot slow without
// a word, so the program is run and asked.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string outputOf(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    return out;
}

TEST(PlaytestAllocator, HelpNamesTheMallocTheBuildChose) {
    const std::string out = outputOf("'" CC_PLAYTEST_PROGRAM "' --help");
    const auto at = out.find("malloc: ");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string library = out.substr(at + 8, out.find('\n', at) - at - 8);
    const std::string expected = CC_PLAYTEST_MALLOC;
    if (expected == "libc") {
        // Sanitizer builds route malloc through their own interceptors, in the program or libasan.
        EXPECT_FALSE(library.rfind("libtcmalloc", 0) == 0) << library;
    } else {
        EXPECT_EQ(library.rfind(expected + ".so", 0), 0u) << library;
    }
}

}  // namespace
