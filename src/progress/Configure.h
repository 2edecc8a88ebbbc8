#pragma once
// Configure: the game's one settings record. It holds the designer's tuning values (read from
// assets/config/Configure.json), the run-time state several scenes share (lives, chosen start
// boosters, the popup stack, the reward being watched), the names of stored values, the
// counters that live as long as the process, and the resource catalogue. The Game owns one; it
// survives scene changes.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ads/AdReward.h"
#include "engine/GameObject.h"
#include "progress/ResourceCatalogue.h"

namespace cc {

class Game;
class Task;

class Configure : public ResourceCatalogue {
public:
    // --- designer values ---
    float swapTime = 0.2f;
    float destroyTime = 0.2f;
    float dropTime = 0.08f;  // fall time per cell height (not the board's cascade counter)
    float changingTime = 0.3f;
    float hintDelay = 6.0f;
    int scoreItem = 10;
    int finishedScoreItem = 30;
    int bonus1Star = 10, bonus2Star = 20, bonus3Star = 30;
    int package1Amount = 3, package2Amount = 8;
    int beginFiveMovesLevel = 10, beginRainbowLevel = 20, beginBombBreakerLevel = 23;
    int beginFiveMovesCost1 = 100, beginFiveMovesCost2 = 240;
    int beginRainbowCost1 = 120, beginRainbowCost2 = 290;
    int beginBombBreakerCost1 = 120, beginBombBreakerCost2 = 290;
    int keepPlayingCost = 90;
    int skipLevelCost = 250;
    int singleBreakerCost1 = 120, singleBreakerCost2 = 290;
    int rowBreakerCost1 = 100, rowBreakerCost2 = 240;
    int columnBreakerCost1 = 100, columnBreakerCost2 = 240;
    int rainbowBreakerCost1 = 150, rainbowBreakerCost2 = 360;
    int ovenBreakerCost1 = 80, ovenBreakerCost2 = 190;
    int plusMoves = 5;
    bool showHint = true;
    std::array<float, 5> productPrice{0.99f, 2.99f, 4.99f, 9.99f, 19.99f};  // product1Price ... product5Price
    float productNoAdsPrice = 2.99f;
    std::array<int, 5> productCoin{100, 350, 650, 1500, 3500};  // product1Coin ... product5Coin
    std::vector<std::string> InAppIDs{"com.cookiecascade.coins100", "com.cookiecascade.coins350",
                                      "com.cookiecascade.coins650", "com.cookiecascade.coins1500",
                                      "com.cookiecascade.coins3500"};
    std::string NoAdsID = "com.cookiecascade.noads";
    bool checkSwap = true;
    bool FBLeaderboard = true;
    int FBLoginCoin = 100;
    int encouragingPopup = 3;
    int maxLife = 5;
    int lifeRecoveryHour = 0, lifeRecoveryMinute = 30, lifeRecoverySecond = 0;
    int recoveryCostPerLife = 20;
    int ratePerCount = 5;
    std::string iOS_link;
    int maxLevel = 500;
    // Starting progress of a new player (written to the progress file on the very first start).
    int startPlayerCoin = 100;
    int startOpenedLevel = 1;
    int startBoosterStock = 2;

    // --- run-time state shared by the scenes ---
    int autoPopup = 0;  // level whose popup the map opens by itself; 0 none
    bool beginFiveMoves = false, beginRainbow = false, beginBombBreaker = false;
    bool touchIsSwallowed = false;
    int life = 5;
    float timer = 0;
    std::string exitDateTime;
    AD_REWARD currentReward = AD_REWARD::NONE;
    AD_REWARD rewardedPack = AD_REWARD::COINS;
    int rewardedVideoCount = 0;
    std::vector<ObjectRef> uiPopups;  // open popups, newest last
    int previousScore = 0;
    AD_TYPE adType = AD_TYPE::NONE;

    // --- values that live as long as the process (class-wide in the rules) ---
    int purchaseCoinCount = 0;
    float priceofPack = 0;
    int rateIncrementer = 0;
    int rateTemp = 0;
    int adsWinIncrementel = 0, adsFailIncrementel = 0;
    using OtherValue = std::variant<int, float, std::string>;
    std::map<std::string, OtherValue> otherData;

    // --- names of stored values (progress file, its members, and the lives keys) ---
    static constexpr std::string_view game_data = "cookie.dat";
    static constexpr std::string_view opened_level = "opened_level";
    static constexpr std::string_view level_statistics = "level_statistics";
    static constexpr std::string_view level_star = "level_star";
    static constexpr std::string_view level_score = "level_score";
    static constexpr std::string_view level_number = "level_number";
    static constexpr std::string_view player_coin = "player_coin";
    static constexpr std::string_view single_breaker = "single_breaker";
    static constexpr std::string_view row_breaker = "row_breaker";
    static constexpr std::string_view column_breaker = "column_breaker";
    static constexpr std::string_view rainbow_breaker = "rainbow_breaker";
    static constexpr std::string_view oven_breaker = "oven_breaker";
    static constexpr std::string_view begin_five_moves = "begin_five_moves";
    static constexpr std::string_view begin_rainbow = "begin_rainbow";
    static constexpr std::string_view begin_bomb_breaker = "begin_bomb_breaker";
    static constexpr std::string_view level_parseStatus = "level_parseStatus";
    static constexpr std::string_view total_level_score = "total_levels_score";
    static constexpr std::string_view exit_date_time = "string_exit_date_time";
    static constexpr std::string_view stringLife = "string_life";
    static constexpr std::string_view stringTimer = "string_timer";
    static constexpr std::string_view noAds = "no_ads";

    // Reads the designer values from the "config/Configure" resource; unknown keys and values of
    // the wrong kind are logged and the built-in value kept. Returns false when the file is missing.
    bool loadDesignerValues(Game& game);
    // The first-frame start-up steps: the free-spin clock and the purchase summary.
    void firstFrame(Game& game);
    // Seconds to regain one life, in single precision as the lives rules compute it.
    float oneLifeRecoveryTime() const {
        return static_cast<float>(lifeRecoveryHour) * 60 * 60 + static_cast<float>(lifeRecoveryMinute) * 60 +
               static_cast<float>(lifeRecoverySecond);
    }
};

}  // namespace cc
