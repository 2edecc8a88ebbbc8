/*
 * Turns the JSON text of one level into a LevelDescription, or into a one-line message about the
 * first fault found. The size, the tile set, the cell layers and the properties are read in that
 * order, because the layers need the size to check their length and the tile names to decode their
 * values. Each step returns false after storing the message, which stops the chain, and an empty
 * result means success. Fields are written as they are read, so after a failure the description
 * may be partly filled.
 */
#include "board/LevelFileReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "board/BoardEnums.h"
#include "board/ItemType.h"
#include "board/LevelLoader.h"

namespace cc {

using json = nlohmann::json;

// Reads a whole decimal number with an optional sign and blanks around it: " -12 " gives -12,
// while "1.5", "1 2" and a lone "+" are refused. `out` keeps its value on failure.
bool parseDecimalInt(std::string_view text, int& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches an empty or blank text and a sign with nothing after it, which would otherwise pass
    // as 0.
    if (text.empty()) return false;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Allows 2147483648, one more than the largest int, because with a minus sign it is the
        // smallest int. Stopping here also keeps a long run of digits from overflowing the 64-bit
        // sum.
        if (v > std::int64_t(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) v = -v;
    // Refuses the one extra value let through above when it has no minus sign.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
    out = static_cast<int>(v);
    return true;
}

namespace {

// Collects where a document stops being JSON.
struct SyntaxProbe : nlohmann::json_sax<json> {
    // Stays empty if no error is reported, in which case read falls back to a general message.
    std::string message;
    // The handlers for values accept whatever comes, so that parsing runs on to the place of the
    // error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // The offending token is cut to 20 characters to keep the message short, and returning false
    // ends the parse.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception&) override {
        message = "not a JSON document (it stops being JSON at byte " + std::to_string(position) +
                  (token.empty() ? std::string() : ", near '" + token.substr(0, 20) + "'") + ")";
        return false;
    }
};

// The words used in messages for a value of the wrong kind; the library's three number types read
// the same to the user.
const char* kindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::string: return "a text";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        default: return "an unusual value";
    }
}

// Keeps empty parts, because callers pair parts by position: "1,,2" gives three parts, "1," gives
// two and an empty text gives one empty part. The parts are views, so `text` has to outlive them.
std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

// True for an empty text as well, which lets marker lists skip both "" and " " between commas.
bool isBlank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

// One pass over a level document; stops at the first fault and keeps its message.
class Reader {
public:
    // Keeps references to the caller's map and description and a view of the source name, so all
    // three must outlive the reader.
    Reader(std::string_view source, std::map<std::string, std::string>& names, LevelDescription& out)
        : source_(source), names_(names), out_(out) {}

    std::string read(std::string_view text) {
        // The last argument turns exceptions off; bad input gives a discarded value instead, which
        // carries no position.
        json doc = json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) {
            SyntaxProbe probe;
            // Parses the text a second time, on the failure path alone, to learn where it breaks.
            // The final true makes text after the end of the document an error too.
            json::sax_parse(text.begin(), text.end(), &probe, json::input_format_t::json, true);
            return line("", probe.message.empty() ? "not a JSON document" : probe.message);
        }
        if (!doc.is_object()) return line("", "the document is not a JSON object");
        // The && chain fixes the order and stops at the first step that fails, so error_ holds the
        // message of that step.
        if (readSize(doc) && readTileSet(doc) && readLayers(doc) && readProperties(doc)) return {};
        return error_;
    }

