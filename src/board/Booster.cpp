/*
 * Turns presses on the booster bar into a selection on the board, and takes one from the stock
 * once the board has used it. attach links bar and board and fills the object references by
 * booster number; start and the clicks read them, so attach must run first. Each click goes
 * through press, which tests the board's state, the unlock level and the stock in that order. The
 * selection itself is kept in the board's booster field, which BoosterComplete reads to know what
 * to spend.
 */
#include "board/Booster.h"

#include <memory>
#include <string>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "economy/BoosterStock.h"
#include "map/Help.h"
#include "presentation/PopupOpener.h"
#include "presentation/audio/AudioManager.h"
#include "progress/GameData.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {
constexpr BOOSTER_TYPE kInGame[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
                                    BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::RAINBOW_BREAKER,
                                    BOOSTER_TYPE::OVEN_BREAKER};
constexpr Color kLockedTint{0.45f, 0.45f, 0.45f, 1};

// The enum value is the array index. The arrays have six entries, so a start-of-level booster (6
// to 8) would run past the end; callers that may receive one ask inGame first.
std::size_t slot(BOOSTER_TYPE b) { return static_cast<std::size_t>(b); }
bool inGame(BOOSTER_TYPE b) { return b >= BOOSTER_TYPE::SINGLE_BREAKER && b <= BOOSTER_TYPE::OVEN_BREAKER; }

// A missing object is skipped, so a bar whose template lacks some parts still works with the rest.
void setActive(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.get()) o->setActive(on);
}

void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}
}  // namespace

int Booster::unlockLevel(BOOSTER_TYPE b) {
    switch (b) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return 7;
        case BOOSTER_TYPE::ROW_BREAKER: return 12;
        case BOOSTER_TYPE::COLUMN_BREAKER: return 15;
        case BOOSTER_TYPE::RAINBOW_BREAKER: return 18;
        case BOOSTER_TYPE::OVEN_BREAKER: return 25;
        // With 0 for the others, unlocked holds for them from level 0 on.
        default: return 0;
    }
}

std::string_view Booster::slotName(BOOSTER_TYPE b) {
    switch (b) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return "SingleBreaker";
        case BOOSTER_TYPE::ROW_BREAKER: return "RowBreaker";
        case BOOSTER_TYPE::COLUMN_BREAKER: return "ColumnBreaker";
        case BOOSTER_TYPE::RAINBOW_BREAKER: return "RainbowBreaker";
        case BOOSTER_TYPE::OVEN_BREAKER: return "OvenBreaker";
        default: return "";
    }
}

std::string_view Booster::popupName(BOOSTER_TYPE b) {
    switch (b) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return "SingleBoosterPopup";
        case BOOSTER_TYPE::ROW_BREAKER: return "RowBoosterPopup";
        case BOOSTER_TYPE::COLUMN_BREAKER: return "ColumnBoosterPopup";
        case BOOSTER_TYPE::RAINBOW_BREAKER: return "RainbowBoosterPopup";
        case BOOSTER_TYPE::OVEN_BREAKER: return "OvenBoosterPopup";
        default: return "";
    }
}

// Compares with the player's progress, not with the level being played, so a booster stays
// unlocked when an earlier level is replayed.
bool Booster::unlocked(BOOSTER_TYPE b) const { return game().gameData().GetOpendedLevel() >= unlockLevel(b); }

Board* Booster::boardOf() const {
    GameObject* root = board.get();
    return root ? root->get<Board>() : nullptr;
}

