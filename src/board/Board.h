#pragma once
// Board: the controller of one level in the play scene, a component on the scene's world root
// "Board". It builds the level the LevelLoader holds (cells, floors with borders, waffles,
// pieces, cages), runs the frame step that takes the player's swaps, the cascade loop that
// destroys matches and refills the board, and the state machine around them. The cells are plain
// records in `nodes`; the pieces are pooled records whose views are children of the root.
//
// The parts of the board's work are split by concept: BoardBuild.cpp (construction and geometry),
// BoardMatches.cpp (match search), ItemSwap.cpp (press, drag and swap), ItemDestroy.cpp and
// BoardCascade.cpp (destruction and the cascade loop), BoardDrop.cpp (drop and refill),
// BoardStateMachine.cpp (frame step, opening, regeneration), BoardTouch.cpp (the piece under a
// press), BoardHints.cpp (hints),
// BoardTargets.cpp and TargetFlights.cpp (targets, the copies flying to the target panel, moves,
// score, stars), BoardBreakers.cpp (breakers left by matches), ItemCombinations.cpp (special
// swaps), ItemExplosions.cpp (what destroyed pieces set off), BoardSequences.cpp (the rainbow
// sequences), ItemConversions.cpp (conversions and pickers), BoardBlockers.cpp and
// BoardGingerbread.cpp (blockers and collectibles), BoardLevelEnd.cpp (end-of-level chains, the saved
// result), BoardAutoPlay.cpp (the auto-play after the targets are met), BoardBoosters.cpp (the
// boosters' effects) and BoardRuleHooks.cpp (the calls into boosters and the level end).

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/BoardEffects.h"
#include "board/BoosterType.h"
#include "board/CascadeRowRuns.h"
#include "board/GameState.h"
#include "board/ItemViews.h"
#include "board/MatchLists.h"
#include "board/Node.h"
#include "board/TargetFlights.h"
#include "board/TargetType.h"
#include "engine/Task.h"
#include "game/Game.h"

namespace cc {

class AudioManager;
class BoardTutorial;
class LevelLoader;
class UITop;
class UITarget;

// How the level has ended, for the headless runner and tests.
enum class LevelEnd : std::uint8_t { None, Won, Lost };

class Board : public GameComponent {
public:
    Board();
    ~Board() override;

    // --- fields, in the order of the board's record ---
    ObjectRef hammerhit;
    ObjectRef RowFireWork;
    ObjectRef boosterScript;
    ObjectRef rbooster;
    bool Grenades_lamp_index = false;
    std::array<ObjectRef, 2> player;
    int playerIndex = 0;
    ObjectRef GiftBox;
    std::vector<ObjectRef> rboosterVessel;
    std::vector<Node> nodes;
    GAME_STATE state = GAME_STATE::PREPARING_LEVEL;
    bool lockSwap = false;
    int moveLeft = 0;
    int dropTime = 0;  // cascade counter (not the fall time of the configuration)
    int score = 0;
    int star = 0;
    int target1Left = 0, target2Left = 0, target3Left = 0, target4Left = 0;
    BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
    std::vector<ItemRef> boosterItems;
    ItemRef ovenTouchItem;
    int destroyingItems = 0;
    int droppingItems = 0;
    int flyingItems = 0;
    int matching = 0;
    bool movingGingerbread = false, generatingGingerbread = false, skipGenerateGingerbread = false;
    bool showingInspiringPopup = false;
    int skipGingerbreadCount = 0;
    std::vector<ItemRef> changingList, sameColorList;
    ItemRef touchedItem, swappedItem;
    std::array<ObjectRef, 4> targetSlots;  // target1 ... target4: the target display anchors
    ObjectRef UITarget, UITop;
    // The play scene's popups, by template name.
    static constexpr std::string_view targetPopup = "TargetPopup";
    static constexpr std::string_view completedPopup = "CompletedPopup";
    static constexpr std::string_view sucessPopup = "SucessPopup";
    static constexpr std::string_view winPopup = "WinPopup";
    static constexpr std::string_view losePopup = "LosePopup";
    static constexpr std::string_view noMatchesPopup = "NoMatchesdPopup";
    static constexpr std::string_view plus5MovesPopup = "Plus5MovesPopup";
    static constexpr std::string_view amazingPopup = "AmazingPopup";
    static constexpr std::string_view excellentPopup = "ExcellentPopup";
    static constexpr std::string_view greatPopup = "GreatPopup";
    static constexpr std::string_view loseAnimPopup = "levelFaildAnimPopup";
    static constexpr std::string_view rewardPopup = "RewardedPopup";
    int checkHintCall = 0, showHintCall = 0;
    std::vector<ItemRef> hintItems;
    Vec3 firstNodePosition{};
    bool mapBtnClicked = false;
    int currentLevelScore = 0;  // the level's previous best once won (read by the win screen)
    float count = 0;
    ObjectRef popup_parent;

