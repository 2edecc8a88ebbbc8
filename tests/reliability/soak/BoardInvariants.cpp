/*
 * Walks the board's cells, compares each cell with the piece it holds, and then compares totals
 * such as the counters and the pool's live count. The checks share no state: each fills a list of
 * its own and carries on after a broken rule, so one call reports everything it finds. The soak
 * play puts the move and frame in front of each line. The link check also holds in the middle of a
 * move, while the at-rest and level-over checks need a settled board and would report ordinary
 * motion as broken rules.
 */
#include "BoardInvariants.h"

#include <cmath>
#include <unordered_set>

#include "board/Board.h"
#include "progress/GameData.h"

namespace cc::soak {

namespace {

// Tolerance for rounding in view positions: a view 0.005 off its cell passes, one 0.02 off is
// reported.
constexpr float kOffCell = 0.01f;  // board units; a cell is one unit wide

// The soak run groups faults by cutting at this "cell " start and the first ": " after it, so
// changing the form here would split one fault into one per cell.
std::string cell(const Node& n) { return "cell " + std::to_string(n.i) + "," + std::to_string(n.j) + ": "; }

}  // namespace

std::vector<std::string> checkCellLinks(const Board& board) {
    std::vector<std::string> out;
    const std::size_t cells = std::size_t(board.rows()) * std::size_t(board.columns());
    // A wrong count is only noted: the loops below go by the size of the list itself, not by rows
    // times columns.
    if (board.nodes.size() != cells)
        out.push_back(std::to_string(board.nodes.size()) + " cells on a " + std::to_string(board.rows()) + " x " +
                      std::to_string(board.columns()) + " board");
    // Pieces met so far, by address, to catch one piece held by two cells.
    std::unordered_set<const Item*> held;
    for (std::size_t k = 0; k < board.nodes.size(); ++k) {
        const Node& n = board.nodes[k];
        if (board.NodeOrder(n.i, n.j) != static_cast<int>(k)) out.push_back(cell(n) + "out of board order");
        if (!n.item) continue;
        const Item& it = *n.item;
        if (!it.live()) out.push_back(cell(n) + "holds a piece released to the pool");
        if (it.board != &board) out.push_back(cell(n) + "holds a piece of another board");
        // The link must hold both ways. A piece that was moved without updating both sides shows
        // here, and the line names the cell it still points at, or "no cell" for null.
        if (it.node != &n)
            out.push_back(cell(n) + "its piece points at " +
                          (it.node ? "cell " + std::to_string(it.node->i) + "," + std::to_string(it.node->j) : "no cell") +
                          " (" + std::string(itemFileName(it.type)) + ")");
        // The insert fails on the second meeting, so the later cell in board order gets the line,
        // not the first.
        if (!held.insert(&it).second) out.push_back(cell(n) + "its piece is in another cell too");
    }
    for (const auto& [name, v] : {std::pair{"destroyingItems", board.destroyingItems},
                                  std::pair{"droppingItems", board.droppingItems},
                                  std::pair{"flyingItems", board.flyingItems}, std::pair{"matching", board.matching}})
        if (v < 0) out.push_back(std::string(name) + " is " + std::to_string(v));
    return out;
}

std::vector<std::string> checkAtRest(const Board& board) {
    std::vector<std::string> out;
    if (!board.countersIdle())
        out.push_back("at rest with destroyingItems " + std::to_string(board.destroyingItems) + ", droppingItems " +
                      std::to_string(board.droppingItems) + ", flyingItems " + std::to_string(board.flyingItems) +
                      ", matching " + std::to_string(board.matching));
    if (board.lockSwap) out.push_back("at rest with the swap lock held");
    // Counts filled cells, for the comparison with the pool at the end.
    std::size_t pieces = 0;
    for (const Node& n : board.nodes) {
        if (!n.item) continue;
        ++pieces;
        const Item& it = *n.item;
        if (!n.CanStoreItem()) out.push_back(cell(n) + "a piece in a cell that cannot hold one");
        // Several flags may be set at once but one line is written, naming the first in the order
        // destroyed, falling, changing, dragged.
        if (it.destroying || it.dropping || it.changing || it.drag)
            out.push_back(cell(n) + "its piece is still " +
                          (it.destroying ? "being destroyed" : it.dropping ? "falling" : it.changing ? "changing" : "dragged"));
        // A tween left behind on a piece's view (or on a pooled view taken up again) moves it off
        // its cell: at rest every piece is shown where it is.
        if (const GameObject* v = it.gameObject()) {
            // Only x and y are compared, each on its own, so the depth of a view does not matter.
            const Vec3 at = v->localPosition, want = n.position();
            if (std::fabs(at.x - want.x) > kOffCell || std::fabs(at.y - want.y) > kOffCell)
                out.push_back(cell(n) + "its piece is shown off its cell");
        } else {
            out.push_back(cell(n) + "its piece has no view");
        }
    }
    // The views of released pieces wait hidden under the board's root: no tween may run on one
    // (release stops them; one started later would show on the next piece to take the view).
    const TweenEngine& tweens = board.engine().tweens;
    const GameObject& root = board.root();
    for (std::size_t k = 0; k < root.childCount(); ++k)
        if (const GameObject* c = root.child(k); c && !c->activeSelf() && tweens.isTweening(c->id()))
            out.push_back("a tween runs on the hidden object " + std::string(c->name()) + " under the board");
    // With 61 live pieces and 60 in cells, one piece was taken out of its cell and never released.
    // A piece held by two cells is counted twice here and upsets the sum as well.
    if (pieces != board.liveItemCount())
        out.push_back(std::to_string(board.liveItemCount()) + " live pieces in the pool but " + std::to_string(pieces) +
                      " in cells");
    return out;
}

std::vector<std::string> checkLevelOver(const Board& board) {
    std::vector<std::string> out;
    if (!board.countersIdle())
        out.push_back("level over with destroyingItems " + std::to_string(board.destroyingItems) + ", droppingItems " +
                      std::to_string(board.droppingItems) + ", flyingItems " + std::to_string(board.flyingItems) +
                      ", matching " + std::to_string(board.matching));
    // The swap lock and the changing and drag flags are left out here, unlike at rest.
    for (const Node& n : board.nodes)
        if (n.item && (n.item->destroying || n.item->dropping))
            out.push_back(cell(n) + "its piece is still " + (n.item->destroying ? "being destroyed" : "falling") +
                          " when the level is over");
    return out;
}

std::vector<std::string> checkStocks(Game& game) {
    std::vector<std::string> out;
    const GameData& d = game.gameData();
    // The values are read once into this table, so the test and the message speak of the same
    // number.
    const std::pair<const char*, int> stocks[] = {
        {"coins", d.GetPlayerCoin()},           {"single breakers", d.GetSingleBreaker()},
        {"row breakers", d.GetRowBreaker()},    {"column breakers", d.GetColumnBreaker()},
        {"rainbow breakers", d.GetRainbowBreaker()}, {"oven breakers", d.GetOvenBreaker()},
        {"five-move starts", d.GetBeginFiveMoves()}, {"rainbow starts", d.GetBeginRainbow()},
        {"bomb starts", d.GetBeginBombBreaker()},
    };
    for (const auto& [name, v] : stocks)
        if (v < 0) out.push_back(std::string(name) + " is " + std::to_string(v));
    return out;
}

}  // namespace cc::soak
