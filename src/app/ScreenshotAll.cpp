/*
 * Plays through the game by itself in virtual time and saves a numbered PNG of the screens it
 * reaches. One Tour object walks splash, map, advert and store, then the board, and the order
 * matters: each step starts from the scene the one before left on screen. Time moves only through
 * the host's frames, so waits are counted in frames of 1/60 s and not by the clock. Failures are
 * gathered as text while the tour goes on; only a map or board that is not reached or ready ends
 * it early, and the pictures taken until then are still returned.
 */
#include "app/ScreenshotAll.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "ads/AdsManager.h"
#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "map/Help.h"
#include "presentation/PopupOpener.h"
#include "presentation/flow/LoadingScreen.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/settings/ColourBlindButton.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/ResourceCatalogue.h"
#include "progress/StoredSettingKeys.h"

namespace cc::app {

namespace {

namespace fs = std::filesystem;

// Enough for the opening animation (0.35 s) and the dimming (0.4 s) to be over.
constexpr double kPopupSettle = 0.8;
// The win screen counts its stars in one by one before its buttons come up.
constexpr double kWinScreenSettle = 3.5;
// Enough for a closing popup (0.5 s) to be gone.
constexpr double kPopupGone = 0.7;

// Splits the tutorial overlays in two: names containing "Begin" are shot over the level popup on
// the map, the others on the board, so no name is taken in both places.
bool isMapOverlay(std::string_view name) { return name.find("Begin") != std::string_view::npos; }

class Tour {
public:
    Tour(GameHost& host, fs::path folder) : host_(host), game_(host.game()), folder_(std::move(folder)) {}

    ScreenshotTour run() {
        splashAndLoading();
        if (!reached("Map")) return done();
        mapScreens();
        adAndStore();
        if (!toBoard()) return done();
        boardScreens();
        return done();
    }

private:
    // --- driving the game ---
    void seconds(double s) {
        // 1e-9 absorbs division error before rounding up, so 0.8 s is 48 frames where it could
        // otherwise become 49, and a single frame's length gives exactly one. These frames are
        // stepped but not drawn; shot() draws its own.
        const auto frames = static_cast<long>(std::ceil(s / kHeadlessFrame - 1e-9));
        for (long i = 0; i < frames; ++i) {
            host_.pollEvents();
            host_.frame(kHeadlessFrame, false, true);
        }
    }
    bool until(const std::function<bool()>& done, double limit) {
        // The condition is asked before each frame, so one already true costs no time, and once
        // more after the last, so a change made by that frame counts. A limit of 10 means about
        // 600 frames.
        for (double t = 0; t < limit; t += kHeadlessFrame) {
            if (done()) return true;
            seconds(kHeadlessFrame);
        }
        return done();
    }
    GameObject* find(const std::string& path) { return game_.world.find(path); }
    bool popup(const std::string& name) { return find("Canvas/PopUps/" + name + "(Clone)") != nullptr; }
    // A finger on the object's middle, lifted a frame later, as the window's input sends it.
    bool tap(const std::string& path) {
        GameObject* o = find(path);
        if (!o) return problem("nothing to tap at " + path);
        // Worked out once before the press, so the lift lands on the same point even if the object
        // moves or scales under the finger.
        const Vec3 at = o->transformPoint({0, 0, 0});
        game_.input.pointerDown(at.xy());
        seconds(kHeadlessFrame);
        game_.input.pointerUp(at.xy());
        seconds(kHeadlessFrame);
        return true;
    }
    bool problem(std::string what) {
        problems_.push_back(std::move(what));
        return false;
    }
    bool reached(const std::string& scene) {
        if (until([&] { return game_.scenes.current() == scene && !game_.sceneFlow().loading(); }, 10)) return true;
        return problem("the scene " + scene + " did not come");
    }

