#pragma once
// The progress file's binary wrapper: the text is stored as one string object of the .NET
// remoting binary format ([MS-NRBF]): a stream header, a string record whose length is a 7-bit
// variable-length integer, the UTF-8 bytes, and the message-end record. Files written by earlier
// builds of the game use exactly these bytes, so the layout is fixed to the byte.

#include <optional>
#include <string>
#include <string_view>

namespace cc::progressfile {

// The file bytes that hold `text`.
std::string wrap(std::string_view text);

// The text held by `bytes`; nullopt unless they are exactly one wrapped string (header, string
// record, length, text, end record and nothing after it).
std::optional<std::string> unwrap(std::string_view bytes);

}  // namespace cc::progressfile
