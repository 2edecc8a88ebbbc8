/*
 * Gives lives for coins or a watched video and keeps the popup's texts in step with the Configure
 * record. start sets up the parts by the current count and registers LifeAdReward as the grant for
 * the video. The paid routes go through payRefill, which charges `cost` or turns to the shop; the
 * single life and the video then share afterOneLife, which rewrites the offer or switches to the
 * full state. Lives are added through the free AddLife, so the map's bar shows them too.
 */
#include "economy/LifePopup.h"

#include "ads/AdsManager.h"
#include "economy/Life.h"
#include "engine/Animator.h"
#include "map/MapScene.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {

void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}
void show(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.get()) o->setActive(on);
}
std::string coinsText(int n) { return "FOR " + std::to_string(n) + " COINS"; }

}  // namespace

void LifePopup::start() {
    Game& g = game();
    Configure& c = g.configure();
    GameObject& o = gameObject();
    lifeRemain = o.findInChildren("LifeRemain");
    recoveryCost = o.findInChildren("RecoveryCost");
    costofLife = o.findInChildren("CostOfLife");
    recoveryButton = o.findInChildren("Refill");
    AdButton = o.findInChildren("Video");
    FullLife = o.findInChildren("FullLife");
    OldMan = o.findInChildren("OldMan");

    setText(costofLife, coinsText(c.recoveryCostPerLife));
    show(AdButton, false);
    show(FullLife, false);
    // The grant holds a pointer to this popup, which is why onDestroy takes it back under the same
    // object id.
    g.ads().setGrant(AD_REWARD::LIFE, objectId(), [this](int) { LifeAdReward(); });
    if (c.life < c.maxLife) {
        setText(lifeRemain, "Life: " + std::to_string(c.life) + "/" + std::to_string(c.maxLife));
        cost = c.recoveryCostPerLife;
        setText(recoveryCost, coinsText(cost));
        // Checked once, when the popup opens: a video that becomes available later does not bring
        // the button up.
        if (g.device().networkReachable() && g.ads().isVideoAdAvailable()) {
            show(AdButton, true);
            if (GameObject* inner = AdButton->findInChildren("AdButton"))
                g.tweens.shakeRotation(*inner, 5, 1).ease(Ease::OutBack).loops(-1, LoopType::PingPong).delay(2);
        }
    } else {
        setText(lifeRemain, "Life: " + std::to_string(c.maxLife) + "/" + std::to_string(c.maxLife));
        show(recoveryButton, false);
        show(FullLife, true);
    }
}

void LifePopup::update() {
    Game& g = game();
    const Configure& c = g.configure();
    GameObject& o = gameObject();
    if (GameObject* count = o.find("Heart/Lives"); count && count->text) count->text->text = std::to_string(c.life);
    if (GameObject* next = o.find("NextLife"); next && next->text) {
        Life* bar = findLifeBar(g);
        // Without a lives bar there is no countdown to read, so the line is left empty, as it is
        // at full lives.
        next->text->text = c.life < c.maxLife && bar ? "Next life in " + bar->countdownText() : std::string();
    }
}

void LifePopup::onDestroy() { game().ads().clearGrant(AD_REWARD::LIFE, objectId()); }

bool LifePopup::onAction(std::string_view action, GameObject&) {
    if (action == "RecoveryButtonClick") RecoveryButtonClick();
    else if (action == "RecoveryButtonClickSingleLife" || action == "BuyLife") RecoveryButtonClickSingleLife();
    else if (action == "WatchVideoForLifeButtonClick" || action == "WatchVideo") WatchVideoForLifeButtonClick();
    else if (action == "ButtonClickAudio") game().audioManager().ButtonClickAudio();
    else return false;
    return true;
}

bool LifePopup::payRefill() {
    Game& g = game();
    GameData& data = g.gameData();
    if (data.GetPlayerCoin() < cost) {
        // Not enough coins: the shop instead, nothing charged.
        if (MapScene* map = findMapScene(g)) map->CoinButtonClick();
        return false;
    }
    data.SavePlayerCoin(data.GetPlayerCoin() - cost);
    g.audioManager().CoinPayAudio();
    if (MapScene* map = findMapScene(g)) map->UpdateCoinAmountLabel();
    return true;
}

void LifePopup::showFull() {
    const Configure& c = game().configure();
    setText(lifeRemain, "Life: " + std::to_string(c.maxLife) + "/" + std::to_string(c.maxLife));
    show(recoveryButton, false);
    show(AdButton, false);
    show(FullLife, true);
}

void LifePopup::RecoveryButtonClick() {
    if (!payRefill()) return;
    // Asking for maxLife fills up from any count, because AddLife stops at the maximum.
    AddLife(game(), game().configure().maxLife);
    showFull();
}

void LifePopup::afterOneLife() {
    const Configure& c = game().configure();
    if (c.life < c.maxLife) {
        setText(lifeRemain, "Life: " + std::to_string(c.life) + "/" + std::to_string(c.maxLife));
        cost = c.recoveryCostPerLife;
        setText(recoveryCost, coinsText(cost));
    } else {
        showFull();
    }
}

void LifePopup::cheer() {
    if (GameObject* o = OldMan.get())
        if (Animator* a = o->getInChildren<Animator>()) a->play("Cheer");
}

void LifePopup::RecoveryButtonClickSingleLife() {
    Game& g = game();
    // Kept now because afterOneLife may set cost again before the spend is reported.
    const int price = cost;
    // Tested before cheer, so the character does not cheer when the coins are short; payRefill
    // then only takes its shop route.
    if (g.gameData().GetPlayerCoin() < cost) {
        payRefill();
        return;
    }
    cheer();
    payRefill();
    AddLife(g, 1);
    afterOneLife();
    if (GameAnalytics* a = g.gameAnalytics()) a->SpendVirtualCurrency("Life", 1, "Coins", price);
}

void LifePopup::WatchVideoForLifeButtonClick() {
    if (clicking) return;
    clicking = true;
    Game& g = game();
    // The lambda is gone once this statement ends, while the task still waits 0.2 seconds. The
    // popup is therefore passed as a parameter, which the coroutine keeps, and not as a capture,
    // which would dangle.
    g.tasks.start(objectId(), "LifePopup.clicking", [](LifePopup& self) -> Task {
        co_await Seconds(0.2);
        self.clicking = false;
    }(*this));
    g.configure().currentReward = AD_REWARD::LIFE;
    g.ads().ShowRewardedVideoButtonClicked();
}

void LifePopup::LifeAdReward() {
    // The number handed to the grant is dropped in start, so a video is worth one life whatever it
    // says.
    AddLife(game(), 1);
    afterOneLife();
    cheer();
}

}  // namespace cc
