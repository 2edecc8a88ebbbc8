// Building the board from the level description: cells, floors with borders, waffles, pieces,
// masks and cages; the geometry of the cells; clearing the start pieces of ready-made runs.

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "progress/Configure.h"

namespace cc {

namespace {
// Passes of the start recolouring before a level is given up as invalid. A sound level needs a
// handful; a level whose colours cannot fill its random cells without runs never settles.
constexpr int kMaxNoMatchPasses = 1000;

// Reads a layer in board order and tolerates one shorter than the board: an order past its end
// yields the value-initialised T, so a level with no data for a layer still builds.
template <class T>
T entry(const std::vector<T>& layer, std::size_t order) {
    return order < layer.size() ? layer[order] : T{};
}
}  // namespace

// --- geometry -------------------------------------------------------------------------------

Vec3 Board::CalculateFirstNodePosition() const {
    // The top-left cell, half a board out from the centre, with the whole grid lowered by 1.5: 9
    // columns and 9 rows give (-3.84, 2.34).
    return {-0.48f * static_cast<float>(columns_ - 1), 0.48f * static_cast<float>(rows_ - 1) - 1.5f, 0};
}

Vec3 Board::NodeLocalPosition(int i, int j) {
    // The zero vector stands for "not computed yet". GenerateBoard resets it, since a new row or
    // column count moves the first cell.
    if (firstNodePosition == Vec3{}) firstNodePosition = CalculateFirstNodePosition();
    return {firstNodePosition.x + NodeSize() * static_cast<float>(j),
            firstNodePosition.y - NodeSize() * static_cast<float>(i), 0};
}

Vec3 Board::ColumnFirstItemPosition(int i, int j) const {
    // Walks down the column from row i until GetNode runs off the board, skipping cells with no
    // piece or no visual. It returns where the visual is now, which for a piece in motion is not
    // its cell's place. A zero result can mean that nothing was found.
    for (int r = i; const Node* n = GetNode(r, j); ++r)
        if (n->item)
            if (const GameObject* v = n->item->gameObject()) return v->localPosition;
    return {};
}

// --- construction ---------------------------------------------------------------------------

void Board::GenerateBoard() {
    const LevelLoader& loader = levelLoader();
    rows_ = loader.row;
    columns_ = loader.column;
    firstNodePosition = {};
    nodes.clear();
    nodes.resize(static_cast<std::size_t>(rows_ * columns_));  // never resized again: cells stay put
    const std::shared_ptr<const Template>* nodeLook = nullptr;  // looked up at the first cell, as each was
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < columns_; ++j) {
            Node& n = nodes[static_cast<std::size_t>(NodeOrder(i, j))];
            n.board = this;
            n.i = i;
            n.j = j;
            // These back pointers hold the cell's address, so the vector must already have its
            // full size here.
            n.tile.node = &n;
            n.waffle.node = &n;
            n.cage.node = &n;
            if (!nodeLook) nodeLook = &VisualTemplate(Configure::NodePrefab());
            GameObject& o = MakeVisual(*nodeLook, &gameObject(), "Node " + std::to_string(n.OrderOnBoard()));
            o.localPosition = NodeLocalPosition(i, j);
            n.view = o.id();
        }
    }
    // Each layer hangs its visuals under the view of its cell, so none can run before the loop
    // above has finished.
    GenerateTileLayer();
    GenerateTileBorder();
    GenerateWaffleLayer();
    GenerateItemLayer();
    GenerateCageLayer();
    GenerateCollectibleBoxByColumn();
    GenerateCollectibleBoxByNode();
}

void Board::GenerateTileLayer() {
    const auto& layer = levelLoader().tileLayerData;
    // Light, dark, none: each floor's template looked up at the first cell that has it.
    const std::shared_ptr<const Template>* looks[3] = {};
    for (Node& n : nodes) {
        const TILE_TYPE type = entry(layer, static_cast<std::size_t>(n.OrderOnBoard()));
        const int kind = type == TILE_TYPE::LIGHT_TILE ? 0 : type == TILE_TYPE::DARD_TILE ? 1 : 2;
        // The address is kept across later lookups, so it relies on VisualTemplate returning
        // references that stay valid. Any type but light or dark, a missing entry included, takes
        // the third look; each cell thus gets a tile object.
        if (!looks[kind])
            looks[kind] = &VisualTemplate(kind == 0   ? Configure::LightTilePrefab()
                                          : kind == 1 ? Configure::DarkTilePrefab()
                                                      : Configure::NoneTilePrefab());
        GameObject& o = MakeVisual(*looks[kind], engine().world.get(n.view), "Tile");
        n.tile.type = type;
        n.tile.view = o.id();
    }
}