void Booster::attach(Board& b) {
    board = ObjectRef(&b.root());
    // The link back is what findBoosterBar follows to reach this bar from the game.
    b.boosterScript = ObjectRef(&gameObject());
    GameObject& bar = gameObject();
    World& world = game().world;
    for (BOOSTER_TYPE k : kInGame) {
        GameObject* slotObject = bar.find(slotName(k));
        // The references of this booster stay empty, and the later steps pass over them.
        if (!slotObject) continue;
        const std::size_t s = slot(k);
        button[s] = ObjectRef(slotObject);
        lock[s] = ObjectRef(slotObject->find("Lock"));
        amount[s] = ObjectRef(slotObject->find("Count/Text"));
        GameObject* highlight = slotObject->find("Active");
        if (!highlight) {
            highlight = &world.create("Active", slotObject);
            highlight->sprite = std::make_unique<Sprite>();
            highlight->sprite->image = "Sprites/UI/Play/booster_slot_active";
            highlight->sprite->size = slotObject->sprite ? slotObject->sprite->size : Vec2{180, 180};
            highlight->setActive(false);
        }
        active[s] = ObjectRef(highlight);
    }
    GameObject* cloud = bar.find("Cloud");
    if (!cloud) {
        cloud = &world.create("Cloud", &bar);
        cloud->localPosition = {0, 190, 0};
        cloud->sprite = std::make_unique<Sprite>();
        cloud->sprite->image = "Sprites/UI/Panels/cloud";
        cloud->sprite->size = {620, 170};
        GameObject& text = world.create("Text", cloud);
        text.text = std::make_unique<Text>();
        text.text->size = 50;
        text.text->color = Color{0.45f, 0.2f, 0.08f, 1};
        cloud->setActive(false);
    }
    Cloud = ObjectRef(cloud);
    // Looked up by name so that it works for a cloud from the template as well as for one made
    // above.
    Cloud_text = ObjectRef(cloud->find("Text"));
}

void Booster::start() {
    const GameData& data = game().gameData();
    for (BOOSTER_TYPE k : kInGame) {
        const std::size_t s = slot(k);
        // Each lock starts shown and is hidden further down only for an unlocked booster.
        setActive(lock[s], true);
        setText(amount[s], std::to_string(boosterStock(data, k)));
        GameObject* b = button[s].get();
        GameObject* icon = b ? b->find("Icon") : nullptr;
        if (!unlocked(k)) {
            if (icon && icon->sprite) icon->sprite->color = kLockedTint;
            continue;
        }
        if (icon && icon->sprite) icon->sprite->color = Color::white();
        setActive(lock[s], false);
        setText(amount[s], std::to_string(boosterStock(data, k)));
    }
    // On the level that teaches a booster its button is drawn above the tutorial's overlay.
    const int level = game().levelLoader().level;
    // On level 12, for example, the row breaker gets 60 and the other four get 0.
    for (BOOSTER_TYPE k : kInGame)
        if (GameObject* b = button[slot(k)].get()) b->sortingOrder = level == unlockLevel(k) ? 60 : 0;
}

bool Booster::onAction(std::string_view action, GameObject&) {
    if (action == "BoosterSingleBreaker") SingleBoosterClick();
    else if (action == "BoosterRowBreaker") RowBoosterClick();
    else if (action == "BoosterColumnBreaker") ColumnBoosterClick();
    else if (action == "BoosterRainbowBreaker") RainbowBoosterClick();
    else if (action == "BoosterOvenBreaker") OvenBoosterClick();
    else return false;
    return true;
}

void Booster::press(BOOSTER_TYPE k) {
    Board* b = boardOf();
    if (!b) return;
    // Whatever happens next: a rainbow piece set off from now on clears its colour with missiles.
    if (k == BOOSTER_TYPE::RAINBOW_BREAKER) b->Grenades_lamp_index = true;
    // Presses count only while the board waits for a swap. ShowPopup moves the state away from
    // that, so a second press cannot open another popup on top.
    if (b->state != GAME_STATE::WAITING_USER_SWAP || b->lockSwap) return;
    if (!unlocked(k)) {
        showCloud(k);
        return;
    }
    Game& g = game();
    g.audioManager().ButtonClickAudio();
    b->dropTime = k == BOOSTER_TYPE::OVEN_BREAKER ? 0 : 1;
    if (g.levelLoader().level == unlockLevel(k))
        if (Help* help = findHelp(g)) help->ShowBoosterStep();
    // An empty stock is tested first, so nothing can be selected that could not be paid for. A
    // selected booster then means cancel: ActiveBooster has switched off the other buttons, so the
    // press comes from the selected one.
    if (boosterStock(g.gameData(), k) == 0) ShowPopup(k);
    else if (b->booster != BOOSTER_TYPE::NONE) CancelBooster(k);
    else ActiveBooster(k);
}

