/*
 * Turns hex colour text into float channels, with parseColor checking the length and hexDigit each
 * character.
 */
#include "engine/Math.h"

#include <cstring>

namespace cc {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool parseColor(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    const char* h = text + 1;
    const size_t n = std::strlen(h);
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // Alpha stays 1 when the text has only three channels.
    float values[4] = {1, 1, 1, 1};
    for (size_t c = 0; c < channels; ++c) {
        int v;
        if (shortForm) {
            const int d = hexDigit(h[c]);
            if (d < 0) return false;
            // Times 17 repeats the digit: 8 gives 136, the same as "88".
            v = d * 17;
        } else {
            const int hi = hexDigit(h[2 * c]), lo = hexDigit(h[2 * c + 1]);
            if (hi < 0 || lo < 0) return false;
            v = hi * 16 + lo;
        }
        values[c] = static_cast<float>(v) / 255.0f;
    }
    // Written only once every digit has passed, so a failed parse leaves the caller's colour
    // unchanged.
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace cc