void Board::GenerateTileBorder() {
    TileBorderPieces pieces(*this);
    for (Node& n : nodes) n.tile.SetBorder(pieces);
}

void Board::GenerateWaffleLayer() {
    const auto& layer = levelLoader().waffleLayerData;
    for (Node& n : nodes) {
        const WAFFLE_TYPE type = entry(layer, static_cast<std::size_t>(n.OrderOnBoard()));
        if (type == WAFFLE_TYPE::NONE) continue;
        GameObject& o = MakeVisual(Configure::Waffle(static_cast<int>(type)), engine().world.get(n.view), "Waffle");
        // WaffleExplode later steps this type down by one per hit and uses its number to choose
        // the next look.
        n.waffle.type = type;
        n.waffle.view = o.id();
    }
}

void Board::GenerateItemLayer() {
    const auto& layer = levelLoader().itemLayerData;
    const std::shared_ptr<const Template>* maskLook = nullptr;
    for (Node& n : nodes) {
        if (!n.CanStoreItem()) continue;  // a piece named for a hole or pass-through cell is ignored
        n.GenerateItem(entry(layer, static_cast<std::size_t>(n.OrderOnBoard())));
        if (!maskLook) maskLook = &VisualTemplate(Configure::Mask());
        MakeVisual(*maskLook, engine().world.get(n.view), "Mask");
    }
}

void Board::GenerateCageLayer() {
    const auto& layer = levelLoader().cageLayerData;
    for (Node& n : nodes) {
        const CAGE_TYPE type = entry(layer, static_cast<std::size_t>(n.OrderOnBoard()));
        // Any other value in the layer leaves the cell without a cage.
        if (type != CAGE_TYPE::CAGE_1) continue;
        GameObject& o = MakeVisual(Configure::Cage1(), engine().world.get(n.view), "Cage");
        n.cage.type = type;
        n.cage.view = o.id();
    }
}

// --- the start pieces -----------------------------------------------------------------------

bool Board::GenerateNoMatches() {
    MatchLists lists;
    GetMatches(FIND_DIRECTION::NONE, 3, lists);
    auto invalid = [&](const char* why) {
        startProblem = std::string("ready-made runs remain on the board: ") + why;
        game().log().write("Level " + std::to_string(levelLoader().level) + ": " + startProblem);
        return false;
    };
    for (int pass = 0; !lists.empty(); ++pass) {
        // Tested only while runs remain, so a board that settles on the last allowed pass is still
        // accepted.
        if (pass == kMaxNoMatchPasses) return invalid("its colours in use cannot fill the random cells without runs");
        for (std::size_t k = 0; k < lists.size(); ++k) {
            bool anyRandom = false;
            // Only pieces whose origin is random may be recoloured, so a run without one can never
            // be broken. The test repeats on each pass: a run of three placed pieces and one
            // random piece gets through at first, but once the random one changes colour the
            // placed three remain and are rejected.
            for (const Item* p : lists[k]) anyRandom = anyRandom || (p && p->OriginCookieType() == ITEM_TYPE::COOKIE_RAMDOM);
            if (!anyRandom) return invalid("a run made only of pieces the level file placed");
        }
        for (std::size_t k = 0; k < lists.size(); ++k) {
            int shift = 0;
            for (Item* p : lists[k]) {
                if (!p || p->OriginCookieType() != ITEM_TYPE::COOKIE_RAMDOM) continue;
                // The argument grows by one for each random piece in the run: three of colour 2
                // pass 2, 3 and 4. Placed pieces do not advance the shift, and the sum is not
                // wrapped here.
                p->GenerateColor(p->color + shift);
                ++shift;
            }
        }
        // New colours can form runs with neighbours outside the old lists, so the whole board is
        // searched again.
        GetMatches(FIND_DIRECTION::NONE, 3, lists);
    }
    return true;
}

}  // namespace cc
