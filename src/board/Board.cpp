/*
 * Sets up one level's play and supplies the board's shared services: the piece pool, visual
 * creation, popup and scene lookups, and task starting. Awake binds the view and effect helpers
 * and registers the board with the game; start then copies the loader's moves and targets, builds
 * the cells and begins the opening. Pieces come from NewItem and go back through ReleaseItem,
 * while other code holds them as index and generation pairs that get() checks.
 */
#include "board/Board.h"

#include "ads/AdsManager.h"
#include "board/BoardTutorial.h"
#include "board/LevelLoader.h"
#include "board/UITarget.h"
#include "board/UITop.h"
#include "presentation/PopupOpener.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

Board::Board() : GameComponent(kUpdate | kFixedUpdate) {}

Board::~Board() = default;

Board* currentBoard(Game& game) { return game.board(); }

void Board::Awake() {
    views_.bind(engine(), gameObject().id());
    effects_.bind(engine(), gameObject().id());
    LevelLoader& loader = levelLoader();
    // The mascot changes every 20 levels within each block of 100 that starts below maxLevel.
    const int level = loader.level;
    if (level >= 1) {
        // Subtracting 1 first keeps level 100 in the block that starts at 1. Level 130 gives
        // blockStart 101, then (130 - 101) / 20 % 2 = 1, the second mascot.
        const int blockStart = (level - 1) / 100 * 100 + 1;
        if (blockStart < game().configure().maxLevel) playerIndex = (level - blockStart) / 20 % 2;
    }
    mapBtnClicked = false;
    game().setBoard(&gameObject());
    if (loader.level == 0) loader.LoadLevel(true);
    if (GameObject* mascot = player[static_cast<std::size_t>(playerIndex)].get()) mascot->setActive(true);
}

void Board::start() {
    LevelLoader& loader = levelLoader();
    popup_parent = engine().world.find("Canvas/PopUps");
    FindDisplays();
    state = GAME_STATE::PREPARING_LEVEL;
    moveLeft = loader.moves;
    count = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        targetLeft(slot) = loader.targetAmount(slot);
        count += static_cast<float>(loader.targetAmount(slot));
    }
    // The cells and pieces must exist before GenerateNoMatches can recolour them. Its result is
    // not checked here; startProblem keeps the reason when runs remain.
    GenerateBoard();
    BeginBooster();
    GenerateNoMatches();
    TargetPopup();
    // An unset noAds reads as 0, so the interstitial is requested unless the setting holds another
    // value.
    if (game().settings().getInt(Configure::noAds, 0) == 0) game().ads().LoadInterstitialButtonClicked();
    if (GameAnalytics* analytics = game().gameAnalytics()) analytics->LevelStart(loader.level);
    currentLevelScore = 0;
}

// The top bar, the target panel with its slots, and the canvas the flying copies cross, looked up
// once when the level starts.
void Board::FindDisplays() {
    for (ObjectId id : engine().world.roots())
        if (GameObject* r = engine().world.get(id); r && r->name() == "CanvasUp") canvasUp_ = r;
    GameObject* canvas = canvasUp_.get();
    // Without the canvas the bar, panel and slot references stay empty, which is why topBar() and
    // targetPanel() may have nothing to return.
    if (!canvas) return;
    // The cc:: prefix is needed because the member UITop hides the class of the same name inside
    // Board.
    if (GameObject* bar = canvas->find("Group"); bar && bar->get<cc::UITop>()) UITop = bar;
    if (GameObject* panel = canvas->find("Group/Target"); panel && panel->get<cc::UITarget>()) {
        UITarget = panel;
        for (int k = 1; k <= 4; ++k)
            targetSlots[static_cast<std::size_t>(k - 1)] = panel->find("Target" + std::to_string(k));
    }
}

LevelLoader& Board::levelLoader() const { return game().levelLoader(); }

AudioManager& Board::audio() const { return game().audioManager(); }

// --- pieces ---------------------------------------------------------------------------------

