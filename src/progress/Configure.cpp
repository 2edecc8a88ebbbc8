/*
 * Fills the settings record from a JSON file and prepares values needed on the first frame.
 * loadDesignerValues fetches the parsed document, then a Loader takes one key at a time and
 * assigns a field only after its kind and range pass, so a bad entry costs only that entry. A
 * second pass over the document reports unknown keys, and the run-time life count is then set from
 * the final maxLife. firstFrame works on the stored settings instead, seeding the free-turn time
 * and copying the purchase totals into otherData.
 */
#include "progress/Configure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc {

namespace {

using Json = nlohmann::json;

// Whether a number of the file can be held by T: in range (a fraction for an integer field is
// cut off, as ever); a value past the range would not convert to anything meaningful.
template <class T>
bool fits(const Json& v) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        // Unsigned is tested first because is_number_integer is true for unsigned values too:
        // 18446744073709551615 read as int64 would become -1 and pass. For an int field,
        // 3000000000 is compared with 2147483647 and refused.
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
        if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            return i >= static_cast<std::int64_t>(Limits::min()) && i <= static_cast<std::int64_t>(Limits::max());
        }
        const double d = v.get<double>();
        // The bounds are one wider and exclusive because the fraction is cut off afterwards: for
        // int, 2147483647.5 passes and becomes 2147483647, while 2147483648.0 is refused.
        return std::isfinite(d) && d > static_cast<double>(Limits::min()) - 1 && d < static_cast<double>(Limits::max()) + 1;
    } else {
        const double d = v.get<double>();
        // 1e39 is a finite double but above the float maximum of about 3.4e38, so a float field
        // refuses it.
        return std::isfinite(d) && std::fabs(d) <= static_cast<double>(Limits::max());
    }
}

// Holds only references, so it must not outlive the game or the parsed document. Its readers share
// one rule: an absent key returns silently, a wrong one is logged, and in both cases the target
// keeps its value.
struct Loader {
    Game& game;
    const Json& doc;

    void wrong(const std::string& key, const char* kind) {
        game.log().write("Configure: \"" + key + "\" should be " + kind + "; keeping the built-in value");
    }
    template <class T>
    void number(const char* key, T& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        // The kind test must precede fits, whose get call would throw on a text. An int field
        // given 12.7 ends up as 12.
        if (!it->is_number()) return wrong(key, "a number");
        if (!fits<T>(*it)) return wrong(key, "a number its field can hold");
        out = it->get<T>();
    }
    void flag(const char* key, bool& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_boolean()) return wrong(key, "true or false");
        out = it->get<bool>();
    }
    void text(const char* key, std::string& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_string()) return wrong(key, "a text");
        out = it->get<std::string>();
    }
    template <class T, std::size_t N>
    void numbers(const char* key, std::array<T, N>& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        // Size and entries are all checked before the first write, so one bad price leaves the
        // whole array as it was.
        if (!it->is_array() || it->size() != N) return wrong(key, "a list of five numbers");
        for (const auto& v : *it)
            if (!v.is_number() || !fits<T>(v)) return wrong(key, "a list of five numbers");
        for (std::size_t i = 0; i < N; ++i) out[i] = (*it)[i].get<T>();
    }
    void texts(const char* key, std::vector<std::string>& out) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_array()) return wrong(key, "a list of texts");
        // Collected aside and moved in at the end, so a wrong entry in the middle cannot leave a
        // half-replaced list. Any length is accepted, and an empty list empties the field.
        std::vector<std::string> v;
        for (const auto& e : *it) {
            if (!e.is_string()) return wrong(key, "a list of texts");
            v.push_back(e.get<std::string>());
        }
        out = std::move(v);
    }
};

}  // namespace