void Booster::showCloud(BOOSTER_TYPE k) {
    GameObject* cloud = Cloud.get();
    if (!cloud) return;
    setText(Cloud_text, "Reach Level-" + std::to_string(unlockLevel(k)) + " to Unlock");
    cloud->setActive(true);
    Game& g = game();
    // A message shown at 10.0 s with a rate of 2.0 goes at 12.0; another at 11.0 stops that wait
    // and moves the end to 13.0.
    Cloud_NextRate = toSeconds(g.clock.nowNs()) + Cloud_TimeRate;
    const ObjectRef ref(cloud);
    const double at = Cloud_NextRate;
    // CloudFadeout: the latest message decides when the cloud goes.
    g.tasks.stop(gameObject().id(), "CloudFadeout");
    // The values go in as parameters because a coroutine keeps copies of its parameters, while
    // captures would be lost with this temporary lambda at the first wait. The cloud goes in as a
    // reference that is resolved again afterwards, in case it has been destroyed meanwhile.
    g.tasks.start(gameObject().id(), "CloudFadeout", [](Game& game, ObjectRef c, double until) -> Task {
        co_await Until([&game, until] { return toSeconds(game.clock.nowNs()) >= until; });
        if (GameObject* o = c.get()) o->setActive(false);
    }(g, ref, at));
}

void Booster::ShowPopup(BOOSTER_TYPE k) {
    if (Board* b = boardOf()) b->state = GAME_STATE::OPENING_POPUP;
    OpenPopup(game(), popupName(k));
}

void Booster::ActiveBooster(BOOSTER_TYPE k) {
    if (Board* b = boardOf()) b->booster = k;
    setActive(active[slot(k)], true);
    // Only the selected booster's button stays usable, so that a second press can cancel it.
    for (BOOSTER_TYPE other : kInGame)
        if (other != k)
            if (GameObject* o = button[slot(other)].get(); o && o->button) o->button->interactable = false;
}

void Booster::CancelBooster(BOOSTER_TYPE k) {
    Board* b = boardOf();
    if (b) b->booster = BOOSTER_TYPE::NONE;
    if (inGame(k)) setActive(active[slot(k)], false);
    // The booster's own button is left alone, since ActiveBooster never switched it off.
    for (BOOSTER_TYPE other : kInGame)
        if (other != k)
            if (GameObject* o = button[slot(other)].get(); o && o->button) o->button->interactable = true;
    // The oven booster remembers a first piece. Its cell's mark and the reference are both
    // cleared, or the next use would start with a piece already chosen.
    if (k == BOOSTER_TYPE::OVEN_BREAKER && b) {
        if (Item* first = b->get(b->ovenTouchItem); first && first->node) first->node->RemoveOvenBoosterActive();
        b->ovenTouchItem = {};
    }
}

void Booster::BoosterComplete() {
    Board* b = boardOf();
    // A second call spends nothing, because the first leaves the board's booster at NONE.
    if (!b || b->booster == BOOSTER_TYPE::NONE) return;
    // Copied before CancelBooster resets the field; the spending and the new stock text still need
    // it.
    const BOOSTER_TYPE k = b->booster;
    CancelBooster(k);
    spendBoosterStock(game(), k);
    setText(amount[slot(k)], std::to_string(boosterStock(game().gameData(), k)));
}

void Booster::showStock(BOOSTER_TYPE k, int stock) {
    if (inGame(k)) setText(amount[slot(k)], std::to_string(stock));
}

void Booster::ResetAllActivepowers() {
    // Runs whether or not something is selected; cancelling an unselected booster just repeats the
    // idle settings.
    for (BOOSTER_TYPE k : {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
                           BOOSTER_TYPE::RAINBOW_BREAKER, BOOSTER_TYPE::OVEN_BREAKER})
        CancelBooster(k);
}

Booster* findBoosterBar(Game& game) {
    Board* b = game.board();
    GameObject* bar = b ? b->boosterScript.get() : nullptr;
    return bar ? bar->get<Booster>() : nullptr;
}

void spendBoosterStock(Game& game, BOOSTER_TYPE k) {
    GameData& data = game.gameData();
    // With no stock left, nothing is taken and no use is reported.
    if (boosterStock(data, k) < 1) return;
    addBoosterStock(data, k, -1);
    if (GameAnalytics* a = game.gameAnalytics()) a->BoosterUsed(boosterTypeName(k), game.levelLoader().level);
}

}  // namespace cc
