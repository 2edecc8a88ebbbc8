// Blockers and collectibles: what damages marshmallows, chocolate, rock candy, waffle layers and
// cages; when new marshmallows and collectibles may enter; collectibles leaving the board at its
// exits; the exit boxes; and the looks and sounds of blockers being destroyed.

#include <algorithm>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

namespace {
Vec3 placeOf(const Item& p) {
    if (const GameObject* v = p.gameObject()) return v->localPosition;
    return p.node ? p.node->position() : Vec3{};
}

// Only a cookie, breaker or rainbow damages the blockers beside it, and never during the
// end-of-level auto-play.
bool damagesNeighbours(const Board& board, const Item& item) {
    return !(item.IsMarshmallow() || item.IsCollectible() || item.IsGingerbread() || item.IsChocolate() ||
             item.IsRockCandy() || board.state == GAME_STATE::PRE_WIN_AUTO_PLAYING);
}

// Destroys the pieces beside `item` (above, right, below, left) that `hit` picks.
template <class Hit>
void destroyBeside(const Item& item, Hit hit) {
    const Node* n = item.node;
    if (!n) return;
    Item* beside[4] = {};
    int count = 0;
    for (const Node* side : {n->TopNeighbor(), n->RightNeighbor(), n->BottomNeighbor(), n->LeftNeighbor()})
        if (side && side->item && hit(*side->item)) beside[count++] = side->item;
    for (int k = 0; k < count; ++k) beside[k]->Destroy(false);
}

bool isTarget(const LevelLoader& level, TARGET_TYPE type) {
    for (int slot = 1; slot <= 4; ++slot)
        if (level.targetType(slot) == type) return true;
    return false;
}
}  // namespace

// --- damage from a destroyed neighbour ------------------------------------------------------

void Board::DestroyNeighborItems(Item& item) {
    // Most destroyed pieces have no blocker beside them: one look at the four neighbours settles
    // that before the three passes below each look again.
    if (!damagesNeighbours(*this, item) || !item.node) return;
    const Node& n = *item.node;
    bool blockerBeside = false;
    for (const Node* side : {GetNode(n.i - 1, n.j), GetNode(n.i, n.j + 1), GetNode(n.i + 1, n.j), GetNode(n.i, n.j - 1)})
        if (side && side->item && (side->item->IsMarshmallow() || side->item->IsChocolate() || side->item->IsRockCandy()))
            blockerBeside = true;
    if (!blockerBeside) return;
    DestroyMarshmallow(item);
    DestroyChocolate(item);
    DestroyRockCandy(item);
}

void Board::DestroyMarshmallow(Item& item) {
    if (!damagesNeighbours(*this, item)) return;
    destroyBeside(item, [](const Item& p) { return p.IsMarshmallow(); });
}

void Board::DestroyChocolate(Item& item) {
    if (!damagesNeighbours(*this, item)) return;
    destroyBeside(item, [](const Item& p) { return p.IsChocolate(); });
}

void Board::DestroyRockCandy(Item& item) {
    if (!damagesNeighbours(*this, item)) return;
    const int color = item.color;
    destroyBeside(item, [color](const Item& p) { return p.IsRockCandy() && p.color == color; });
}

// --- waffles and cages ----------------------------------------------------------------------

// A waffle layer under a destroyed cookie, breaker or rainbow steps down and counts.
void Board::WaffleExplode(Node& node) {
    if (!node.hasWaffle() || !node.item) return;
    const Item& piece = *node.item;
    if (!(piece.IsCookie() || IsBreaker(piece.type) || piece.type == ITEM_TYPE::COOKIE_RAINBOW)) return;
    audio().WaffleExplodeAudio();
    CollectWaffle(node.waffle);
    engine().world.destroy(node.waffle.view);
    node.waffle.view = {};
    if (node.waffle.type == WAFFLE_TYPE::WAFFLE_1) {
        node.waffle.type = WAFFLE_TYPE::NONE;
        return;
    }
    node.waffle.type = static_cast<WAFFLE_TYPE>(static_cast<int>(node.waffle.type) - 1);
    node.waffle.view =
        MakeVisual(Configure::Waffle(static_cast<int>(node.waffle.type)), engine().world.get(node.view), "Waffle").id();
}

// A cage takes the hit in place of its piece: it counts and goes; the piece may be hit again
// after destroyTime.
void Board::CageExplode(Node& node) {
    if (!node.hasCage()) return;
    if (node.item)
        if (const int c = FamilyColor(node.item->type))
            effects_.show(effects_.cookieExplosion[static_cast<std::size_t>(c)], placeOf(*node.item));
    CollectCage(node.cage);
    audio().CageExplodeAudio();
    engine().world.destroy(node.cage.view);
    node.cage = Cage{CAGE_TYPE::NONE, &node, {}};
    if (node.item) node.item->ResetDestroying();
}

// --- marshmallows ---------------------------------------------------------------------------

int Board::MarshmallowOnBoard() const {
    int n = 0;
    for (const Node& c : nodes) n += c.item && c.item->IsMarshmallow();
    return n;
}

