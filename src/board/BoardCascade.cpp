// The cascade loop of a turn: destroy every run, let the board fall and refill, repeat while new
// runs form (each wave multiplying the points), then close the turn. The loop waits on the
// activity counters that the animations' completion steps lower, never on how long they take.

#include "board/Board.h"
#include "board/BoardTutorial.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr double kPoll = 0.1;  // the loop looks at its counters every 0.1 s
}  // namespace

Task Board::DestroyMatches() {
    ++matching;
    // Each loop keeps its own lists: a wave may start another loop before it is done with them.
    MatchLists lists;
    GetWaveMatches(lists);
    for (;;) {
        for (std::size_t k = 0; k < lists.size(); ++k) {
            SetCascadeBreakers(lists, k);
            for (Item* piece : lists[k]) piece->Destroy(false);  // a piece in several lists goes once
        }
        co_await WhileTrue([this] { return destroyingItems > 0; }, kPoll).readsPlainState();
        co_await NextFrame();
        Drop();
        co_await WhileTrue([this] { return droppingItems > 0; }, kPoll).readsPlainState();
        co_await NextFrame();
        GetWaveMatches(lists);
        if (lists.empty() && !CollectCollectible()) break;
        ++dropTime;
    }
    co_await WhileTrue([this] { return flyingItems > 0; }, kPoll).readsPlainState();
    co_await NextFrame();
    if (matching > 1) {  // another running loop closes the turn
        --matching;
        co_return;
    }
    if (state == GAME_STATE::DESTROYING_ITEMS && (engine().tasks.running(gameObject().id(), "DestroySameColorList") ||
                                                  engine().tasks.running(gameObject().id(), "DestroyChangingList"))) {
        // A colour sequence still destroys and drops pieces, and starts a loop of its own at its
        // end: that loop closes the turn. Closing it here would free the swap lock, the board
        // would take input between two of the sequence's steps, and its fall would run into
        // the player's swap.
        --matching;
        co_return;
    }
    if (state == GAME_STATE::WAITING_USER_SWAP) {
        if (moveLeft > 0 && IsLevelCompleted()) {
            PreWinAutoPlay();
        } else if (moveLeft > 0) {
            if (MoveGingerbread()) {
                co_await Seconds(game().configure().swapTime);
                co_await Seconds(0.2);
                FindMatches();
            }
            if (GenerateGingerbread()) {
                co_await Seconds(0.2);
                FindMatches();
            }
            if (matching > 1) {
                // A loop the gingerbread step started still runs: it closes the turn. Closing it
                // here as well would free the swap lock again in the middle of the next swap.
                --matching;
                co_return;
            }
            if (BoardTutorial* help = tutorial(); help && help->help()) help->Show();
            else Hint();
        } else if (IsLevelCompleted()) {
            co_await LevelCompleteChain(2.3);
        } else {
            co_await LevelFailedChain();
        }
    }
    --matching;
    if (dropTime >= game().configure().encouragingPopup && state == GAME_STATE::WAITING_USER_SWAP &&
        !showingInspiringPopup)
        ShowInspiringPopup();
    const int close = ++turnCloses_;
    co_await Seconds(0.2);
    // A loop that ends while a sequence still runs closes the turn, and the loop the sequence
    // starts at its end closes it again: only the latest close frees the lock, and only when no
    // loop runs by then, so it is not freed in the middle of the next swap.
    if (close == turnCloses_ && matching == 0) lockSwap = false;
}

}  // namespace cc
