/*
 * Builds the whole JSON text by hand in one stream, so each piece of code that writes an entry
 * also decides whether a comma follows it. Cells go through the TileSet value functions on their
 * way out, while lists and targets become comma-separated strings inside quotes. Nothing here
 * checks the spec; the layers must already hold width times height cells.
 */
#include "LevelWriter.h"

#include <sstream>

#include "TileSet.h"

namespace cc::levels {

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // A raw line break is not allowed inside a JSON string, so it becomes a backslash and an
        // n, and the character itself is skipped.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

template <class Seq>
std::string joined(const Seq& values) {
    std::string out;
    for (auto v : values) {
        // No number prints as empty text, so an empty string here means the first value: {1,0,1}
        // gives "1,0,1" and an empty list gives "".
        if (!out.empty()) out += ',';
        out += std::to_string(v);
    }
    return out;
}

template <class T, class Value>
void writeLayer(std::ostringstream& out, const char* name, const LevelSpec& l, const std::vector<T>& cells, Value value,
                bool last) {
    out << "    {\"name\": \"" << name << "\", \"data\": [\n";
    for (int i = 0; i < l.height; ++i) {
        out << "      ";
        for (int j = 0; j < l.width; ++j) {
            out << value(cells[static_cast<std::size_t>(l.order(i, j))]);
            // The last cell of a row still needs a comma when another row follows, only without
            // the space; the last cell of the board gets none. Two rows of two read "a, b," and
            // then "c, d".
            if (i + 1 < l.height || j + 1 < l.width) out << (j + 1 < l.width ? ", " : ",");
        }
        out << "\n";
    }
    out << "    ]}" << (last ? "" : ",") << "\n";
}

std::string targetText(const TargetSpec& t) {
    if (t.type == TARGET_TYPE::NONE) return "";
    std::ostringstream s;
    s << static_cast<int>(t.type) << ',' << t.amount;
    // Colour 0 means the kind has none, so the third field is left out: type code 5, amount 20
    // gives "5,20", and with colour 3 "5,20,3".
    if (t.color) s << ',' << t.color;
    return s.str();
}

}  // namespace

std::string levelFileText(const LevelSpec& l) {
    std::ostringstream out;
    out << "{\n  \"width\": " << l.width << ",\n  \"height\": " << l.height << ",\n";
    out << "  \"tilesets\": [{\"tiles\": {\n";
    const auto& names = tileNames();
    for (std::size_t id = 0; id < names.size(); ++id)
        out << "    \"" << id << "\": {\"image\": \"tiles/" << names[id] << ".png\"}" << (id + 1 < names.size() ? "," : "")
            << "\n";
    out << "  }}],\n  \"layers\": [\n";
    writeLayer(out, "tile_layer", l, l.tiles, tileValue, false);
    writeLayer(out, "waffle_layer", l, l.waffles, waffleValue, false);
    writeLayer(out, "item_layer", l, l.items, itemValue, false);
    writeLayer(out, "cage_layer", l, l.cages, cageValue, true);
    out << "  ],\n  \"properties\": {\n";
    out << "    \"cookies\": " << quoted(joined(l.cookies)) << ",\n";
    out << "    \"cookies_weight\": " << quoted(joined(l.cookieWeights)) << ",\n";
    if (l.hasGingerbread()) {
        out << "    \"gingerbread\": " << quoted(joined(l.gingerbread)) << ",\n";
        out << "    \"gingerbread_weight\": " << quoted(joined(l.gingerbreadWeights)) << ",\n";
        out << "    \"gingerbread_max_on_board\": " << l.gingerbreadMax << ",\n";
        out << "    \"gingerbread_generate_marker\": " << quoted(joined(l.gingerbreadMarkers)) << ",\n";
    }
    out << "    \"moves\": " << l.moves << ",\n";
    // Unused slots are written as empty strings, so all four keys are present in every file.
    for (int k = 0; k < 4; ++k)
        out << "    \"target_" << k + 1 << "\": " << quoted(targetText(l.targets[static_cast<std::size_t>(k)])) << ",\n";
    for (int k = 0; k < 3; ++k) out << "    \"score_" << k + 1 << "_star\": " << l.stars[static_cast<std::size_t>(k)] << ",\n";
    out << "    \"cake\": " << l.cake << ",\n";
    // Generate columns alone do not bring in the collectible block; it takes a collect column, a
    // collect node or a maximum above zero.
    const bool collectibles = !l.collectColumns.empty() || !l.collectNodes.empty() || l.collectibleMax > 0;
    const bool marshmallows = l.marshmallowMore > 0;
    // This is the last property that is always written, so its comma depends on whether an
    // optional block comes after it.
    out << "    \"target_text\": " << quoted(l.targetText) << (collectibles || marshmallows ? ",\n" : "\n");
    if (collectibles) {
        out << "    \"collectible_collect_marker\": " << quoted(joined(l.collectColumns)) << ",\n";
        out << "    \"collectible_collect_node_marker\": " << quoted(joined(l.collectNodes)) << ",\n";
        out << "    \"collectible_generate_marker\": " << quoted(joined(l.generateColumns)) << ",\n";
        out << "    \"collectible_max_on_board\": " << l.collectibleMax << (marshmallows ? ",\n" : "\n");
    }
    if (marshmallows) out << "    \"marshmallow_more_than_target\": " << l.marshmallowMore << "\n";
    out << "  }\n}\n";
    return out.str();
}

}  // namespace cc::levels
