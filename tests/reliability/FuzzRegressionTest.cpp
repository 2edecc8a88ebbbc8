// The fuzz targets' saved inputs, replayed through the same entries in every build: each crash
// a fuzzer found is a file in tests/fixtures/fuzz/<target>/ and must now run clean, and every
// seed the fuzzers start from (fuzz/seed-sources.txt: the real level files, templates,
// configuration files, saved progress files...) must run clean too.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FuzzTargets.h"

namespace cc::fuzz {
namespace {

namespace fs = std::filesystem;

bool matches(const std::string& name, const std::string& pattern) {
    if (pattern == "*") return true;
    if (pattern.starts_with("*")) return name.ends_with(pattern.substr(1));
    return name == pattern;
}

std::vector<fs::path> inputsOf(std::string_view target) {
    std::vector<fs::path> files;
    auto collect = [&](const fs::path& dir, const std::string& pattern) {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file() && matches(e.path().filename().string(), pattern)) files.push_back(e.path());
    };
    collect(fs::path(CC_TEST_FIXTURES) / "fuzz" / target, "*");
    std::ifstream sources(fs::path(CC_SOURCE_ROOT) / "fuzz" / "seed-sources.txt");
    for (std::string line; std::getline(sources, line);) {
        std::istringstream fields(line);
        std::string name, folder, pattern;
        if (line.starts_with("#") || !(fields >> name >> folder >> pattern) || name != target) continue;
        collect(fs::path(CC_SOURCE_ROOT) / folder, pattern);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzRegression, SavedInputsRunClean) {
    const FuzzTarget& target = GetParam();
    const auto inputs = inputsOf(target.name);
    EXPECT_FALSE(inputs.empty()) << "no saved input or seed for " << target.name;
    for (const fs::path& p : inputs) {
        SCOPED_TRACE(p.string());
        std::ifstream in(p, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, testing::ValuesIn(kFuzzTargets),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cc::fuzz