    // --- pictures ---
    fs::path shot(const std::string& name) {
        // The picture costs one more frame of game time, so after a wait of 0.25 s it shows the
        // sixteenth frame.
        host_.frame(kHeadlessFrame, true, true);
        char prefix[8];
        // The number is used up even when saving fails, so later files keep their places in the
        // sequence.
        std::snprintf(prefix, sizeof prefix, "%02d_", ++index_);
        const fs::path file = folder_ / (prefix + name + ".png");
        // Read back before present(), since SDL leaves the back buffer's content undefined after
        // presenting.
        const bool saved = host_.window().saveScreenshot(file);
        host_.window().present();
        if (!saved) {
            problem("could not write " + file.string());
            return {};
        }
        written_.push_back(file);
        return file;
    }
    // The same picture with only its luminance: what a player who tells no colours apart sees.
    void greyscaleCopy(const fs::path& from, const std::string& name) {
        SDL_Surface* loaded = IMG_Load(from.c_str());
        if (!loaded) return (void)problem("cannot read " + from.string());
        // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the
        // indexing below relies on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!s) return (void)problem("cannot convert " + from.string());
        auto* px = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            Uint8* row = px + static_cast<std::ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                Uint8* p = row + 4 * x;
                // The weights add up to 1, so the result stays within 0 to 255: pure red (255, 0,
                // 0) becomes 54, pure green 182. Alpha is left as it was.
                const auto l = static_cast<Uint8>(std::lround(0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]));
                p[0] = p[1] = p[2] = l;
            }
        }
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02d_", ++index_);
        const fs::path file = folder_ / (prefix + name + ".png");
        if (IMG_SavePNG(s, file.c_str()) == 0) written_.push_back(file);
        else problem("could not write " + file.string());
        SDL_FreeSurface(s);
    }
    void popupShot(const std::string& name, const std::string& shotName) {
        if (!OpenPopup(game_, name)) return (void)problem("the popup " + name + " did not open");
        seconds(name == "WinPopup" ? kWinScreenSettle : kPopupSettle);
        shot(shotName);
        // Popups are opened by template name but closed by the name of the instance, which carries
        // "(Clone)".
        ClosePopup(game_, name + "(Clone)");
        seconds(kPopupGone);
    }
    void overlayShot(std::string_view overlay) {
        Help* help = findHelp(game_);
        if (!help) return (void)problem("no tutorial controller for " + std::string(overlay));
        help->gameObject().setActive(true);
        GameObject* o = help->createOverlay(overlay, overlay);
        if (!o) return (void)problem("the tutorial overlay " + std::string(overlay) + " did not open");
        seconds(0.6);
        shot("tutorial_" + std::string(overlay));
        game_.world.destroy(*o);
        seconds(kHeadlessFrame);
    }

    // --- the screens ---
    void splashAndLoading() {
        seconds(1.0);
        shot("splash");
        tap("Canvas/TouchStart");
        seconds(0.1);
        if (game_.sceneFlow().loading()) shot("loading_screen");
        else problem("touch to play did not show the loading screen");
    }

    void mapScreens() {
        seconds(1.0);
        shot("map_first_visit");
        // A player some way along: levels behind with their stars, coins, full lives.
        game_.settings().setInt(keys::Welcome, 1);
        GameData& data = game_.gameData();
        data.SaveOpendedLevel(kShowcaseLevel);
        // Stars cycle 2, 3, 1 from level 1 on, as 1 + 7 % 3 is 2 and 1 + 14 % 3 is 3; scores start
        // at 4150. The showcase level itself is opened but gets no result.
        for (int level = 1; level < kShowcaseLevel; ++level)
            data.SaveLevelStatistics(level, 4000 + 150 * level, 1 + (level * 7) % 3, 0);
        data.SavePlayerCoin(1250);
        game_.configure().life = game_.configure().maxLife;
        // Loaded again so the map is built from the progress just saved; the first-visit picture
        // had to come before those writes.
        game_.scenes.load("Map");
        seconds(1.5);
        shot("map");

        for (const std::string& name : mapPopupTemplates()) {
            if (name == "LevelPopup") loadShowcaseLevel();
            popupShot(name, "map_popup_" + name);
        }
        // The start-of-level booster lessons are shown over the level popup.
        loadShowcaseLevel();
        if (OpenPopup(game_, "LevelPopup")) {
            seconds(kPopupSettle);
            for (std::string_view overlay : ResourceCatalogue::helpStepNames())
                if (isMapOverlay(overlay)) overlayShot(overlay);
            ClosePopup(game_, "LevelPopup(Clone)");
            seconds(kPopupGone);
        }
    }

    void adAndStore() {
        // A rewarded video on the local ad network, then the popup of the reward it paid.
        if (!until([&] { return game_.ads().isVideoAdAvailable(); }, 15)) {
            problem("no rewarded video loaded");
        } else {
            // Set before the video is shown, because the reward follows when it ends, without
            // another call from here.
            game_.configure().currentReward = AD_REWARD::MAP_COINS;
            game_.ads().ShowRewardedVideoButtonClicked();
            seconds(1.2);
            shot("ad_rewarded_video");
            if (until([&] { return popup("RewardedPopup"); }, 30)) {
                seconds(kPopupSettle);
                shot("map_reward_popup_coins");
                ClosePopup(game_, "RewardedPopup(Clone)");
                seconds(kPopupGone);
            } else {
                problem("the reward popup did not follow the video");
            }
        }
        // The store's own sheet, over the coin shop.
        if (!OpenPopup(game_, "ShopPopupMap")) return (void)problem("the coin shop did not open");
        seconds(kPopupSettle);
        if (tap("Canvas/PopUps/ShopPopupMap(Clone)/Pack3/Buy") && until([&] { return find("StoreSheet/Sheet") != nullptr; }, 5)) {
            seconds(0.6);
            shot("store_sheet");
            tap("StoreSheet/Sheet/Cancel");
            seconds(0.6);
        } else {
            problem("the store sheet did not open");
        }
        ClosePopup(game_, "ShopPopupMap(Clone)");
        seconds(kPopupGone);
    }

    bool toBoard() {
        loadShowcaseLevel();
        game_.configure().showHint = false;  // no hint shakes in the pictures
        PerformTransition(game_, "Play");
        if (!reached("Play")) return false;
        seconds(0.9);
        shot("play_target_popup");
        Board* board = game_.board();
        if (!board) return problem("the play scene has no board");
        // Waits until a swap would be accepted, so the board is at rest in the picture and in its
        // greyscale copy.
        if (!until([&] { return board->state == GAME_STATE::WAITING_USER_SWAP && !board->lockSwap; }, 15))
            return problem("the board did not become ready");
        seconds(0.5);
        const fs::path board1 = shot("play_board");
        if (!board1.empty()) greyscaleCopy(board1, "play_board_greyscale");
        // With the colour-blind symbols, then back to the player's setting.
        const bool was = game_.settings().getInt(keys::colorblind_on, 0) == 1;
        // The old setting has to be read before this call, otherwise the restore below could put
        // back the tour's own value.
        SetColourBlindSymbols(game_, true);
        seconds(kHeadlessFrame);
        shot("play_board_colour_blind");
        SetColourBlindSymbols(game_, was);
        return true;
    }

    // The board's effects, caught a quarter of a second in (each removes itself afterwards).
    void effectShots() {
        std::vector<std::string> bursts;
        for (int c = 1; c <= 6; ++c) bursts.push_back(ResourceCatalogue::CookieExplosion(c));
        for (int c = 1; c <= 6; ++c) bursts.push_back(ResourceCatalogue::BreakerExplosion(c));
        for (const std::string& p : {ResourceCatalogue::MarshmallowExplosion(), ResourceCatalogue::ChocolateExplosion(),
                                     ResourceCatalogue::RainbowExplosion(), ResourceCatalogue::RingExplosion(),
                                     ResourceCatalogue::StarExplode(), ResourceCatalogue::BoosterActive()})
            bursts.push_back(p);
        // The eighteen effects fill a grid of six columns and three rows: k = 7 goes to column 1,
        // row 1, at x = -1.92, y = 0.2. The row comes from integer division, so k / 6 must be
        // worked out before the cast to float.
        std::vector<ObjectRef> made;
        for (std::size_t k = 0; k < bursts.size(); ++k)
            made.emplace_back(spawn(bursts[k], {-3.2f + 1.28f * static_cast<float>(k % 6), 2.4f - 2.2f * static_cast<float>(k / 6), 0}));
        seconds(0.25);
        shot("play_effects_explosions");
        seconds(1.5);
        // References are kept because effects may remove themselves; get() then gives null and
        // nothing is destroyed twice.
        for (const ObjectRef& r : made)
            if (GameObject* o = r.get()) game_.world.destroy(*o);  // the booster glow stays until removed
        made.clear();
        for (int c = 1; c <= 6; ++c) {
            made.emplace_back(spawn(ResourceCatalogue::ColumnBreakerAnimation(c), {-3.6f + 0.96f * static_cast<float>(c - 1), -1.5f, 0}));
            made.emplace_back(spawn(ResourceCatalogue::ColRowBreaker(c), {-3.6f + 0.96f * static_cast<float>(c - 1), 1.5f, 0}));
        }
        made.emplace_back(spawn(ResourceCatalogue::BigColumnBreakerAnimation(3), {2.9f, -1.5f, 0}));
        seconds(0.2);
        shot("play_effects_beams");
        seconds(1.5);
        for (const ObjectRef& r : made)
            if (GameObject* o = r.get()) game_.world.destroy(*o);
        seconds(kHeadlessFrame);
    }
    // A missing effect is noted and gives an empty reference, so its place stays blank and the
    // others are still shown.
    ObjectRef spawn(const std::string& path, Vec3 at) {
        GameObject* o = game_.instantiate(path);
        if (!o) {
            problem("the effect " + path + " did not appear");
            return {};
        }
        o->localPosition = at;
        return ObjectRef(o);
    }

    void boardScreens() {
        effectShots();
        for (const std::string& name : boardPopupTemplates()) popupShot(name, "play_popup_" + name);
        for (std::string_view overlay : ResourceCatalogue::helpStepNames())
            if (!isMapOverlay(overlay)) overlayShot(overlay);
    }

    // The showcase board, whatever level files the game carries: all six colours, breakers,
    // blockers, waffles, cages and a collectible.
    void loadShowcaseLevel() {
        // The flag is set before the file is read, so a missing one is reported once though this
        // runs several times. The text has to be in the store before the loader below is asked for
        // that level number.
        if (!showcasePut_) {
            showcasePut_ = true;
            if (auto text = game_.resources.text("config/ScreenshotLevel"))
                game_.resources.store().put(ResourceKind::Text, "Levels/" + std::to_string(kShowcaseLevel), *text);
            else
                problem("no showcase level (assets/config/ScreenshotLevel.json)");
        }
        game_.levelLoader().level = kShowcaseLevel;
        // The load is repeated on every call, even when the text is already in place, so the level
        // popup and the play scene start from a freshly loaded level.
        game_.levelLoader().LoadLevel(false);
    }

    // Copies both lists, so the result outlives the Tour, which is a temporary in
    // takeScreenshotTour.
    ScreenshotTour done() { return {written_, problems_}; }

    GameHost& host_;
    Game& game_;
    fs::path folder_;
    int index_ = 0;
    bool showcasePut_ = false;
    std::vector<fs::path> written_;
    std::vector<std::string> problems_;
};

}  // namespace

ScreenshotTour takeScreenshotTour(GameHost& host, const std::filesystem::path& folder) {
    return Tour(host, folder).run();
}

}  // namespace cc::app