    // How the level ended (set when the win or lose screen opens).
    LevelEnd levelEnd = LevelEnd::None;
    // Why the start pass could not clear the ready-made runs (an invalid level); empty when it did.
    std::string startProblem;

    // --- model queries ---
    // Inline: the match search, the hints and the drop look up cells many times a frame.
    Node* GetNode(int row, int column) {
        if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return nullptr;
        return &nodes[static_cast<std::size_t>(NodeOrder(row, column))];
    }
    const Node* GetNode(int row, int column) const { return const_cast<Board*>(this)->GetNode(row, column); }
    int NodeOrder(int i, int j) const { return j + i * columns_; }
    // The piece of every cell in board order, nullptr for an empty cell.
    std::vector<Item*> GetListItems() const;
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // Inline: every tween callback and task of a piece looks its piece up this way.
    Item* get(ItemRef ref) const {
        if (!ref.valid() || ref.index >= pool_.size()) return nullptr;
        const Item& item = pool_[ref.index];
        return item.live_ && item.generation_ == ref.generation ? const_cast<Item*>(&item) : nullptr;
    }
    LevelLoader& levelLoader() const;

    // --- construction and geometry ---
    static constexpr float NodeSize() { return 0.96f; }
    Vec3 NodeLocalPosition(int i, int j);
    Vec3 CalculateFirstNodePosition() const;
    Vec3 ColumnFirstItemPosition(int i, int j) const;
    // Recolours the level's random pieces until no run of three remains; false (and one log line)
    // when that cannot be done (a run of fixed pieces, or too few colours to break the runs).
    bool GenerateNoMatches();

    // --- matching ---
    void GetMatches(FIND_DIRECTION direction, int matches, MatchLists& out) const;
    MatchLists GetMatches(FIND_DIRECTION direction, int matches) const;
    // Starts a cascade loop and returns at once.
    void FindMatches();

    // --- drop and refill ---
    void Drop();

    // --- state machine ---
    // Starts the opening sequence (the target popup, then play).
    void TargetPopup();
    void NoMoveRegenerate();
    std::vector<int>& Shuffle(std::vector<int>& list);
    // True when input would be taken now (the state, the lock and the moves allow a swap).
    bool acceptsInput() const {
        return state == GAME_STATE::WAITING_USER_SWAP && !lockSwap && moveLeft > 0;
    }
    // Nothing is being destroyed, dropped or flown and no cascade runs.
    bool countersIdle() const {
        return destroyingItems == 0 && droppingItems == 0 && flyingItems == 0 && matching == 0;
    }

    // --- hints ---
    // Starts the hint watch.
    void Hint();
    void HideHint();
    // Starts the hint display.
    void ShowHint();
    bool GetHintByRainbowItem();
    bool GetHintByBreaker();
    bool GetHintByColor();
    // The watch's search: what GetHintByRainbowItem, else GetHintByBreaker, else GetHintByColor
    // finds, on one read of the cells.
    bool FindHint();

    // --- targets, moves, score ---
    void CollectItem(Item& item);
    void CollectWaffle(const Waffle& waffle);
    void CollectCage(const Cage& cage);
    bool IsLevelCompleted() const;
    int& targetLeft(int slot);
    // Stars for a score under the level's thresholds.
    int StarsFor(int score) const;
    // Starts the flight of a collected copy (`copy`: its view, if shown) from `from` (board space)
    // to target slot `order`.
    void CollectItemAnim(ObjectId copy, Vec3 from, int order);
    // The mascot's and the gift box's cheer, and the balloons of the targets' progress.
    void BalloonAdd();
    TargetFlights& flights() { return flights_; }
    // Counts nothing itself: sends the flying copy of a counted `kind` from `at` to slot `slot`.
    void SendFlyingCopy(TARGET_TYPE kind, int color, Vec3 at, int slot);
    // The top bar and the target panel of the play scene, when it has them.
    cc::UITop* topBar() const;
    cc::UITarget* targetPanel() const;
    // The sorting layer of what is drawn over the top bar (flying copies).
    static constexpr int kOnTopUILayer = 100;
    // The sorting layer "Effect", over the pieces (a piece growing into a big breaker).
    static constexpr int kEffectLayer = 5;

