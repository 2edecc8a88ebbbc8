#include "ads/AdNetworkIds.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "game/Game.h"

namespace cc {

bool AdNetworkIds::wellFormed(const std::string& id) {
    static constexpr std::string_view prefix = "ca-app-pub-";
    if (id.size() != 38 || id.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i < prefix.size()) continue;
        // The prefix fills 0 to 10 and sixteen digits fill 11 to 26, so the separator sits at 27
        // and ten digits follow at 28 to 37.
        if (i == 27) {
            if (id[i] != '/' && id[i] != '~') return false;
        } else if (!std::isdigit(static_cast<unsigned char>(id[i]))) {
            return false;
        }
    }
    return true;
}

AdNetworkIds AdNetworkIds::load(Game& game) {
    AdNetworkIds ids;
    // Optional: a build without the file simply has no such settings (and no log line about it).
    if (!game.resources.exists(ResourceKind::Text, "config/Ads")) return ids;
    const auto text = game.resources.text("config/Ads");
    if (!text) return ids;
    // Parsed once for all the games of a store that remembers its files (the playtest bot makes a
    // game per playout); each game still reads the ids and logs their faults.
    const auto parsed = game.resources.store().derived<nlohmann::json>("AdNetworkIds.json:config/Ads", [&] {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
    });
    const nlohmann::json& doc = *parsed;
    if (doc.is_discarded() || !doc.is_object()) {
        game.log().write("config/Ads is not a JSON object; the ad units have no ids");
        return ids;
    }
    auto read = [&](const char* key, std::string& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_string()) return;
        out = it->get<std::string>();
        if (!out.empty() && !wellFormed(out)) game.log().write(std::string("config/Ads: \"") + key + "\" is not an ad network id");
    };
    read("appId", ids.appId);
    read("interstitialUnitId", ids.interstitialUnitId);
    read("rewardedUnitId", ids.rewardedUnitId);
    read("bannerUnitId", ids.bannerUnitId);
    return ids;
}

}  // namespace cc