Item& Board::NewItem() {
    // Takes the most recently freed slot, or grows the pool when none is free. The pool is a
    // deque, so growing at the end leaves references to existing pieces valid.
    std::uint32_t index;
    if (!freeItems_.empty()) {
        index = freeItems_.back();
        freeItems_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(pool_.size());
        pool_.emplace_back();
        pool_.back().poolIndex_ = index;
    }
    Item& item = pool_[index];
    item.board = this;
    item.live_ = true;
    ++liveItems_;
    return item;
}

void Board::ReleaseItem(Item& item) {
    if (!item.live_) return;
    // The cell is cleared only if it still points at this piece; another piece may already have
    // taken it.
    if (item.node && item.node->item == &item) item.node->item = nullptr;
    views_.release(item.view, item.look_);
    const std::uint32_t index = item.poolIndex_;
    // The raised generation makes old references fail: one to slot 5, generation 2 no longer
    // matches once the slot holds 3, so get() returns nullptr even after reuse.
    const std::uint32_t generation = item.generation_ + 1;
    std::vector<Vec3> path = std::move(item.dropPath);
    path.clear();
    item = Item{};
    item.dropPath = std::move(path);  // keeps its memory for the next piece in this slot
    // The reset above wiped the slot's identity, so both values are put back before the index is
    // offered for reuse.
    item.poolIndex_ = index;
    item.generation_ = generation;
    freeItems_.push_back(index);
    --liveItems_;
}

// --- model queries --------------------------------------------------------------------------

std::vector<Item*> Board::GetListItems() const {
    // Positions match NodeOrder: with 9 columns, row 2, column 3 is entry 3 + 2 * 9 = 21.
    std::vector<Item*> items;
    items.reserve(nodes.size());
    for (const Node& n : nodes) items.push_back(n.item);
    return items;
}

// --- visuals and presentation seams ---------------------------------------------------------

GameObject& Board::MakeVisual(const std::string& path, GameObject* parent, std::string_view name) {
    return MakeVisual(VisualTemplate(path), parent, name);
}

GameObject& Board::MakeVisual(const std::shared_ptr<const Template>& look, GameObject* parent, std::string_view name) {
    return look ? engine().instantiateNamed(look, parent, name) : engine().world.create(name, parent);
}

const std::shared_ptr<const Template>& Board::VisualTemplate(const std::string& path) {
    auto it = visualTemplates_.find(path);
    // A missing template is cached as a null pointer too, so it is not looked up again. The
    // returned reference survives later insertions, since an unordered_map does not move its
    // elements.
    if (it == visualTemplates_.end())
        it = visualTemplates_.emplace(path, engine().resources.getTemplate(path)).first;  // one log line if missing
    return it->second;
}

GameObject* Board::OpenPopup(std::string_view templateName) { return cc::OpenPopup(game(), templateName); }

void Board::ClosePopup(std::string_view cloneName) { cc::ClosePopup(game(), cloneName); }

GameObject* Board::findInScene(std::string_view root, std::string_view rest) const {
    const World& world = engine().world;
    // A root with the right name but without the path does not end the search; a later root of
    // that name is tried as well.
    for (ObjectId id : world.roots())
        if (GameObject* r = world.get(id); r && r->name() == root)
            if (GameObject* hit = r->find(rest)) return hit;
    return nullptr;
}

GameObject* Board::popupObject(std::string_view cloneName) const {
    GameObject* popUps = findInScene("Canvas", "PopUps");
    return popUps ? popUps->find(cloneName) : nullptr;
}

bool Board::PopupOpen(std::string_view cloneName) const { return popupObject(cloneName) != nullptr; }

BoardTutorial* Board::tutorial() const {
    GameObject* help = findInScene("Canvas", "Help");
    return help ? help->get<BoardTutorial>() : nullptr;
}

Vec3 Board::pointerPosition() const {
    const Vec3 world = engine().camera.canvasToWorld(engine().input.position());
    return gameObject().inverseTransformPoint(world);
}

void Board::startTask(std::string_view name, Task task) {
    engine().tasks.start(gameObject().id(), name, std::move(task));
}

}  // namespace cc