    // --- breakers left by matches (BoardBreakers.cpp) ---
    void SetBombBreakerOrXBreakerCombine(const MatchLists& rowLists);
    // A cascade wave's lists (GetMatches of runs of three); the row runs among them are kept for
    // the crossing rule of the wave's lists.
    void GetWaveMatches(MatchLists& lists);
    // The lists of a row search of three, for the crossing rule of a wave's list: taken from the
    // row runs kept since the wave's search while they still hold (CascadeRowRuns).
    void CascadeRowLists(MatchLists& out);
    // Off: the crossing rule searches the board before every list (the kept runs' check).
    bool keepCascadeRows = true;
    void SetColRowBreakerCombine(std::span<Item* const> combine);
    void SetRainbowCombine(std::span<Item* const> combine);

    // --- the cell sets of the blasts: the piece of every existing cell, nullptr for an empty one
    //     (ItemExplosions.cpp) ---
    void ItemAround(const Node& node, std::vector<Item*>& out) const;
    void XCrossItems(const Node& node, std::vector<Item*>& out) const;
    void RowItems(int row, std::vector<Item*>& out) const;
    void ColumnItems(int column, std::vector<Item*>& out) const;

    // --- the rainbow sequences (BoardSequences.cpp): each starts and returns at once ---
    void DestroySameColorList();
    void DestroyChangingList();
    void DoubleRainbowDestroy();

    // --- pickers (ItemConversions.cpp) ---
    // Every rainbow and breaker on the board, in board order.
    void GetAllSpecialItems(std::vector<Item*>& out) const;
    // Up to `number` plain cookies drawn at random.
    void GetRandomItems(int number, std::vector<Item*>& out);

    // --- blockers and collectibles (BoardBlockers.cpp, BoardGingerbread.cpp) ---
    void DestroyMarshmallow(Item& item);
    void DestroyChocolate(Item& item);
    void DestroyRockCandy(Item& item);
    int MarshmallowOnBoard() const;
    // Collectibles of number `color` on the board; every collectible for 0.
    int CollectibleOnBoard(int color) const;
    static ITEM_TYPE ColorToCollectible(int color);
    bool IsGingerbreadTarget() const;
    void GingerbreadOnBoard(std::vector<Item*>& out) const;
    // The piece a gingerbread in `node` would climb into; nullptr when it is at the top.
    Item* GetUpperItem(const Node& node) const;

    // --- the steps the board's loops call into: breakers (BoardBreakers.cpp), special swaps
    //     (ItemCombinations.cpp), explosions (ItemExplosions.cpp), blockers and collectibles
    //     (BoardBlockers.cpp, BoardGingerbread.cpp), the top bar (BoardTargets.cpp); the boosters
    //     and the level's end (BoardRuleHooks.cpp) ---
    void SetSwapBreakers(Item& moved, Item& partner, int m1, int m2, Vec3 swapAxis);
    void SetCascadeBreakers(const MatchLists& lists, std::size_t index);
    void SpecialCombinations(Item& moved, Item& partner);
    void Explode(Item& item);
    void DestroyNeighborItems(Item& item);
    void WaffleExplode(Node& node);
    void CageExplode(Node& node);
    bool CollectCollectible();
    void CheckGenerateCollectible(std::vector<ITEM_TYPE>& out);
    bool CheckGenerateMarshmallow();
    bool MoveGingerbread();
    bool GenerateGingerbread();
    void GenerateCollectibleBoxByColumn();
    void GenerateCollectibleBoxByNode();
    void BeginBooster();
    void BoosterPress(Item& item);
    void PreWinAutoPlay();
    void SaveLevelInfo();
    void UpdateScoreDisplays();
    void DecreaseMoves(bool effect);

