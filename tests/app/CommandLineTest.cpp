// The command line: --help and --version, every kind of bad argument answered with a reason,
// the usage and exit status 2 (before anything is opened), and both forms of option values.

#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"

namespace cc::app {
namespace {

// Checks the command line at two levels. For help, version and bad arguments, run() sends a list
// through the whole of runApp and keeps the status and both streams in an Outcome. The last test
// instead declares a small CommandLine of its own, parses into Args, and then calls parseInteger
// and parseNumber directly.
struct Outcome {
    int status;
    std::string out, err;
};

Outcome run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runApp(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLineTest, HelpAndVersion) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // The value placeholders are part of the searched text, so renaming N or PATH in the help
    // fails here as well.
    for (const char* flag : {"--headless", "--frames N", "--seconds T", "--screenshot PATH", "--data-dir DIR", "--seed N"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Starting from a std::string makes + join text, which two plain character arrays would not
    // do.
    EXPECT_EQ(version.out, std::string("cookie-cascade ") + CC_VERSION + "\n");
}

TEST(CommandLineTest, BadArgumentsPrintTheReasonAndTheUsage) {
    struct Row {
        std::vector<std::string> args;
        const char* reason;
    } rows[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-h"}, "unknown option -h"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "--frames needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--frames", "-5"}, "--frames needs a whole number"},
        {{"--frames", "12x"}, "--frames needs a whole number"},
        {{"--frames", "1", "--frames", "2"}, "--frames is given more than once"},
        {{"--seconds", "-1"}, "--seconds needs a positive number"},
        {{"--seconds", "nan"}, "--seconds needs a positive number"},
        {{"--seed", "seven"}, "--seed needs a whole number"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless"}, "--headless needs --frames N or --seconds T"},
        {{"--window", "100"}, "--window needs WIDTHxHEIGHT"},
        {{"--screenshot", "shot.jpg"}, "--screenshot writes a PNG"},
        {{"--service", "localhost"}, "--service needs HOST:PORT"},
        {{"--answers", "yes,maybe"}, "--answers takes yes and no"},
    };
    // The reason doubles as the trace label, so a failure inside the loop names its row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        const Outcome x = run(r.args);
        EXPECT_EQ(x.status, 2);
        EXPECT_NE(x.err.find(r.reason), std::string::npos) << x.err;
        EXPECT_NE(x.err.find("Usage: cookie-cascade"), std::string::npos);
        // Reason and usage both go to the error stream, leaving the output stream empty.
        EXPECT_TRUE(x.out.empty());
    }
}

TEST(CommandLineTest, ValuesComeInlineOrAsTheNextArgument) {
    CommandLine c;
    c.addFlag("headless", "");
    c.addOption("frames", "N", "");
    // The last argument goes with swap being given twice below, where both values are kept in
    // order.
    c.addOption("swap", "R,C,DIR", "", true);
    CommandLine::Args a;
    std::string error;
    // The bare -- ends the options, so --not-an-option lands among the positionals beside
    // file.json, which is accepted between options.
    ASSERT_TRUE(c.parse({"--frames=60", "--swap", "2,3,TOP", "--headless", "--swap=4,4,LEFT", "file.json", "--",
                         "--not-an-option"},
                        a, error))
        << error;
    EXPECT_EQ(a.value("frames"), "60");
    EXPECT_TRUE(a.has("headless"));
    EXPECT_EQ(a.values("swap"), (std::vector<std::string>{"2,3,TOP", "4,4,LEFT"}));
    EXPECT_EQ(a.positionals(), (std::vector<std::string>{"file.json", "--not-an-option"}));
    // A name that was never declared gives an empty optional.
    EXPECT_FALSE(a.value("missing").has_value());

    long long n = 0;
    double d = 0;
    EXPECT_TRUE(parseInteger("42", 1, 100, n));
    EXPECT_EQ(n, 42);
    // 101 is one past the upper bound of 100.
    EXPECT_FALSE(parseInteger("101", 1, 100, n));
    // A leading space is refused, although the strtol family would skip it.
    EXPECT_FALSE(parseInteger(" 4", 1, 100, n));
    EXPECT_TRUE(parseNumber("2.5", 0, 10, d));
    EXPECT_FALSE(parseNumber("inf", 0, 1e9, d));
}

}  // namespace
}  // namespace cc::app