private:
    // Builds messages of the form source: "width" is missing (a required key). An empty `where`
    // leaves out the quoted part, for faults of the whole document.
    std::string line(const std::string& where, const std::string& what) const {
        std::string s(source_);
        s += ": ";
        if (!where.empty()) s += "\"" + where + "\" ";
        s += what;
        return s;
    }
    // Returns false so that a caller can store the message and leave in one statement.
    bool fail(const std::string& where, const std::string& what) {
        error_ = line(where, what);
        return false;
    }

    // Gives null with the error already set, so callers just return. The pointer leads into the
    // parsed document and is valid while that lives. A key holding a JSON null counts as present
    // and is left to the type checks.
    const json* required(const json& parent, const char* key, const std::string& where) {
        auto it = parent.find(key);
        if (it == parent.end()) {
            fail(where, "is missing (a required key)");
            return nullptr;
        }
        return &*it;
    }

    bool integer(const json& v, const std::string& where, int& out) {
        if (v.is_number_integer() || v.is_number_unsigned()) {
            // Signed and unsigned values are checked separately: an unsigned value above the
            // signed 64-bit range would change its value if it were read as signed first.
            if (v.is_number_unsigned() ? v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())
                                       : (v.get<std::int64_t>() > std::numeric_limits<int>::max() ||
                                          v.get<std::int64_t>() < std::numeric_limits<int>::min()))
                return fail(where, "is " + v.dump() + ", outside the 32-bit integer range");
            out = static_cast<int>(v.get<std::int64_t>());
            return true;
        }
        // Refuses any number written with a fraction or exponent, 3.0 included, so that nothing is
        // rounded silently.
        if (v.is_number_float()) return fail(where, "is " + v.dump() + ", not a whole number");
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            // Numbers written as text are accepted too, so "12" and 12 read alike.
            if (parseDecimalInt(s, out)) return true;
            return fail(where, "is \"" + s.substr(0, 40) + "\", not a decimal integer");
        }
        return fail(where, std::string("must be an integer (a number or decimal text), found ") + kindOf(v));
    }

    bool textOf(const json& v, const std::string& where, std::string& out) {
        if (!v.is_string()) return fail(where, std::string("must be a text, found ") + kindOf(v));
        out = v.get<std::string>();
        return true;
    }

    bool requiredInt(const json& parent, const char* key, const std::string& where, int& out) {
        const json* v = required(parent, key, where);
        // The && keeps a missing key, a null pointer here, from being dereferenced.
        return v && integer(*v, where, out);
    }
    bool requiredText(const json& parent, const char* key, const std::string& where, std::string& out) {
        const json* v = required(parent, key, where);
        return v && textOf(*v, where, out);
    }
    // An optional integer: absent, or an empty text, leaves `out` at 0.
    bool optionalInt(const json& parent, const char* key, const std::string& where, int& out) {
        // Set before the lookup, so that the early returns leave a defined value.
        out = 0;
        auto it = parent.find(key);
        if (it == parent.end()) return true;
        // Holds for a text of no characters; one made of blanks goes on to integer and is refused
        // there.
        if (it->is_string() && it->get_ref<const std::string&>().empty()) return true;
        return integer(*it, where, out);
    }
    // An optional comma-separated list of integers; empty parts are skipped.
    bool optionalMarkers(const json& parent, const char* key, const std::string& where, std::vector<int>& out) {
        out.clear();
        auto it = parent.find(key);
        if (it == parent.end()) return true;
        std::string text;
        if (!textOf(*it, where, text)) return false;
        const auto parts = splitCommas(text);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // "3, ,5," gives 3 and 5. Skipped parts still count in the part number of a message,
            // so it matches the position in the text.
            if (isBlank(parts[k])) continue;
            int v = 0;
            if (!parseDecimalInt(parts[k], v))
                return fail(where, "part " + std::to_string(k + 1) + " \"" + std::string(parts[k].substr(0, 40)) +
                                       "\" is not a decimal integer");
            out.push_back(v);
        }
        return true;
    }

    bool readSize(const json& doc) {
        if (!requiredInt(doc, "width", "width", out_.column) || !requiredInt(doc, "height", "height", out_.row))
            return false;
        // Both sides are checked before the layers are read, since readLayers multiplies them as
        // unsigned sizes and a negative side would turn into a huge cell count.
        for (auto [key, v] : {std::pair{"width", out_.column}, std::pair{"height", out_.row}})
            if (v < 1 || v > kMaxBoardSide)
                return fail(key, "is " + std::to_string(v) + "; it must be 1 to " + std::to_string(kMaxBoardSide));
        return true;
    }

    bool readTileSet(const json& doc) {
        const json* sets = required(doc, "tilesets", "tilesets");
        if (!sets) return false;
        if (!sets->is_array()) return fail("tilesets", std::string("must be an array, found ") + kindOf(*sets));
        if (sets->empty()) return fail("tilesets", "is empty; the first tile set names the tiles");
        // Tile ids are looked up in the first set alone; further sets are ignored.
        const json& first = (*sets)[0];
        if (!first.is_object()) return fail("tilesets[0]", std::string("must be an object, found ") + kindOf(first));
        const json* tiles = required(first, "tiles", "tilesets[0].tiles");
        if (!tiles) return false;
        if (!tiles->is_object())
            return fail("tilesets[0].tiles", std::string("must be an object, found ") + kindOf(*tiles));
        for (auto it = tiles->begin(); it != tiles->end(); ++it) {
            const std::string where = "tilesets[0].tiles." + it.key();
            if (!it->is_object()) return fail(where, std::string("must be an object, found ") + kindOf(*it));
            std::string image;
            if (!requiredText(*it, "image", where + ".image", image)) return false;
            // An id already in the map keeps its name, so entries the caller passed in win over
            // those of the document. The key stays text, as the document has it.
            names_.try_emplace(it.key(), tileNameOfImage(image));
        }
        return true;
    }

    // The tile name of a layer value; false (with the error set) when the id is not defined.
    bool nameOf(int v, const std::string& where, std::string_view& name) {
        // 0 marks an empty cell. It needs no tile and gives an empty name, which for the item
        // layer becomes NONE.
        if (v == 0) {
            name = {};
            return true;
        }
        // Layer values are one above the tile id, so the value 5 looks up the key "4".
        const long long id = static_cast<long long>(v) - 1;  // the smallest int has no int below it
        auto it = names_.find(std::to_string(id));
        // Negative values are refused even if a key happens to match: -1 would otherwise look up
        // "-2".
        if (v < 0 || it == names_.end())
            return fail(where, "is " + std::to_string(v) + ", which names tile id " + std::to_string(id) +
                                   ", not defined by the tile set");
        // A view into the map's own string, which stays in place while other entries are added.
        name = it->second;
        return true;
    }

    bool readLayers(const json& doc) {
        const json* layers = required(doc, "layers", "layers");
        if (!layers) return false;
        if (!layers->is_array()) return fail("layers", std::string("must be an array, found ") + kindOf(*layers));
        static constexpr const char* kLayerNames[] = {"tile_layer", "waffle_layer", "item_layer", "cage_layer"};
        for (std::size_t n = 0; n < layers->size(); ++n) {
            const json& layer = (*layers)[n];
            const std::string where = "layers[" + std::to_string(n) + "]";
            if (!layer.is_object()) return fail(where, std::string("must be an object, found ") + kindOf(layer));
            std::string name;
            if (!requiredText(layer, "name", where + ".name", name)) return false;
            int which = -1;
            // Layers are matched by name, so they may come in any order. The index found here also
            // selects the list in the switch below and the flag in seen_.
            for (int k = 0; k < 4; ++k)
                if (name == kLayerNames[k]) which = k;
            if (which < 0) continue;  // other layers are not read
            const std::string at = "layer \"" + name + "\"";
            const json* data = required(layer, "data", where + ".data");
            if (!data) return false;
            if (!data->is_array()) return fail(where + ".data", std::string("must be an array, found ") + kindOf(*data));
            for (std::size_t e = 0; e < data->size(); ++e) {
                const std::string cell = where + ".data[" + std::to_string(e) + "]";
                int v = 0;
                std::string_view tile;
                if (!integer((*data)[e], cell, v) || !nameOf(v, cell, tile)) {
                    // The stored message gives the layer's number in the file; its name is added
                    // so that the cell is easier to find.
                    error_ += " (" + at + ")";
                    return false;
                }
                switch (which) {
                    case 0: out_.tileLayerData.push_back(tileTypeFromFileName(tile)); break;
                    case 1: out_.waffleLayerData.push_back(waffleTypeFromFileName(tile)); break;
                    // A name that is defined in the tile set but is no piece name gives NONE and
                    // is not reported as a fault.
                    case 2: out_.itemLayerData.push_back(itemTypeFromFileName(tile)); break;
                    default: out_.cageLayerData.push_back(cageTypeFromFileName(tile)); break;
                }
            }
            // Recorded separately from the list sizes, so that an absent layer and one with too
            // few entries get different messages.
            seen_[which] = true;
        }
        // A board 9 wide and 8 high needs 72 entries in each of the four layers. Entries are
        // appended, so lists that were not empty at the start count here as well.
        const std::size_t cells = std::size_t(out_.column) * std::size_t(out_.row);
        const std::size_t sizes[] = {out_.tileLayerData.size(), out_.waffleLayerData.size(),
                                     out_.itemLayerData.size(), out_.cageLayerData.size()};
        for (int k = 0; k < 4; ++k) {
            const std::string at = std::string("layer \"") + kLayerNames[k] + "\"";
            if (!seen_[k]) return fail("layers", "has no " + at + "; all four cell layers are needed");
            if (sizes[k] != cells)
                return fail("layers", at + " has " + std::to_string(sizes[k]) + " entries; width x height is " +
                                          std::to_string(cells));
        }
        return true;
    }

    // "cookies" / "gingerbread" with their weights: positions k with flag 1 put kind k + 1 in use.
    bool readColours(const std::string& flagsText, const std::string& weightsText, const std::string& flagsKey,
                     const std::string& weightsKey, bool gingerbread) {
        const auto flags = splitCommas(flagsText);
        const auto weights = splitCommas(weightsText);
        // Surplus weights are allowed and ignored; too few would leave a flag without its weight.
        if (weights.size() < flags.size())
            return fail(weightsKey, "has " + std::to_string(weights.size()) + " entries; \"" + flagsKey + "\" has " +
                                        std::to_string(flags.size()));
        for (std::size_t k = 0; k < flags.size(); ++k) {
            int flag = 0, weight = 0;
            // Flags and weights are parsed before the test for use, so a malformed entry fails the
            // level even at a position that is switched off.
            if (!parseDecimalInt(flags[k], flag))
                return fail(flagsKey, "entry " + std::to_string(k + 1) + " \"" + std::string(flags[k].substr(0, 40)) +
                                          "\" is not a decimal integer");
            if (!parseDecimalInt(weights[k], weight))
                return fail(weightsKey, "entry " + std::to_string(k + 1) + " \"" +
                                            std::string(weights[k].substr(0, 40)) + "\" is not a decimal integer");
            // Flags "1,0,1" with weights "10,20,30" put colours 1 and 3 in use with weights 10 and
            // 30. There are six colours, so positions from the seventh on are ignored.
            if (flag != 1 || k > 5) continue;
            const int colour = static_cast<int>(k) + 1;
            if (gingerbread) {
                // The kind and its weight share an index across the parallel lists, so they must
                // be pushed together. Colour 3 gives 31, GINGERBREAD_3.
                out_.usingGingerbreads.push_back(itemType(28 + colour));
                out_.gingerbreadWeight.push_back(weight);
            } else {
                // These three lists are parallel too: entry n of each describes the same colour.
                out_.usingCookies.push_back(CookieOfColor(colour));
                out_.usingColors.push_back(colour);
                out_.cookieWeight.push_back(weight);
            }
        }
        return true;
    }

    // Reads "type,amount" or "type,amount,colour" into one target slot. The key must exist even
    // for a slot that is not used.
    bool readTarget(const json& props, int slot) {
        const std::string key = "target_" + std::to_string(slot);
        const std::string where = "properties." + key;
        std::string text;
        if (!requiredText(props, key.c_str(), where, text)) return false;
        const auto parts = splitCommas(text);
        if (parts.size() < 2) return true;  // an empty text (or one part) leaves the slot empty
        int type = 0, amount = 0, colour = 0;
        // A colour is read when there are exactly three parts; with four or more, just the first
        // two count.
        const std::size_t read = parts.size() == 3 ? 3 : 2;
        int* into[] = {&type, &amount, &colour};
        for (std::size_t k = 0; k < read; ++k)
            if (!parseDecimalInt(parts[k], *into[k]))
                return fail(where, "part " + std::to_string(k + 1) + " \"" + std::string(parts[k].substr(0, 40)) +
                                       "\" is not a decimal integer");
        // "2,30,4" sets the amount to 30 and the colour to 4, with the type translated from the
        // file's number 2. With "2,30" the colour keeps its default of 0.
        out_.targetType(slot) = LevelLoader::DataToTargetType(type);
        out_.targetAmount(slot) = amount;
        if (read == 3) out_.targetColor(slot) = colour;
        return true;
    }

    bool readProperties(const json& doc) {
        const json* p = required(doc, "properties", "properties");
        if (!p) return false;
        if (!p->is_object()) return fail("properties", std::string("must be an object, found ") + kindOf(*p));
        const json& props = *p;
        std::string cookies, weights;
        if (!requiredText(props, "cookies", "properties.cookies", cookies) ||
            !requiredText(props, "cookies_weight", "properties.cookies_weight", weights) ||
            !readColours(cookies, weights, "properties.cookies", "properties.cookies_weight", false))
            return false;
        // One colour in use with a weight above zero is enough. Without it there would be nothing
        // to draw new pieces from, so the level is refused here and not during play.
        bool drawable = false;
        for (int w : out_.cookieWeight) drawable = drawable || w > 0;
        if (!drawable) return fail("properties.cookies", "puts no colour in use with a positive weight");

        // Gingerbread is optional: an absent key or an empty text leaves its lists empty, and then
        // the weights are not asked for.
        if (auto it = props.find("gingerbread"); it != props.end()) {
            std::string ginger;
            if (!textOf(*it, "properties.gingerbread", ginger)) return false;
            if (!ginger.empty()) {
                std::string gingerWeights;
                if (!requiredText(props, "gingerbread_weight", "properties.gingerbread_weight", gingerWeights))
                    return false;
                // An empty weights text also leaves gingerbread unused, where passing it on would
                // fail for having too few entries.
                if (!gingerWeights.empty() &&
                    !readColours(ginger, gingerWeights, "properties.gingerbread", "properties.gingerbread_weight", true))
                    return false;
            }
        }
        if (!optionalInt(props, "gingerbread_max_on_board", "properties.gingerbread_max_on_board", out_.maxGingerbread) ||
            !optionalMarkers(props, "gingerbread_generate_marker", "properties.gingerbread_generate_marker",
                             out_.gingerbreadMarkers) ||
            !requiredInt(props, "moves", "properties.moves", out_.moves))
            return false;
        // Runs over the four slots in order and stops at the first malformed one.
        for (int slot = 1; slot <= 4; ++slot)
            if (!readTarget(props, slot)) return false;
        // The star scores, the cake value and the target text are required keys, although the text
        // itself may be empty. The collectible and marshmallow settings may be absent and then
        // give empty lists or 0.
        return requiredInt(props, "score_1_star", "properties.score_1_star", out_.score1Star) &&
               requiredInt(props, "score_2_star", "properties.score_2_star", out_.score2Star) &&
               requiredInt(props, "score_3_star", "properties.score_3_star", out_.score3Star) &&
               requiredInt(props, "cake", "properties.cake", out_.cake) &&
               requiredText(props, "target_text", "properties.target_text", out_.targetText) &&
               optionalMarkers(props, "collectible_collect_marker", "properties.collectible_collect_marker",
                               out_.collectibleCollectColumnMarkers) &&
               optionalMarkers(props, "collectible_collect_node_marker", "properties.collectible_collect_node_marker",
                               out_.collectibleCollectNodeMarkers) &&
               optionalMarkers(props, "collectible_generate_marker", "properties.collectible_generate_marker",
                               out_.collectibleGenerateMarkers) &&
               optionalInt(props, "collectible_max_on_board", "properties.collectible_max_on_board",
                           out_.collectibleMaxOnBoard) &&
               optionalInt(props, "marshmallow_more_than_target", "properties.marshmallow_more_than_target",
                           out_.marshmallowMoreThanTarget);
    }

    std::string_view source_;
    // Tile id, as text, to tile name. readTileSet fills it and nameOf reads it.
    std::map<std::string, std::string>& names_;
    LevelDescription& out_;
    std::string error_;
    // Indexed as kLayerNames: tile, waffle, item, cage.
    bool seen_[4] = {false, false, false, false};
};

}  // namespace

std::string readLevelFile(std::string_view text, std::string_view source, std::map<std::string, std::string>& names,
                          LevelDescription& out) {
    // A fresh reader for each document, since the layer flags and the stored error are not reset
    // between reads.
    return Reader(source, names, out).read(text);
}

}  // namespace cc