    // --- the end of a turn and of the level (BoardLevelEnd.cpp, BoardAutoPlay.cpp) ---
    void ShowInspiringPopup();
    // The interstitial occasions: 0.1 s later, the ad controller's win or fail rule.
    void ShowAdAt_Win();
    void ShowAdAt_Fail();
    // Two fireworks replaying over `parentObj` (looks only; they end with it).
    void FireworkParticles(GameObject& parentObj);
    // The stars a score earned before this play (the level's previous best) under the thresholds.
    int GetPreviousStars() const;

    // --- in-game boosters on the board (BoardBoosters.cpp) ---
    void GiveItemToDestroyBoosterItems(Item& item);
    void DestroyBoosterItems(Item& boosterItem);
    void DestroySingleBooster(Item& boosterItem);
    // The sequences: each starts and returns at once.
    void DestroyRowBooster(Item& boosterItem);
    void DestroyColumnBooster(Item& boosterItem);
    void DestroyRainbowBooster(Item& boosterItem);
    void DestroyOvenBooster(Item& boosterItem);
    // The selected booster is used: through the bar when the scene has one (highlight, stock
    // text), else on the board and the progress record alone.
    void BoosterComplete();

    // --- presentation seams ---
    AudioManager& audio() const;
    BoardEffects& effects() { return effects_; }
    GameObject* OpenPopup(std::string_view templateName);
    void ClosePopup(std::string_view cloneName);
    // "Canvas/PopUps/<cloneName>" exists.
    bool PopupOpen(std::string_view cloneName) const;
    GameObject* popupObject(std::string_view cloneName) const;
    // An object by path below a scene root of the given name: a lookup that stays cheap when the
    // object is not there (the board asks every swap whether a tutorial is on screen).
    GameObject* findInScene(std::string_view root, std::string_view rest) const;
    BoardTutorial* tutorial() const;

    // --- engine side ---
    void start() override;
    // The fixed-rate step: the flights of collected copies.
    void fixedUpdate() override;
    // The frame step (back key, input, return to play), then the drag steps of pressed pieces.
    void update() override;
    bool needsFrame() const override;
    // The arrival of a collected copy's flight, which lowers `flyingItems` in a fixed step.
    Nanos nextStepEvent() const override { return flights_.nextArrival(); }
    // The board's first steps, run when it is attached to its root (buildBoard).
    void Awake();
    // The pointer in board space.
    Vec3 pointerPosition() const;
    // The piece whose view is the topmost touch target at a canvas point, nullptr when the
    // topmost target is none (BoardTouch.cpp). ItemAtByWalk gives the same answer by the scene's
    // hit test; ItemAt skips that walk when the pieces' views alone decide the answer, which
    // ItemAtFromViews gives (nothing when they do not).
    Item* ItemAt(Vec2 canvasPoint) const;
    Item* ItemAtByWalk(Vec2 canvasPoint) const;
    std::optional<Item*> ItemAtFromViews(Vec2 canvasPoint) const;
    GameObject& root() const { return gameObject(); }
    ItemViews& views() { return views_; }

    // Pieces: a new one from the pool, and the release of one whose destruction completed.
    Item& NewItem();
    void ReleaseItem(Item& item);
    // A visual object from a catalogue template, or an empty object when there is none.
    GameObject& MakeVisual(const std::string& path, GameObject* parent, std::string_view name);
    // The same from a template looked up once by VisualTemplate (nullptr: none): the set-up makes
    // some three hundred visuals from a handful of templates.
    GameObject& MakeVisual(const std::shared_ptr<const Template>& look, GameObject* parent, std::string_view name);
    const std::shared_ptr<const Template>& VisualTemplate(const std::string& path);
    std::size_t liveItemCount() const { return liveItems_; }

private:
    friend class Item;
    friend class Node;
    friend class Tile;

    void FindDisplays();

    // Construction (BoardBuild.cpp).
    void GenerateBoard();
    void GenerateTileLayer();
    void GenerateTileBorder();
    void GenerateWaffleLayer();
    void GenerateItemLayer();
    void GenerateCageLayer();

