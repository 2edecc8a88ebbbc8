/*
 * Turns popup object names into decisions: how a popup appears, which screen name is reported, and
 * whether the map still counts as covered after a close. The opening rules and the board rule
 * compare the given name with fixed tables, while the map rule ignores which popup is closing and
 * asks the world which ones are present. Names must match exactly, including the "(Clone)" ending.
 */
#include "presentation/popups/PopupRules.h"

#include <algorithm>
#include <array>

#include "game/Game.h"
#include "presentation/ScreenReports.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"

namespace cc {

namespace {

// Builds the name from the level in play: level 12 with the suffix "Menu" gives "Level -12 Menu".
std::string levelScreen(Game& game, std::string_view suffix) {
    // No blank after "-": the names the analytics dashboards already group by.
    return "Level -" + std::to_string(levelBeingPlayed(game)) + " " + std::string(suffix);
}

template <std::size_t N>
bool anyPresent(Game& game, const std::array<std::string_view, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return popupPresent(game, n); });
}

constexpr std::string_view kLevelPanel = "Canvas_panel/Level_Panels";

}  // namespace

bool opensAtFullSize(std::string_view cloneName) {
    static constexpr std::array<std::string_view, 7> kFullSize{
        "TargetPopup(Clone)", "SucessPopup(Clone)",  "CompletedPopup(Clone)", "levelFaildAnimPopup(Clone)",
        "GreatPopup(Clone)",  "AmazingPopup(Clone)", "ExcellentPopup(Clone)"};
    return std::find(kFullSize.begin(), kFullSize.end(), cloneName) != kFullSize.end();
}

// Fixed names come from the table; the four popups tied to a level are tested after it, because
// their text needs the level number at run time.
std::optional<std::string> openedScreenName(Game& game, std::string_view cloneName) {
    struct Fixed {
        std::string_view popup, screen;
    };
    static constexpr std::array<Fixed, 10> kFixed{{
        {"PackagePopup(Clone)", "Booster Count Menu"},
        {"LifePopup(Clone)", "Life Menu"},
        {"LuckySpinPopup(Clone)", "Lucky Spin"},
        {"DailyRewardsPopup(Clone)", "Daily Reward"},
        {"BeginBooster2Popup(Clone)", "Booster Shop"},
        {"OvenBoosterPopup(Clone)", "In Game Booster Shop"},
        {"SettingsPopup(Clone)", "Pause Menu"},
        {"ShopPopupPlay(Clone)", "In Game Shop"},
        {"RatePopup(Clone)", "Rate Us Menu"},
        {"ShopPopupMap(Clone)", "Shop Menu"},
    }};
    for (const Fixed& f : kFixed)
        if (f.popup == cloneName) return std::string(f.screen);
    if (cloneName == "LevelPopup(Clone)") return levelScreen(game, "Menu");
    if (cloneName == "TargetPopup(Clone)") return levelScreen(game, "Playing");
    if (cloneName == "WinPopup(Clone)") return levelScreen(game, "Completed");
    if (cloneName == "LosePopup(Clone)") return levelScreen(game, "Failed");
    return std::nullopt;
}

// An object that exists but is inactive, or sits below an inactive parent, counts as absent.
bool popupPresent(Game& game, std::string_view name) {
    const GameObject* o = game.world.find(name);
    return o && o->activeInHierarchy();
}

// The first matching branch decides, so the order of the tests matters: a rewarded popup outranks
// the lucky wheel, the wheel outranks the level popup, and that outranks the life popup.
void applyMapCloseRules(Game& game) {
    bool& enabled = game.sceneFlow().popupEnabled;
    // The flag starts as false and is raised only where a branch finds the map still covered.
    enabled = false;
    const bool levelPanel = popupPresent(game, kLevelPanel);
    static constexpr std::array<std::string_view, 6> kRewardedCovers{
        "BeginBooster3Popup(Clone)", "BeginBooster2Popup(Clone)", "BeginBooster1Popup(Clone)",
        "LifePopup(Clone)",          "ShopPopupMap(Clone)",       "LuckySpinPopup(Clone)"};
    static constexpr std::array<std::string_view, 6> kLevelCovers{
        "RatePopup(Clone)", "BeginBooster3Popup(Clone)", "BeginBooster2Popup(Clone)",
        "BeginBooster1Popup(Clone)", "LifePopup(Clone)", "ShopPopupMap(Clone)"};
    // Stays empty where no screen is to be reported, as in the rewarded and wheel branches.
    std::optional<std::string> screen;
    if (popupPresent(game, "RewardedPopup(Clone)")) {
        enabled = anyPresent(game, kRewardedCovers);
    } else if (popupPresent(game, "LuckySpinPopup(Clone)")) {
        if (popupPresent(game, "ShopPopupMap(Clone)")) {
            enabled = true;
            // Coins bought in the shop show on the wheel at once; the wheel's logic listens.
            if (GameObject* wheel = game.world.find("LuckySpinPopup(Clone)")) wheel->sendAction("RefreshCoins");
        }
    } else if (popupPresent(game, "LevelPopup(Clone)")) {
        // Closing the life popup over the level popup finds both present, so the flag becomes true
        // and "Level -<n> Menu" is reported. With the level popup alone the flag stays false and
        // nothing is reported.
        enabled = levelPanel || anyPresent(game, kLevelCovers);
        if (enabled) screen = levelScreen(game, "Menu");
    } else if (popupPresent(game, "LifePopup(Clone)")) {
        enabled = levelPanel || popupPresent(game, "ShopPopupMap(Clone)");
        screen = "Life Menu";
    } else {
        screen = "Game Map";
    }
    static constexpr std::array<std::string_view, 6> kQuitCovers{
        "BeginBooster3Popup(Clone)", "BeginBooster2Popup(Clone)", "BeginBooster1Popup(Clone)",
        "LifePopup(Clone)",          "ShopPopupMap(Clone)",       "LevelPopup(Clone)"};
    // Runs after the chain and can only raise the flag, never lower it, so a quit popup with one
    // of these beside it keeps the map covered whatever branch was taken.
    if (popupPresent(game, "Canvas/PopUps/QuitPopup(Clone)") && (levelPanel || anyPresent(game, kQuitCovers)))
        enabled = true;
    if (screen) reportScreen(game, *screen);
}

// A name outside the table reports nothing.
void applyBoardCloseReport(Game& game, std::string_view cloneName) {
    static constexpr std::array<std::string_view, 7> kPlaying{
        "SettingsPopup(Clone)",       "OvenBoosterPopup(Clone)", "ShopPopupPlay(Clone)",
        "ColumnBoosterPopup(Clone)",  "RainbowBoosterPopup(Clone)", "RowBoosterPopup(Clone)",
        "SingleBoosterPopup(Clone)"};
    if (std::find(kPlaying.begin(), kPlaying.end(), cloneName) != kPlaying.end())
        reportScreen(game, levelScreen(game, "Playing"));
}

}  // namespace cc
