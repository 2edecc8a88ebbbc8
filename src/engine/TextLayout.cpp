/*
 * Turns UTF-8 into code points, and code points into lines of glyphs with pen positions.
 * layoutText cuts the text at "\n", wrapParagraph adds the finished lines with their widths, and a
 * second pass places the glyphs by alignment. fitScale runs that same layout again and again with
 * scaled metrics until the block fits. Nothing is kept between calls. Line widths come from
 * measure, and the placing pass must add kerning and advances just as measure does, or aligned
 * lines drift off their edge.
 */
#include "engine/TextLayout.h"

#include <algorithm>

namespace cc {

// Never fails: a bad sequence costs one U+FFFD for its first byte and decoding goes on at the
// next, so a cut-off E2 82 at the end gives two of them. The result has at most as many code
// points as the input has bytes.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b0 < 0x80) cp = b0;
        else if ((b0 & 0xE0) == 0xC0) { cp = b0 & 0x1F; extra = 1; }
        else if ((b0 & 0xF0) == 0xE0) { cp = b0 & 0x0F; extra = 2; }
        else if ((b0 & 0xF8) == 0xF0) { cp = b0 & 0x07; extra = 3; }
        else { out.push_back(U'\uFFFD'); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
        }
        // The smallest value that needs each length. Longer spellings of small values are refused,
        // such as C0 80 for 0, and so are surrogates and values past 0x10FFFF.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;  // resynchronise on the next byte
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

struct Line {
    std::u32string text;
    float width = 0;
};

// Kerning depends on neighbours, so the width of two joined pieces is not the sum of their widths.
// That is why wrapping measures the whole candidate line each time.
float measure(std::u32string_view t, const GlyphMetrics& m) {
    float w = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (i > 0) w += m.kerning(t[i - 1], t[i]);
        w += m.advance(t[i]);
    }
    return w;
}

std::u32string_view trimRight(std::u32string_view t) {
    while (!t.empty() && t.back() == U' ') t.remove_suffix(1);
    return t;
}

// Greedy wrap of one paragraph (no "\n" inside). Spaces where a line breaks are dropped.
void wrapParagraph(std::u32string_view para, const GlyphMetrics& m, float width, std::vector<Line>& out) {
    // Without wrapping the line is kept as it is, so trailing spaces count in its width; wrapped
    // lines lose theirs.
    if (width <= 0) {
        out.push_back({std::u32string(para), measure(para, m)});
        return;
    }
    std::u32string line;
    auto flush = [&] {
        // A view into `line`, so it has to be copied out before the clear.
        const auto t = trimRight(line);
        out.push_back({std::u32string(t), measure(t, m)});
        line.clear();
    };
    bool wrapped = false;  // a line of this paragraph has been flushed
    std::size_t i = 0;
    while (i < para.size()) {
        std::size_t j = i;
        while (j < para.size() && para[j] == U' ') ++j;
        std::size_t k = j;
        while (k < para.size() && para[k] != U' ') ++k;
        const std::u32string_view spaces = para.substr(i, j - i), word = para.substr(j, k - j);
        i = k;
        const bool blank = trimRight(line).empty();
        std::u32string candidate = blank && wrapped ? std::u32string() : line;
        candidate.append(spaces);
        candidate.append(word);
        // Trailing spaces with no word after them are taken without measuring, as flush trims
        // them. At width 3 with advances of 1, "ab cd" measures 5, so "ab" is flushed and "cd"
        // starts the next line.
        if (word.empty() || measure(trimRight(candidate), m) <= width) {
            line = std::move(candidate);
            continue;
        }
        if (!blank) {
            flush();
            wrapped = true;
        } else {
            // Only leading spaces stood before a word that does not fit after them. They are
            // dropped rather than flushed as an empty line.
            line.clear();
        }
        if (measure(word, m) <= width) {
            line.assign(word);
            continue;
        }
        for (char32_t c : word) {  // too wide alone: break between letters
            std::u32string next = line;
            next.push_back(c);
            // The empty test gives every line at least one letter, even one wider than the width.
            // At width 3 "abcdefg" becomes "abc", "def" and "g", and "g" stays open for the next
            // word.
            if (!line.empty() && measure(next, m) > width) {
                flush();
                wrapped = true;
                next.assign(1, c);
            }
            line = std::move(next);
        }
    }
    // Also runs for an empty paragraph, so a blank line still takes up its height.
    flush();
}

}  // namespace

TextBlock layoutText(std::u32string_view text, const GlyphMetrics& m, float wrapWidth, TextAlign align) {
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find(U'\n', start);
        // Text ending in "\n" gives one more, empty line, and empty text gives one line: "a\n"
        // counts as 2.
        const std::u32string_view para = text.substr(start, nl == std::u32string_view::npos ? text.npos : nl - start);
        wrapParagraph(para, m, wrapWidth, lines);
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    TextBlock block;
    block.lines = static_cast<int>(lines.size());
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    block.width = wrapWidth > 0 ? wrapWidth : widest;
    block.height = static_cast<float>(lines.size()) * m.lineHeight();
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float x = 0;
        if (align == TextAlign::Center) x = (block.width - l.width) * 0.5f;
        else if (align == TextAlign::Right) x = block.width - l.width;
        for (std::size_t i = 0; i < l.text.size(); ++i) {
            const char32_t c = l.text[i];
            if (i > 0) x += m.kerning(l.text[i - 1], c);
            // Spaces and tabs draw nothing but still move the pen below.
            if (c != U' ' && c != U'\t') block.glyphs.push_back({c, x, static_cast<int>(li)});
            x += m.advance(c);
        }
    }
    return block;
}

namespace {
// Metrics of the same font at a scaled size.
class ScaledMetrics : public GlyphMetrics {
public:
    ScaledMetrics(const GlyphMetrics& base, float scale) : base_(base), scale_(scale) {}
    float advance(char32_t c) const override { return base_.advance(c) * scale_; }
    float kerning(char32_t a, char32_t b) const override { return base_.kerning(a, b) * scale_; }
    float lineHeight() const override { return base_.lineHeight() * scale_; }

private:
    // Not owned: the base metrics must outlive this object.
    const GlyphMetrics& base_;
    float scale_;
};
}  // namespace

float fitScale(std::u32string_view text, const GlyphMetrics& m, float boxWidth, float boxHeight, float minScale) {
    // Returns before the width is looked at, so a word wider than the box does not shrink the text
    // here.
    if (boxHeight <= 0) return 1;
    // The widest word: shrinking is better than breaking a word between letters.
    float widestWord = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t j = i;
        while (j < text.size() && text[j] != U' ' && text[j] != U'\n') ++j;
        widestWord = std::max(widestWord, measure(text.substr(i, j - i), m));
        i = j + 1;
    }
    // Tries 1, 0.92, 0.8464 and so on, wrapping afresh each time because smaller text may need
    // fewer lines. Three lines of 50 in a box of 130 take 150, then 138, then about 127, so 0.8464
    // is returned if the text still wraps to three.
    for (float s = 1; s > minScale; s *= 0.92f) {
        const ScaledMetrics scaled(m, s);
        const TextBlock b = layoutText(text, scaled, boxWidth, TextAlign::Left);
        // The small slack keeps float rounding from refusing an exact fit.
        const bool wordsFit = boxWidth <= 0 || widestWord * s <= boxWidth + 0.01f;
        if (b.height <= boxHeight + 0.01f && wordsFit) return s;
    }
    // Returned without a layout test, so the text may still overflow the box at this scale.
    return minScale;
}

}  // namespace cc
