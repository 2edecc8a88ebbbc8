// The progress file's binary wrapper, byte by byte.

#include <gtest/gtest.h>

#include "progress/ProgressFile.h"

namespace cc {
namespace {

// Takes ints because 0xFF in a list of signed chars would be a narrowing error. Appending byte by
// byte also keeps the zeros, at which a C string would end.
std::string bytesOf(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// The 22 bytes that come before the length. The tests below patch it by offset: 17 is the record
// type, 18 the first byte of the object id.
const std::string kHeader = bytesOf({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});

TEST(ProgressFileTest, AbcIsTheTwentySevenBytesEarlierBuildsWrote) {
    const std::string expected = bytesOf({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                          0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63,
                                          0x0B});
    // 22 header bytes, 1 length byte, 3 text bytes and the closing 0x0B.
    ASSERT_EQ(expected.size(), 27u);
    EXPECT_EQ(progressfile::wrap("abc"), expected);
    EXPECT_EQ(progressfile::unwrap(expected), "abc");
}

// Each length byte carries seven bits and has 0x80 set when another follows. 300 is 2 * 128 + 44,
// so it gives 44 + 0x80 = 0xAC, then 0x02.
TEST(ProgressFileTest, LengthIsSevenBitsAtATimeLowFirst) {
    struct Case {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, bytesOf({0x00})},
        {127, bytesOf({0x7F})},
        {128, bytesOf({0x80, 0x01})},
        {300, bytesOf({0xAC, 0x02})},
        {16383, bytesOf({0xFF, 0x7F})},
        {16384, bytesOf({0x80, 0x80, 0x01})},
        {2'097'152, bytesOf({0x80, 0x80, 0x80, 0x01})},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        const std::string file = progressfile::wrap(text);
        EXPECT_EQ(file, kHeader + c.prefix + text + "\x0B") << c.length;
        EXPECT_EQ(progressfile::unwrap(file), text) << c.length;
    }
    // UTF-8 is counted in bytes, not characters.
    EXPECT_EQ(progressfile::wrap("\xC3\xA9"), kHeader + bytesOf({0x02, 0xC3, 0xA9, 0x0B}));
}

TEST(ProgressFileTest, AnythingButOneWrappedStringIsRefused) {
    const std::string good = progressfile::wrap("abc");
    std::string otherObjectId = good;
    // So unwrap cannot simply compare all 22 header bytes with kHeader.
    otherObjectId[18] = 0x07;  // writers may number the object as they like
    EXPECT_EQ(progressfile::unwrap(otherObjectId), "abc");

    // Of the 27 good bytes, the first 25 end at "ab" and the first 26 lack just the end byte. In
    // the 32-bit case the fifth byte adds 0x7F << 28, which takes 35 bits.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"plain JSON", R"({"player_coin":5})"},
        {"cut in the header", good.substr(0, 12)},
        {"cut in the text", good.substr(0, 25)},
        {"no end record", good.substr(0, 26)},
        {"bytes after the end", good + "x"},
        {"wrong record type", good.substr(0, 17) + "\x07" + good.substr(18)},
        {"wrong version", good.substr(0, 9) + bytesOf({0x02}) + good.substr(10)},
        {"length longer than the file", kHeader + bytesOf({0x10}) + "abc\x0B"},
        {"length shorter than the text", kHeader + bytesOf({0x02}) + "abc\x0B"},
        {"length of six bytes", kHeader + bytesOf({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}) + "\x0B"},
        {"length past 32 bits", kHeader + bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) + "\x0B"},
        {"length never ends", kHeader + bytesOf({0x80, 0x80})},
    };
    // A refusal is nullopt, not an empty string, because a wrapped empty text is valid and unwraps
    // to one.
    for (const auto& c : cases) EXPECT_EQ(progressfile::unwrap(c.bytes), std::nullopt) << c.what;
}

}  // namespace
}  // namespace cc
