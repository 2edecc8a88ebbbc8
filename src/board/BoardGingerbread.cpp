// Gingerbread: created at the bottom of the board, it climbs one step at the end of every move; a
// gingerbread that reaches the top is lost and becomes a plain cookie. Only levels with a
// gingerbread target run these rules. Between two touches of the player the gingerbread climb at
// most once and at most one is made.

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr int kRaisedOrder = 11;  // a climbing gingerbread draws over the piece it passes
}  // namespace

bool Board::IsGingerbreadTarget() const {
    const LevelLoader& level = levelLoader();
    for (int slot = 1; slot <= 4; ++slot)
        if (level.targetType(slot) == TARGET_TYPE::GINGERBREAD) return true;
    return false;
}

void Board::GingerbreadOnBoard(std::vector<Item*>& out) const {
    out.clear();
    for (const Node& n : nodes)
        if (n.item && n.item->IsGingerbread()) out.push_back(n.item);
}

Item* Board::GetUpperItem(const Node& node) const {
    // Holes and pass-through cells are climbed over; the first real square above decides. When
    // its piece cannot move the gingerbread stays where it is, also after climbing over cells
    // (which hold no piece): only leaving the board means it has reached the top.
    for (const Node* up = node.TopNeighbor(); up; up = up->TopNeighbor()) {
        if (up->tile.type == TILE_TYPE::NONE || up->tile.type == TILE_TYPE::PASS_THROUGH) continue;
        if (up->item && up->item->Movable()) return up->item;
        return node.item;
    }
    return nullptr;  // the walk left the board: the gingerbread is at the top
}

bool Board::MoveGingerbread() {
    if (!IsGingerbreadTarget() || movingGingerbread) return false;
    movingGingerbread = true;
    std::vector<Item*>& all = pickScratch_;
    GingerbreadOnBoard(all);
    const double time = game().configure().swapTime;
    for (Item* g : all) {
        if (!g->live() || !g->node) continue;
        Item* u = GetUpperItem(*g->node);
        if (u && u->node && !u->IsGingerbread() && !g->node->hasCage()) {
            // The two pieces exchange cells as in a swap, and both move to their new cells.
            Node* a = g->node;
            Node* b = u->node;
            a->item = u;
            b->item = g;
            g->node = b;
            u->node = a;
            touchedItem = g->ref();
            swappedItem = u->ref();
            if (GameObject* v = g->gameObject()) {
                v->sortingOrder = kRaisedOrder;
                engine().tweens.moveTo(*v, b->position(), time).local().ease(Ease::Linear);
            }
            if (GameObject* v = u->gameObject()) {
                effects_.show(effects_.ring, v->localPosition);
                engine().tweens.moveTo(*v, a->position(), time).local().ease(Ease::Linear);
            }
        } else if (!u) {
            // At the top: lost, it becomes a plain cookie, and none is made before the next touch.
            audio().PlaySingleSound(audio().gingerbreadExplode);
            g->ChangeSpriteAndType(levelLoader().RandomColor());
            skipGenerateGingerbread = true;
        }
    }
    return !all.empty();
}

bool Board::GenerateGingerbread() {
    if (!IsGingerbreadTarget() || skipGenerateGingerbread) return false;
    const LevelLoader& level = levelLoader();
    int need = 0;
    for (int slot = 1; slot <= 4; ++slot)
        if (level.targetType(slot) == TARGET_TYPE::GINGERBREAD) need += targetLeft(slot);
    if (need == 0) return false;
    int onBoard = 0;
    for (const Node& n : nodes) onBoard += n.item && n.item->IsGingerbread();
    if (onBoard >= level.maxGingerbread || generatingGingerbread) return false;
    Random& random = engine().random;
    if (random.range(0, 2) == 0 && skipGingerbreadCount < 2) {
        ++skipGingerbreadCount;  // at most two chances in a row are passed up
        return false;
    }
    skipGingerbreadCount = 0;
    generatingGingerbread = true;
    const auto& markers = level.gingerbreadMarkers;
    if (markers.empty()) return false;
    const int column = markers[static_cast<std::size_t>(random.range(0, static_cast<int>(markers.size())))];
    Node* cell = GetNode(rows_ - 1, column);
    if (!cell || !cell->item) return false;
    cell->item->ChangeToGingerbread(levelLoader().RandomGingerbread());
    return true;
}

void Item::ChangeToGingerbread(ITEM_TYPE check) {
    if (IsGingerbread() || !node) return;
    if (const Item* above = board->GetUpperItem(*node); above && above->IsGingerbread()) return;
    board->audio().GingerbreadAudio();
    BoardEffects& fx = board->effects();
    if (IsCookie() && fx.shown()) {
        const Vec3 at = gameObject() ? gameObject()->localPosition : node->position();
        fx.show(fx.cookieExplosion[static_cast<std::size_t>(color)], at);
    }
    if (!IsGingerbreadType(check)) return;
    ChangeTypeAndLook(check);  // colour 1 to 6 with the type
    effect = BREAKER_EFFECT::NORMAL;
}

}  // namespace cc
