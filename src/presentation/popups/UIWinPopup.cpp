/*
 * Fills the win screen and settles what the win pays. start() looks up the template's parts,
 * writes the labels, returns the life, stores bonus coins and the total score, and sends the
 * result on, all in one frame. ShowStars runs beside it as a task that reveals the stars over
 * time. Until that task ends the button row is hidden and the board's mapBtnClicked is held true;
 * the next button then hands the following level to the map.
 */
#include "presentation/popups/UIWinPopup.h"

#include <string>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "economy/Life.h"
#include "engine/Animator.h"
#include "online/SocialController.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneTransition.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/ResourceCatalogue.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {
// Parts that the template lacks are skipped, here and in show(), so start() needs no check for
// each label.
void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}
void show(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.get()) o->setActive(on);
}
// Climbs two levels, from the text to its button to the row that holds the buttons. Yields null as
// soon as one step is missing.
GameObject* buttonRow(const ObjectRef& buttonText) {
    GameObject* t = buttonText.get();
    GameObject* button = t ? t->parent() : nullptr;
    return button ? button->parent() : nullptr;
}
}  // namespace

Board* UIWinPopup::board() const { return game().board(); }

// Pays by the number of stars gained, not by the stars reached: going from 1 to 3 is a gain of 2
// and pays bonus2Star. A gain of zero or less falls to the default.
int UIWinPopup::BonusCoins(const Configure& c, int previousStars, int stars) {
    switch (stars - previousStars) {
        case 1: return c.bonus1Star;
        case 2: return c.bonus2Star;
        case 3: return c.bonus3Star;
        default: return 0;
    }
}

// Without a board this is 0, and start() then takes the win's stars as 0 too, so no bonus arises.
int UIWinPopup::GetPreviousStars() const {
    Board* b = board();
    return b ? b->GetPreviousStars() : 0;
}

void UIWinPopup::start() {
    Game& g = game();
    Configure& config = g.configure();
    GameData& data = g.gameData();
    GameObject& root = gameObject();
    auto part = [&](const char* path) { return ObjectRef(root.find(path)); };
    levelText = part("Title/Text");
    scoreText = part("ScorePanel/Score");
    bonusText = part("Bonus/Amount");
    buttonText = part("Buttons/Next/Text");
    topscoreText = part("Top");
    bestscoreText = part("Best");
    leaderBoardText = part("LeaderboardText");
    cake = part("Cake");
    star1 = part("Star1/Gold");
    star2 = part("Star2/Gold");
    star3 = part("Star3/Gold");
    shareButton = part("Buttons/Share");
    leaderBoardButton = part("Buttons/Leaderboard");
    newBanner = part("NewBest");

    Board* b = board();
    const int level = g.levelLoader().level;
    const int score = b ? b->score : 0;
    const int stars = b ? b->star : 0;

    config.adType = AD_TYPE::WIN;
    show(leaderBoardButton, false);
    show(newBanner, false);
    setText(levelText, "Level " + std::to_string(level));
    // Read once here; the bonus below is added to this amount and stored as the new balance.
    const int coins = data.GetPlayerCoin();
    for (const ObjectRef* s : {&star1, &star2, &star3}) show(*s, false);
    // Set before the task starts and cleared at the end of ShowStars.
    if (b) b->mapBtnClicked = true;
    g.tasks.start(objectId(), "ShowStars", ShowStars());
    if (GameObject* row = buttonRow(buttonText)) row->setActive(false);

    setText(bonusText, "0");
    setText(scoreText, std::to_string(score));
    const int best = data.GetLevelScore(level);
    setText(bestscoreText, "Best Score : " + std::to_string(best));
    // Level data with no cake number keeps the template's own picture.
    if (GameObject* c = cake.get(); c && c->sprite && g.levelLoader().cake > 0)
        c->sprite->image = "Cakes/cake_" + std::to_string(g.levelLoader().cake) + "_4";
    // There is no next level after the last one, so the button's text changes.
    if (level == config.maxLevel) setText(buttonText, "Close");

    AddLife(g, 1);  // the life the level took comes back

    show(shareButton, g.device().networkReachable() && g.social().signedIn());

    // Only stars gained over the level's previous best pay (a replay with fewer stars pays nothing).
    bonusPaid = BonusCoins(config, GetPreviousStars(), stars);
    if (bonusPaid > 0) {
        setText(bonusText, std::to_string(bonusPaid));
        data.SavePlayerCoin(coins + bonusPaid);
    }

    // An equal score also shows the banner. The total grows by the difference between the stored
    // best and the level's earlier score: with a total of 1000, a best of 300 and an earlier 200
    // it becomes 1100.
    if (score >= best) {
        show(newBanner, true);
        data.SaveTotalScores(data.GetTotalScores() + best - (b ? b->currentLevelScore : config.previousScore));
    }

    // The play-games service is not part of this build: no sign-in, so no leaderboard button.
    setText(leaderBoardText, "No Leaderboards right now!!");

    SocialController& cloud = g.social();
    cloud.SendUserLevelData(level, score, stars);
    cloud.SendUserBoostDataInGame(Configure::opened_level, std::to_string(data.GetOpendedLevel()));

    if (GameAnalytics* a = g.gameAnalytics()) a->LevelEnd(level, best);
    // Written last, so the label includes the total saved above.
    setText(topscoreText, "Top Score : " + std::to_string(data.GetTotalScores()));
}

