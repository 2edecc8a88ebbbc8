/*
 * Binds the eight count labels of the package popup and writes their stock once, in start(), from
 * one table that pairs label, path and stock. A stock that changes later does not reach the labels
 * from here.
 */
#include "economy/Package.h"

#include "progress/GameData.h"

namespace cc {

void Package::start() {
    const GameData& data = game().gameData();
    const struct {
        // A reference, so the loop below sets the component's own field and not a copy in the
        // table.
        ObjectRef& label;
        const char* path;
        int stock;
    } rows[] = {
        {singleBreaker, "SingleBreaker/Count", data.GetSingleBreaker()},
        {rowBreaker, "RowBreaker/Count", data.GetRowBreaker()},
        {colBreaker, "ColumnBreaker/Count", data.GetColumnBreaker()},
        {rainbowBreaker, "RainbowBreaker/Count", data.GetRainbowBreaker()},
        {ovenBreaker, "OvenBreaker/Count", data.GetOvenBreaker()},
        {beginFiveMoves, "BeginFiveMoves/Count", data.GetBeginFiveMoves()},
        {beginRainbow, "BeginRainbow/Count", data.GetBeginRainbow()},
        {beginBombBreaker, "BeginBombBreaker/Count", data.GetBeginBombBreaker()},
    };
    for (const auto& row : rows) {
        row.label = ObjectRef(gameObject().find(row.path));
        // A stock of 0 still reads "x0".
        if (GameObject* o = row.label.get(); o && o->text) o->text->text = "x" + std::to_string(row.stock);
    }
}

}  // namespace cc