bool Board::CheckGenerateMarshmallow() {
    const LevelLoader& level = levelLoader();
    int need = 0;
    bool any = false;
    for (int slot = 1; slot <= 4; ++slot)
        if (level.targetType(slot) == TARGET_TYPE::MARSHMALLOW) {
            any = true;
            need += targetLeft(slot);
        }
    return any && MarshmallowOnBoard() < need + level.marshmallowMoreThanTarget;
}

// --- collectibles ---------------------------------------------------------------------------

int Board::CollectibleOnBoard(int color) const {
    int n = 0;
    for (const Node& c : nodes) n += c.item && c.item->IsCollectible() && (color == 0 || c.item->color == color);
    return n;
}

ITEM_TYPE Board::ColorToCollectible(int color) {
    return color >= 1 && color <= 20 ? itemType(53 + color) : ITEM_TYPE::NONE;
}

void Board::CheckGenerateCollectible(std::vector<ITEM_TYPE>& out) {
    out.clear();
    const LevelLoader& level = levelLoader();
    if (!isTarget(level, TARGET_TYPE::COLLECTIBLE) || CollectibleOnBoard(0) >= level.collectibleMaxOnBoard) return;
    for (int slot = 1; slot <= 4; ++slot) {
        if (level.targetType(slot) != TARGET_TYPE::COLLECTIBLE) continue;
        const int c = level.targetColor(slot);
        const int n = targetLeft(slot);
        const int k = CollectibleOnBoard(c);
        // Colours still missing more often are the more likely to enter.
        for (int extra = k; extra < n; ++extra) out.push_back(ColorToCollectible(c));
    }
}

bool Board::CollectCollectible() {
    const LevelLoader& level = levelLoader();
    if (!isTarget(level, TARGET_TYPE::COLLECTIBLE)) return false;
    const auto& columns = level.collectibleCollectColumnMarkers;
    const auto& orders = level.collectibleCollectNodeMarkers;
    for (Node& n : nodes) {
        Item* p = n.item;
        if (!p || !p->IsCollectible() || p->destroying) continue;
        const bool exit = (n.i == rows_ - 1 && std::find(columns.begin(), columns.end(), n.j) != columns.end()) ||
                          std::find(orders.begin(), orders.end(), n.OrderOnBoard()) != orders.end();
        if (!exit) continue;
        for (int slot = 1; slot <= 4; ++slot) {
            if (level.targetType(slot) != TARGET_TYPE::COLLECTIBLE || level.targetColor(slot) != p->color ||
                targetLeft(slot) <= 0)
                continue;
            --targetLeft(slot);
            SendFlyingCopy(TARGET_TYPE::COLLECTIBLE, p->color, placeOf(*p), slot);
            p->Destroy(true);
            return true;
        }
    }
    return false;
}

// Exit boxes below the collect cells: looks only, no cell record changes.
void Board::GenerateCollectibleBoxByColumn() {
    if (!isTarget(levelLoader(), TARGET_TYPE::COLLECTIBLE)) return;
    for (int column : levelLoader().collectibleCollectColumnMarkers) {
        Node* n = GetNode(rows_ - 1, column);
        if (!n || !n->CanStoreItem()) continue;
        GameObject& box = MakeVisual(Configure::CollectibleBox(), engine().world.get(n->view), "Box");
        box.localPosition = {0, -0.76f, 0};
    }
}

void Board::GenerateCollectibleBoxByNode() {
    if (!isTarget(levelLoader(), TARGET_TYPE::COLLECTIBLE)) return;
    for (int order : levelLoader().collectibleCollectNodeMarkers) {
        if (order < 0 || order >= static_cast<int>(nodes.size())) continue;
        Node& n = nodes[static_cast<std::size_t>(order)];
        GameObject& box = MakeVisual(Configure::CollectibleBox(), engine().world.get(n.view), "Box");
        box.localPosition = {0, -0.76f, 0};
    }
}

// --- the looks of blockers being destroyed --------------------------------------------------

void Item::GingerbreadExplosion() {
    board->audio().GingerbreadExplodeAudio();
    BoardEffects& fx = board->effects();
    if (fx.shown() && color >= 1 && color <= 6) fx.show(fx.cookieExplosion[static_cast<std::size_t>(color)], placeOf(*this));
}

void Item::MarshmallowExplosion() {
    board->audio().MarshmallowExplodeAudio();
    BoardEffects& fx = board->effects();
    if (fx.shown()) fx.show(fx.marshmallowExplosion, placeOf(*this));
}

void Item::ChocolateExplosion() {
    board->audio().ChocolateExplodeAudio();
    BoardEffects& fx = board->effects();
    if (fx.shown()) fx.show(fx.chocolateExplosion, placeOf(*this));
}

void Item::RockCandyExplosion() {
    board->audio().RockCandyExplodeAudio();
    BoardEffects& fx = board->effects();
    if (fx.shown() && color >= 1 && color <= 6) fx.show(fx.cookieExplosion[static_cast<std::size_t>(color)], placeOf(*this));
}

void Item::CollectibleExplosion() { board->audio().CollectibleExplodeAudio(); }

}  // namespace cc
