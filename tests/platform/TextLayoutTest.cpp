// Text layout with a font whose every letter is 10 px wide and whose lines are 20 px apart.

#include <gtest/gtest.h>

#include "engine/TextLayout.h"

namespace cc {
namespace {

class FixedMetrics : public GlyphMetrics {
public:
    float advance(char32_t) const override { return 10; }
    float lineHeight() const override { return 20; }
};

// The lines of a block as text, spaces between the glyphs where the pen skipped.
std::vector<std::string> lines(const TextBlock& b) {
    std::vector<std::string> out(static_cast<std::size_t>(b.lines));
    std::vector<float> pen(out.size(), -1);
    for (const PlacedGlyph& g : b.glyphs) {
        auto& line = out[static_cast<std::size_t>(g.line)];
        float& x = pen[static_cast<std::size_t>(g.line)];
        if (x >= 0)
            for (float gap = g.x - x - 10; gap > 1; gap -= 10) line += ' ';
        line += static_cast<char>(g.codepoint);
        x = g.x;
    }
    return out;
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndKeepsNewlines) {
    const FixedMetrics m;
    struct Row {
        const char* text;
        float width;
        std::vector<std::string> expected;
    } rows[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 60, {"hello", "world"}},
        {"hello world", 110, {"hello world"}},
        {"a bb ccc dddd", 70, {"a bb", "ccc", "dddd"}},
        {"abcdefghij", 35, {"abc", "def", "ghi", "j"}},
        {"go abcdefghij", 35, {"go", "abc", "def", "ghi", "j"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"one two\nthree", 50, {"one", "two", "three"}},
        {"", 0, {""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const TextBlock b = layoutText(decodeUtf8(r.text), m, r.width, TextAlign::Left);
        EXPECT_EQ(lines(b), r.expected);
        EXPECT_FLOAT_EQ(b.height, 20.0f * static_cast<float>(r.expected.size()));
    }
}

TEST(TextLayoutTest, AlignsEachLineInTheBlock) {
    const FixedMetrics m;
    for (auto [align, firstX] : {std::pair{TextAlign::Left, 0.0f}, {TextAlign::Center, 25.0f}, {TextAlign::Right, 50.0f}}) {
        const TextBlock b = layoutText(decodeUtf8("hello world"), m, 100, align);
        ASSERT_EQ(b.lines, 2);
        EXPECT_FLOAT_EQ(b.width, 100);
        EXPECT_FLOAT_EQ(b.glyphs.front().x, firstX);
    }
    // Without a wrap width the block is as wide as its widest line.
    const TextBlock b = layoutText(decodeUtf8("ab\nabcd"), m, 0, TextAlign::Center);
    EXPECT_FLOAT_EQ(b.width, 40);
    EXPECT_FLOAT_EQ(b.glyphs.front().x, 10);
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("Café"), U"Café");
    EXPECT_EQ(decodeUtf8("🍪 x"), U"🍪 x");
    EXPECT_EQ(decodeUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD");              // cut short at the end
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");    // overlong form
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a lone surrogate
}

TEST(TextLayoutTest, ShrinksToFitItsBoxRatherThanOverflowOrBreakAWord) {
    const FixedMetrics m;
    EXPECT_FLOAT_EQ(fitScale(U"short", m, 100, 40), 1);
    EXPECT_FLOAT_EQ(fitScale(U"no box height", m, 50, 0), 1);
    // Three lines of 20 do not fit in 40: at about two thirds they do.
    const float s = fitScale(U"aaaa bbbb cccc", m, 45, 40);
    EXPECT_LE(s, 0.667f);
    EXPECT_GE(s, 0.6f);
    // One long word in a narrow box shrinks instead of breaking between letters.
    const float w = fitScale(U"Congratulations", m, 100, 100);
    EXPECT_LE(150 * w, 100);
    EXPECT_GE(150 * w, 90);
}

}  // namespace
}  // namespace cc