// With three stars they appear at 1, 1.5 and 2 s, and the buttons return at 3 s. With no stars the
// two one-second waits remain, so the buttons return at 2 s.
Task UIWinPopup::ShowStars() {
    co_await Seconds(1);
    Game& g = game();
    AudioManager& audio = g.audioManager();
    Board* b = board();
    const int stars = b ? b->star : 0;
    // The captured references point to locals of this coroutine, which live on across its waits.
    auto appear = [&](const ObjectRef& star) {
        GameObject* s = star.get();
        if (!s) return;
        s->setActive(true);
        // Without a draw hook the star is still activated; just the burst effect is left out.
        if (!g.drawHook) return;  // a look only
        if (GameObject* fx = g.instantiate(ResourceCatalogue::StarExplode(), s->parent(), false)) {
            // The effect's scale is multiplied by the pixels per unit to suit the star's parent:
            // 0.5 at 100 pixels per unit becomes 50. Its position is copied from the star, as both
            // share that parent.
            const float ppu = g.camera.pixelsPerUnit();
            fx->localPosition = s->localPosition;
            fx->localScale = {fx->localScale.x * ppu, fx->localScale.y * ppu, 1};
        }
    };
    if (stars >= 1) {
        appear(star1);
        audio.Star1Audio();
    }
    if (stars >= 2) {
        co_await Seconds(0.5);
        appear(star2);
        audio.Star2Audio();
    }
    if (stars >= 3) {
        co_await Seconds(0.5);
        appear(star3);
        audio.Star3Audio();
    }
    co_await Seconds(1);
    // The board is fetched again, because it may have gone during the waits.
    if (Board* bb = board()) bb->mapBtnClicked = false;
    if (GameObject* row = buttonRow(buttonText)) row->setActive(true);
}

bool UIWinPopup::onAction(std::string_view action, GameObject&) {
    if (action == "MapAutoPopup") MapAutoPopup();
    else if (action == "ShareOnFacebook") ShareOnFacebook();
    else if (action == "OpenGoogleLeaderBoard") OpenGoogleLeaderBoard();
    else return false;
    return true;
}

void UIWinPopup::ButtonClickAudio() { game().audioManager().ButtonClickAudio(); }

// After the last level the number lies above maxLevel, and the map then opens no level popup.
void UIWinPopup::MapAutoPopup() {
    Game& g = game();
    ButtonClickAudio();
    g.configure().autoPopup = g.levelLoader().level + 1;
    if (Board* b = board()) b->mapBtnClicked = true;
    PerformTransition(g, "Map");
}

void UIWinPopup::ShareOnFacebook() {
    Game& g = game();
    ButtonClickAudio();
    if (!g.device().networkReachable()) {
        g.dialogs().message("Network", "No Internet Access", "OK");
        return;
    }
    // Sharing needs the social-network session, which this build does not have.
    g.log().write("Share: no social-network session");
}

void UIWinPopup::OpenGoogleLeaderBoard() {
    ButtonClickAudio();
    game().log().write("Leaderboard: the play-games service is not available");
}

}  // namespace cc
