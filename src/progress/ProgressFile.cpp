/*
 * Converts between plain text and the fixed byte layout of the progress file. wrap writes header,
 * string record, length, text and end byte in one pass, and unwrap reads them back in the same
 * order through a Reader that remembers a failure. Both use the same constants, so a change to one
 * of them makes existing files unreadable.
 */
#include "progress/ProgressFile.h"

#include <cstdint>

namespace cc::progressfile {

namespace {

constexpr unsigned char kSerializedStreamHeader = 0x00;
constexpr unsigned char kBinaryObjectString = 0x06;
constexpr unsigned char kMessageEnd = 0x0B;
constexpr std::int32_t kRootId = 1, kHeaderId = -1, kMajorVersion = 1, kMinorVersion = 0;
constexpr std::int32_t kObjectId = 1;

// Lowest byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF. The bytes are shifted out
// of an unsigned copy.
void putInt32(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Reads the bytes as they come, failing (and staying failed) at the first one missing.
struct Reader {
    // After a failure, reads at the end yield zeros, so a caller can read several values and test
    // ok once.
    std::string_view bytes;
    std::size_t pos = 0;
    bool ok = true;

    unsigned char byte() {
        if (pos >= bytes.size()) {
            ok = false;
            return 0;
        }
        return static_cast<unsigned char>(bytes[pos++]);
    }
    std::int32_t int32() {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= std::uint32_t(byte()) << (8 * i);
        return static_cast<std::int32_t>(u);
    }
    // At most five bytes, low seven bits first; a length must fit a non-negative 32-bit integer.
    std::int64_t length7() {
        // Bytes AC 02 give 44 + 2 * 128 = 300. A set high bit means another byte follows; if the
        // fifth still has it, the loop runs out and the read fails.
        std::uint64_t v = 0;
        for (int i = 0; i < 5; ++i) {
            const unsigned char b = byte();
            v |= std::uint64_t(b & 0x7F) << (7 * i);
            if (b & 0x80) continue;
            if (v > 0x7FFFFFFF) break;
            return static_cast<std::int64_t>(v);
        }
        ok = false;
        return 0;
    }
};

}  // namespace

std::string wrap(std::string_view text) {
    std::string out;
    // 28 is the most the wrapper adds: 18 bytes up to the record type, 4 for the object id, up to
    // 5 for the length and 1 for the end.
    out.reserve(text.size() + 28);
    out.push_back(static_cast<char>(kSerializedStreamHeader));
    putInt32(out, kRootId);
    putInt32(out, kHeaderId);
    putInt32(out, kMajorVersion);
    putInt32(out, kMinorVersion);
    out.push_back(static_cast<char>(kBinaryObjectString));
    putInt32(out, kObjectId);
    // Writes seven bits at a time, with the high bit set while more follow: 300 becomes AC 02. An
    // empty text still gets one zero byte.
    for (std::uint64_t n = text.size(); ; n >>= 7) {
        const auto low = static_cast<unsigned char>(n & 0x7F);
        if (n < 0x80) {
            out.push_back(static_cast<char>(low));
            break;
        }
        out.push_back(static_cast<char>(low | 0x80));
    }
    out.append(text);
    out.push_back(static_cast<char>(kMessageEnd));
    return out;
}

std::optional<std::string> unwrap(std::string_view bytes) {
    Reader r{bytes};
    const bool header = r.byte() == kSerializedStreamHeader && r.int32() == kRootId && r.int32() == kHeaderId &&
                        r.int32() == kMajorVersion && r.int32() == kMinorVersion;
    // The object id is whatever the writer chose; only the record type matters.
    if (!header || r.byte() != kBinaryObjectString || !r.ok) return std::nullopt;
    // Read just to step over the id and reach the length.
    r.int32();
    const std::int64_t length = r.length7();
    // Exactly the text and its end byte must remain, so 300 bytes of text need 301 here. This
    // refuses cut-off and overlong files and keeps the substr below within the bytes.
    if (!r.ok || static_cast<std::uint64_t>(length) + 1 != bytes.size() - r.pos) return std::nullopt;
    std::string text(bytes.substr(r.pos, static_cast<std::size_t>(length)));
    r.pos += static_cast<std::size_t>(length);
    if (r.byte() != kMessageEnd || !r.ok) return std::nullopt;
    return text;
}

}  // namespace cc::progressfile
