// What a destroyed piece sets off when its destruction begins: the explosion chosen by its effect
// and type, and the blasts that destroy the pieces of a line, a block or the diagonals. Blasts
// spread as the destructions of the pieces they hit begin, each piece counting once.

#include <cstdlib>
#include <initializer_list>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "presentation/audio/AudioManager.h"

namespace cc {

// A cell set borrowed from the board for one blast; a blast set off inside another gets its own.
class BlastList {
public:
    explicit BlastList(Board& board) : board_(board) {
        if (board.blastScratch_.size() <= board.blastDepth_) board.blastScratch_.emplace_back();
        list_ = &board.blastScratch_[board.blastDepth_++];
        list_->clear();
    }
    ~BlastList() { --board_.blastDepth_; }
    BlastList(const BlastList&) = delete;
    BlastList& operator=(const BlastList&) = delete;
    std::vector<Item*>& operator*() { return *list_; }

private:
    Board& board_;
    std::vector<Item*>* list_;
};

namespace {
constexpr float kBeamDepth = -12;  // beams show in front of the board
constexpr double kBeamLife = 1.0;

// The colour of the effects of a piece: its family's, else its own, else blue.
int effectColor(const Item& p) {
    if (const int c = FamilyColor(p.type)) return c;
    return p.color >= 1 && p.color <= 6 ? p.color : 1;
}

Vec3 placeOf(const Item& p) {
    if (const GameObject* v = p.gameObject()) return v->localPosition;
    return p.node ? p.node->position() : Vec3{};
}

// Destroys the pieces of a blast's set in order. A rainbow caught in it first clears a random
// colour (a line blast also clears the rainbow booster's missiles); a piece already being
// destroyed is passed over, so a rainbow hit twice clears one colour.
void blast(Board& board, const std::vector<Item*>& set, bool line) {
    for (Item* p : set) {
        if (!p || !p->live() || p->destroying) continue;
        if (p->type == ITEM_TYPE::COOKIE_RAINBOW) {
            if (line) board.Grenades_lamp_index = false;
            p->DestroyItemsSameColor(board.levelLoader().RandomColor());
        }
        p->Destroy(false);
    }
}
}  // namespace

// --- cell sets ------------------------------------------------------------------------------

void Board::ColumnItems(int column, std::vector<Item*>& out) const {
    out.clear();
    if (column < 0 || column >= columns_) return;
    for (int i = 0; i < rows_; ++i) out.push_back(GetNode(i, column)->item);
}

void Board::RowItems(int row, std::vector<Item*>& out) const {
    out.clear();
    if (row < 0 || row >= rows_) return;
    for (int j = 0; j < columns_; ++j) out.push_back(GetNode(row, j)->item);
}

void Board::ItemAround(const Node& node, std::vector<Item*>& out) const {
    out.clear();
    for (int i = node.i - 1; i <= node.i + 1; ++i)
        for (int j = node.j - 1; j <= node.j + 1; ++j)
            if (const Node* n = GetNode(i, j)) out.push_back(n->item);
}

void Board::XCrossItems(const Node& node, std::vector<Item*>& out) const {
    out.clear();
    for (int r = 0; r < rows_; ++r) {
        if (r == node.i) {
            out.push_back(node.item);
            continue;
        }
        const int d = std::abs(r - node.i);
        if (const Node* n = GetNode(r, node.j - d)) out.push_back(n->item);
        if (const Node* n = GetNode(r, node.j + d)) out.push_back(n->item);
    }
}

// --- the blast sets -------------------------------------------------------------------------

void Item::ColumnDestroy(int col) {
    if (!node) return;
    BlastList set(*board);
    board->ColumnItems(col == -1 ? node->j : col, *set);
    blast(*board, *set, true);
}

void Item::RowDestroy(int row) {
    if (!node) return;
    BlastList set(*board);
    board->RowItems(row == -1 ? node->i : row, *set);
    blast(*board, *set, true);
}

void Item::BombBreakerDestroy() {
    if (!node) return;
    BlastList set(*board);
    board->ItemAround(*node, *set);
    blast(*board, *set, false);
}

void Item::XBreakerDestroy() {
    if (!node) return;
    BlastList set(*board);
    board->XCrossItems(*node, *set);
    blast(*board, *set, false);
}

// --- explosions -----------------------------------------------------------------------------

void Board::Explode(Item& item) {
    switch (item.effect) {
        case BREAKER_EFFECT::NORMAL: break;
        case BREAKER_EFFECT::BIG_ROW_BREAKER: item.BigRowBreakerExplosion(); return;
        case BREAKER_EFFECT::BIG_COLUMN_BREAKER: item.BigColumnBreakerExplosion(); return;
        case BREAKER_EFFECT::CROSS: item.CrossBreakerExplosion(); return;
        case BREAKER_EFFECT::CROSS_X_BREAKER: item.CrossXBreakerExplosion(); return;
        case BREAKER_EFFECT::BOMB_X_BREAKER: item.BombXBreakerExplosion(); return;
        case BREAKER_EFFECT::NONE: return;
    }
    const ITEM_TYPE t = item.type;
    if (IsCookieType(t)) item.CookieExplosion();
    else if (IsGingerbreadType(t)) item.GingerbreadExplosion();
    else if (t == ITEM_TYPE::MARSHMALLOW) item.MarshmallowExplosion();
    else if (IsChocolateType(t)) item.ChocolateExplosion();
    else if (IsRockCandyType(t)) item.RockCandyExplosion();
    else if (IsCollectibleType(t)) item.CollectibleExplosion();
    else if (IsBombBreaker(t)) item.BombBreakerExplosion();
    else if (IsXBreaker(t)) item.XBreakerExplosion();
    else if (t == ITEM_TYPE::COOKIE_RAINBOW) item.RainbowExplosion();
    else if (IsColumnBreaker(t)) item.ColumnBreakerExplosion();
    else if (IsRowBreaker(t)) item.RowBreakerExplosion();
}

namespace {
// The look of a line explosion: the colour's striped burst and one beam per angle.
void lineLooks(Item& p, bool wide, std::initializer_list<float> angles) {
    BoardEffects& fx = p.board->effects();
    if (!fx.shown()) return;
    const int k = effectColor(p);
    const Vec3 at = placeOf(p);
    fx.show(fx.colRowBreaker[static_cast<std::size_t>(k)], at);
    const std::string& beam = wide ? fx.bigColumnBeam[static_cast<std::size_t>(k)] : fx.columnBeam[static_cast<std::size_t>(k)];
    for (float angle : angles)
        if (GameObject* o = fx.show(beam, {at.x, at.y, kBeamDepth}, angle)) p.board->engine().destroyAfter(*o, kBeamLife);
}
}  // namespace

void Item::CookieExplosion() {
    board->audio().CookieCrushAudio();
    BoardEffects& fx = board->effects();
    if (fx.shown()) fx.show(fx.cookieExplosion[static_cast<std::size_t>(effectColor(*this))], placeOf(*this));
}

void Item::BombBreakerExplosion() {
    board->audio().BombExplodeAudio();
    BoardEffects& fx = board->effects();
    if (fx.shown() && IsBombBreaker(type))
        fx.show(fx.breakerExplosion[static_cast<std::size_t>(effectColor(*this))], placeOf(*this));
    BombBreakerDestroy();
}

void Item::XBreakerExplosion() {
    board->audio().ColRowBreakerExplodeAudio();
    lineLooks(*this, false, {45.0f, -45.0f});
    XBreakerDestroy();
}

void Item::ColumnBreakerExplosion() {
    board->audio().ColRowBreakerExplodeAudio();
    lineLooks(*this, false, {0.0f});
    ColumnDestroy(-1);
}

void Item::RowBreakerExplosion() {
    board->audio().ColRowBreakerExplodeAudio();
    lineLooks(*this, false, {90.0f});
    RowDestroy(-1);
}

void Item::CrossBreakerExplosion() {
    board->audio().ColRowBreakerExplodeAudio();
    lineLooks(*this, false, {0.0f, 90.0f});
    ColumnDestroy(-1);
    RowDestroy(-1);
}

void Item::BigColumnBreakerExplosion() {
    board->audio().ColRowBreakerExplodeAudio();
    lineLooks(*this, true, {0.0f});
    if (!node) return;
    const int j = node->j;
    // -1 is the piece's own column: at the left edge the own column is blasted twice.
    ColumnDestroy(j - 1);
    ColumnDestroy(j);
    ColumnDestroy(j + 1);
}

void Item::BigRowBreakerExplosion() {
    board->audio().ColRowBreakerExplodeAudio();
    lineLooks(*this, true, {90.0f});
    if (!node) return;
    const int i = node->i;
    RowDestroy(i - 1);
    RowDestroy(i);
    RowDestroy(i + 1);
}

void Item::CrossXBreakerExplosion() {
    CrossBreakerExplosion();
    XBreakerExplosion();
}

void Item::BombXBreakerExplosion() {
    BombBreakerExplosion();
    XBreakerExplosion();
}

void Item::RainbowExplosion() {
    board->audio().RainbowExplodeAudio();
    BoardEffects& fx = board->effects();
    if (fx.shown()) fx.show(fx.rainbow, placeOf(*this));
}

}  // namespace cc
