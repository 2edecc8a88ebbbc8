// The board's calls into the rules built on top of it: breakers left by matches, the special
// combinations and explosions, blockers and collectibles, boosters, the top bar and the level's
// end. Each does here what the board needs of it today; the specials, blockers, boosters and
// level-end work fills them in without changing their callers.

#include "board/Board.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

// --- breakers and combinations --------------------------------------------------------------

// The breaker a swap's own run leaves behind (m1, m2: the runs of the two cells).
void Board::SetSwapBreakers(Item&, Item&, int, int, Vec3) {}

// The breakers a cascade's runs leave behind, for list `index` before its pieces are destroyed.
void Board::SetCascadeBreakers(const MatchLists&, std::size_t) {}

// A special swap stands without a match; until the combinations exist it only ends the turn
// through a cascade, so the board unlocks as after any move.
void Board::SpecialCombinations(Item&, Item&) { FindMatches(); }

// The blast of a destroyed piece, by its effect and type: a plain piece goes alone.
void Board::Explode(Item&) {}

// --- blockers and collectibles --------------------------------------------------------------

void Board::DestroyNeighborItems(Item&) {}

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
    CollectCage(node.cage);
    audio().CageExplodeAudio();
    engine().world.destroy(node.cage.view);
    node.cage = Cage{CAGE_TYPE::NONE, &node, {}};
    if (node.item) node.item->ResetDestroying();
}

bool Board::CollectCollectible() { return false; }
void Board::CheckGenerateCollectible(std::vector<ITEM_TYPE>& out) { out.clear(); }
bool Board::CheckGenerateMarshmallow() { return false; }
bool Board::MoveGingerbread() { return false; }
bool Board::GenerateGingerbread() { return false; }

// Exit boxes below the collect cells: visual only, no cell record changes.
void Board::GenerateCollectibleBoxByColumn() {}
void Board::GenerateCollectibleBoxByNode() {}

// --- boosters -------------------------------------------------------------------------------

// The start-of-level boosters act here, after the pieces are placed and before the start pass.
void Board::BeginBooster() {}
// A press on a piece while an in-game booster is selected picks the booster's target.
void Board::BoosterPress(Item&) {}

// --- the top bar and the level's end --------------------------------------------------------

void Board::UpdateScoreDisplays() {}
void Board::DecreaseMoves(bool) {}

// Targets met with moves to spare: the remaining moves are meant to be played out for points
// first; until that auto-play exists the win sequence follows at once, with its shorter hold.
void Board::PreWinAutoPlay() {
    HideHint();
    state = GAME_STATE::OPENING_POPUP;
    startTask("PreWinAutoPlay", LevelCompleteChain(1.7));
}

// The result of a won level: its stars now; storing the best score and opening the next level
// belong to the progress record's level end.
void Board::SaveLevelInfo() { star = StarsFor(score); }

}  // namespace cc