    // Drop and refill (BoardDrop.cpp).
    void SetDropTargets();
    void GenerateNewItems(bool IsDrop, Vec3 pos);
    void Move();
    void DropItems();
    void MoveInto(Item& piece, Node& target);
    Node* FindSource(Node& cell, std::vector<Vec3>* path);
    // The gaps of a drop: empty cells that can take a piece (BoardDrop.cpp).
    void readGaps();
    int lowestGapIn(int column) const;  // -1: none
    bool gapAt(int row, int column) const;
    bool anyGap() const;
    void noteGap(const Node& cell);  // after the cell gained or lost its piece
    // Where the piece in row i of column j lands by walking the cells below it (nullptr: it stays).
    Node* FallTargetByWalk(int j, int i);

    // Sequences.
    Task DestroyMatches();
    Task StartTargetPopup();
    Task Plus5MovesPopup();
    Task NoMatchesRegenerate();
    Task LevelCompleteChain(double completedHold);
    Task AutoPlaySequence();
    Task LevelFailedChain();
    Task CheckHint();
    Task ShowHintSequence();
    Task InspiringPopup(std::string_view popup, int encouraging);
    Task ResetDestroyingLater(ItemRef item);
    Task StartDestroySameColorList();
    Task StartDestroyChangingList();
    Task DestroyWholeBoard();

    // Frame step parts (BoardStateMachine.cpp).
    void FrameStep();
    void BackKey();
    void PressAndRelease();
    void DragSteps();
    Item* ItemUnderPointer() const;
    Item* pieceOfHit(const GameObject* hit) const;
    bool helpOnScreen() const;
    bool hasRecolourablePiece() const;
    void playMascot(std::string_view clip);

    void startTask(std::string_view name, Task task);
    void CheckHintNode(Node* node, int color, bool needMove);
    // GetMatches on a table of the cells' run colours; false when it must be left to the cell walk
    // (a board of more than 256 cells, a run length under 2, a piece linked from two cells of a run).
    // `rowRuns`, when given, takes each row run once, left to right.
    bool GetMatchesOnTable(FIND_DIRECTION direction, int matches, MatchLists& out,
                           MatchLists* rowRuns = nullptr) const;
    // GetMatches cell by cell (Node::FindMatches from every cell), for boards the table leaves.
    void GetMatchesByWalk(FIND_DIRECTION direction, int matches, MatchLists& out) const;

    int rows_ = 0, columns_ = 0;
    std::deque<Item> pool_;
    std::vector<std::uint32_t> freeItems_;
    std::size_t liveItems_ = 0;
    ItemViews views_;
    std::vector<ItemRef> dragged_;  // pieces whose drag is on
    bool regenerationFailed_ = false;  // recolouring found no move; cleared when a piece is destroyed
    int turnCloses_ = 0;  // cascade loops that closed a turn so far: only the latest frees the swap lock
    std::unordered_map<std::string, std::shared_ptr<const Template>> visualTemplates_;
    // Scratch memory reused from wave to wave.
    std::vector<Item*> runScratch_;
    std::vector<std::int8_t> sourceMemo_;
    std::vector<ITEM_TYPE> collectibleScratch_;
    std::vector<Vec3> pathScratch_;
    std::vector<float> rowHeights_;  // the cells' y by row, for the drop's pass over the pieces
    // A drop's gaps, a bit a row in each column, kept while the drop's passes run; not kept
    // (the cells are read) on a board of more than 64 rows.
    struct Gaps {
        std::vector<std::uint64_t> rows;
        bool kept = false;
    } gaps_;
    MatchLists rowListsScratch_;
    CascadeRowRuns cascadeRows_;
    // Destructions whose steps ran at once (a piece without a view), counted as they begin and
    // end: they change cells beyond their own piece, which the kept row runs must not miss.
    std::uint64_t destroyedAtOnce_ = 0;
    std::vector<Item*> columnRunScratch_;
    std::vector<Item*> pickScratch_;
    // Cell sets of blasts, one list per nesting level (a blast may set off another at once).
    std::deque<std::vector<Item*>> blastScratch_;
    std::size_t blastDepth_ = 0;
    BoardEffects effects_;
    TargetFlights flights_;
    ObjectRef canvasUp_;

    friend class BlastList;
};

// The board of the current play scene, or nullptr.
Board* currentBoard(Game& game);

}  // namespace cc
