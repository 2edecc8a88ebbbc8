/*
 * Ties each economy component's template name to a function that adds the component to an object
 * and copies the template's properties into its fields. Registering creates no component; that
 * happens when one of the functions is run for an object.
 */
#include "economy/EconomySetup.h"

#include "economy/CoinLabel.h"
#include "economy/DailyRewardsInterface.h"
#include "economy/FortuneWheelManager.h"
#include "economy/Package.h"
#include "economy/ShopManager.h"
#include "economy/UIBoosterPopup.h"
#include "game/Game.h"

namespace cc {

void registerEconomy(Game& game) {
    auto& types = game.componentTypes;
    types.add("ShopManager", [](GameObject& o, const Properties& p) { o.add<ShopManager>().board = p.flag("board"); });
    types.add("Package", [](GameObject& o, const Properties&) { o.add<Package>(); });
    types.add("CoinLabel", [](GameObject& o, const Properties& p) { o.add<CoinLabel>().textPath = p.text("text"); });
    types.add("UIBoosterPopup", [&game](GameObject& o, const Properties& p) {
        const int kind = p.integer("booster");
        // A number outside 1 to 8 is logged and stored as 0, and the popup is still added: 9
        // becomes 0, while 8 stays 8.
        if (kind < 1 || kind > 8) game.log().write("UIBoosterPopup: booster " + std::to_string(kind) + " is none of 1 to 8");
        o.add<UIBoosterPopup>().booster = static_cast<BOOSTER_TYPE>(kind >= 1 && kind <= 8 ? kind : 0);
    });
    types.add("DailyRewardsInterface", [](GameObject& o, const Properties& p) {
        auto& ui = o.add<DailyRewardsInterface>();
        // The field's own value is the fallback, so the default is written only in the class.
        ui.dailyRewardPrefab = p.text("dailyRewardPrefab", ui.dailyRewardPrefab);
    });
    types.add("DailyRewaedNext", [](GameObject& o, const Properties&) { o.add<DailyRewaedNext>(); });
    types.add("DailyRewardMarkers", [](GameObject& o, const Properties& p) {
        auto& m = o.add<DailyRewardMarkers>();
        m.still = p.text("still", m.still);
        m.shaking = p.text("shaking", m.shaking);
    });
    types.add("FortuneWheelManager", [](GameObject& o, const Properties& p) {
        auto& w = o.add<FortuneWheelManager>();
        // Negative numbers become 0, so a turn cannot have a negative price nor an award take
        // boosters away.
        w.SpinCost = std::max(0, p.integer("SpinCost", w.SpinCost));
        w.boosterRewardCount = std::max(0, p.integer("boosterRewardCount", w.boosterRewardCount));
        w.awardImage = p.texts("awardImage");
    });
    types.add("FreeSpinMarkers", [](GameObject& o, const Properties& p) {
        auto& m = o.add<FreeSpinMarkers>();
        m.still = p.text("still", m.still);
        m.shaking = p.text("shaking", m.shaking);
    });
}

}  // namespace cc
