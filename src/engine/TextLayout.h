#pragma once
// Lays text out into lines: UTF-8 decoding, line breaks at "\n", word wrap to a width (a word
// longer than the width is broken between letters), alignment, and shrinking to fit a box's
// height. It measures with a font's metrics given through GlyphMetrics, so it runs without any
// font library (tests use fixed advances).

#include <string>
#include <string_view>
#include <vector>

#include "engine/Visuals.h"

namespace cc {

// A font at one size, as the layout sees it. Units are the font's pixels.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float advance(char32_t codepoint) const = 0;
    virtual float kerning(char32_t previous, char32_t next) const {
        (void)previous;
        (void)next;
        return 0;
    }
    // Baseline to baseline.
    virtual float lineHeight() const = 0;
};

struct PlacedGlyph {
    char32_t codepoint;
    float x;     // pen position from the block's left edge
    int line;    // 0 = top line
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  // spaces are left out
    float width = 0;                  // the wrap width, or the widest line when not wrapping
    float height = 0;                 // lines x line height
    int lines = 0;
};

// Invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// `wrapWidth` 0 means no wrapping (lines end only at "\n").
TextBlock layoutText(std::u32string_view text, const GlyphMetrics& metrics, float wrapWidth, TextAlign align);

// The scale (at most 1, at least `minScale`) at which the text, wrapped to `boxWidth`, fits in
// `boxHeight`, assuming the font's measures grow in proportion to its size. A box height of 0
// always fits.
float fitScale(std::u32string_view text, const GlyphMetrics& metrics, float boxWidth, float boxHeight,
               float minScale = 0.4f);

}  // namespace cc
