#include "ads/RewardedType.h"

#include "progress/Configure.h"

namespace cc {

void RewardedType::start() {
    const Configure& config = game().configure();
    if (GameObject* count = gameObject().findInChildren(countText); count && count->text)
        count->text->text = "+ " + std::to_string(config.rewardedVideoCount);
    const bool life = config.rewardedPack == AD_REWARD::LIFE;
    if (GameObject* picture = gameObject().findInChildren(lifePicture)) picture->setActive(life);
    if (GameObject* picture = gameObject().findInChildren(coinsPicture)) picture->setActive(!life);
}

void RewardedType::registerType(Game& game) {
    game.componentTypes.add("RewardedType", [](GameObject& object, const Properties& p) {
        auto& c = object.add<RewardedType>();
        c.countText = p.text("countText", c.countText);
        c.lifePicture = p.text("lifePicture", c.lifePicture);
        c.coinsPicture = p.text("coinsPicture", c.coinsPicture);
    });
}

}  // namespace cc