// Returns true even when single entries were refused; false means no text or no JSON object, and
// then no field, life included, has been touched. Keys the file leaves out keep the field's
// current value, so a second call does not restore built-in values.
bool Configure::loadDesignerValues(Game& game) {
    const auto text = game.resources.text("config/Configure");
    if (!text) return false;
    // Parsed once for all the games of a store that remembers its files (the playtest bot makes
    // a game per playout); the values are still taken, and their faults logged, by each game.
    const auto parsed = game.resources.store().derived<Json>("Configure.json:config/Configure", [&] {
        // With exceptions turned off, malformed text gives a discarded value instead of throwing,
        // and the check below catches it.
        return std::make_shared<const Json>(Json::parse(*text, nullptr, false));
    });
    const Json& doc = *parsed;
    if (doc.is_discarded() || !doc.is_object()) {
        game.log().write("Configure: config/Configure is not a JSON object; using the built-in values");
        return false;
    }
    Loader l{game, doc};
    l.number("swapTime", swapTime);
    l.number("destroyTime", destroyTime);
    l.number("dropTime", dropTime);
    l.number("changingTime", changingTime);
    l.number("hintDelay", hintDelay);
    l.number("scoreItem", scoreItem);
    l.number("finishedScoreItem", finishedScoreItem);
    l.number("bonus1Star", bonus1Star);
    l.number("bonus2Star", bonus2Star);
    l.number("bonus3Star", bonus3Star);
    l.number("package1Amount", package1Amount);
    l.number("package2Amount", package2Amount);
    l.number("beginFiveMovesLevel", beginFiveMovesLevel);
    l.number("beginRainbowLevel", beginRainbowLevel);
    l.number("beginBombBreakerLevel", beginBombBreakerLevel);
    l.number("beginFiveMovesCost1", beginFiveMovesCost1);
    l.number("beginFiveMovesCost2", beginFiveMovesCost2);
    l.number("beginRainbowCost1", beginRainbowCost1);
    l.number("beginRainbowCost2", beginRainbowCost2);
    l.number("beginBombBreakerCost1", beginBombBreakerCost1);
    l.number("beginBombBreakerCost2", beginBombBreakerCost2);
    l.number("keepPlayingCost", keepPlayingCost);
    l.number("skipLevelCost", skipLevelCost);
    l.number("singleBreakerCost1", singleBreakerCost1);
    l.number("singleBreakerCost2", singleBreakerCost2);
    l.number("rowBreakerCost1", rowBreakerCost1);
    l.number("rowBreakerCost2", rowBreakerCost2);
    l.number("columnBreakerCost1", columnBreakerCost1);
    l.number("columnBreakerCost2", columnBreakerCost2);
    l.number("rainbowBreakerCost1", rainbowBreakerCost1);
    l.number("rainbowBreakerCost2", rainbowBreakerCost2);
    l.number("ovenBreakerCost1", ovenBreakerCost1);
    l.number("ovenBreakerCost2", ovenBreakerCost2);
    l.number("plusMoves", plusMoves);
    l.flag("showHint", showHint);
    l.numbers("productPrice", productPrice);
    l.number("productNoAdsPrice", productNoAdsPrice);
    l.numbers("productCoin", productCoin);
    l.texts("InAppIDs", InAppIDs);
    l.text("NoAdsID", NoAdsID);
    l.flag("checkSwap", checkSwap);
    l.flag("FBLeaderboard", FBLeaderboard);
    l.number("FBLoginCoin", FBLoginCoin);
    l.number("encouragingPopup", encouragingPopup);
    l.number("maxLife", maxLife);
    l.number("lifeRecoveryHour", lifeRecoveryHour);
    l.number("lifeRecoveryMinute", lifeRecoveryMinute);
    l.number("lifeRecoverySecond", lifeRecoverySecond);
    l.number("recoveryCostPerLife", recoveryCostPerLife);
    l.number("ratePerCount", ratePerCount);
    l.text("iOS_link", iOS_link);
    l.number("maxLevel", maxLevel);
    l.number("startPlayerCoin", startPlayerCoin);
    l.number("startOpenedLevel", startOpenedLevel);
    l.number("startBoosterStock", startBoosterStock);
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Has to be kept in step with the calls above: a key read there but missing here would be
        // loaded and still be logged as unknown.
        static constexpr std::string_view known[] = {
            "swapTime", "destroyTime", "dropTime", "changingTime", "hintDelay", "scoreItem",
            "finishedScoreItem", "bonus1Star", "bonus2Star", "bonus3Star", "package1Amount",
            "package2Amount", "beginFiveMovesLevel", "beginRainbowLevel", "beginBombBreakerLevel",
            "beginFiveMovesCost1", "beginFiveMovesCost2", "beginRainbowCost1", "beginRainbowCost2",
            "beginBombBreakerCost1", "beginBombBreakerCost2", "keepPlayingCost", "skipLevelCost",
            "singleBreakerCost1", "singleBreakerCost2", "rowBreakerCost1", "rowBreakerCost2",
            "columnBreakerCost1", "columnBreakerCost2", "rainbowBreakerCost1", "rainbowBreakerCost2",
            "ovenBreakerCost1", "ovenBreakerCost2", "plusMoves", "showHint", "productPrice",
            "productNoAdsPrice", "productCoin", "InAppIDs", "NoAdsID", "checkSwap", "FBLeaderboard",
            "FBLoginCoin", "encouragingPopup", "maxLife", "lifeRecoveryHour", "lifeRecoveryMinute",
            "lifeRecoverySecond", "recoveryCostPerLife", "ratePerCount", "iOS_link", "maxLevel",
            "startPlayerCoin", "startOpenedLevel", "startBoosterStock"};
        const std::string& k = it.key();
        if (!k.empty() && k[0] == '_') continue;  // notes for the designer
        if (std::find(std::begin(known), std::end(known), k) == std::end(known))
            game.log().write("Configure: unknown key \"" + k + "\" ignored");
    }
    // What the rules rely on: at least one life, positive times.
    if (maxLife < 1) maxLife = 1;
    // Has to follow the clamp: a file with maxLife 0 gives 1 for both. Loading again refills the
    // lives.
    life = maxLife;
    return true;
}

void Configure::firstFrame(Game& game) {
    otherData.clear();
    SettingsStore& s = game.settings();
    const std::string last = s.getString(keys::LastFreeTurnTimeTicks, "");
    // A missing key and an empty text both count as no free turn taken yet; a stored time is left
    // alone, so later starts do not move it.
    if (!s.hasKey(keys::LastFreeTurnTimeTicks) || last.empty()) {
        // A week ago: a first run finds the free spin ready.
        s.setString(keys::LastFreeTurnTimeTicks, ticks::toText(game.calendar().nowTicks() - 7 * ticks::kPerDay));
    }
    // Absent keys give an int 0 here and a float 0 below, which fixes the variant type each entry
    // holds.
    otherData["InApp_PurchaseCount"] = s.getInt(keys::InApp_PurchaseCount, 0);
    otherData["InApp_PurchaseValue"] = s.getFloat(keys::InApp_PurchaseValue, 0.0f);
}

}  // namespace cc
