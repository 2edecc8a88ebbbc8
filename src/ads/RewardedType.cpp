/*
 * Fills the reward popup from the game's Configure when the component starts; a child that is not
 * found, or has no text or sprite, is skipped.
 */
#include "ads/RewardedType.h"

#include "progress/Configure.h"

namespace cc {

void RewardedType::start() {
    const Configure& config = game().configure();
    if (GameObject* count = gameObject().findInChildren(countText); count && count->text)
        count->text->text = "+ " + std::to_string(config.rewardedVideoCount);
    if (GameObject* p = gameObject().findInChildren(picture); p && p->sprite)
        p->sprite->image = config.rewardedPack == AD_REWARD::LIFE ? lifeImage : coinsImage;
}

void RewardedType::registerType(Game& game) {
    game.componentTypes.add("RewardedType", [](GameObject& object, const Properties& p) {
        // Each member's current value is passed as the fallback, so a template without a property
        // keeps the class default.
        auto& c = object.add<RewardedType>();
        c.countText = p.text("countText", c.countText);
        c.picture = p.text("picture", c.picture);
        c.coinsImage = p.text("coinsImage", c.coinsImage);
        c.lifeImage = p.text("lifeImage", c.lifeImage);
    });
}

}  // namespace cc
