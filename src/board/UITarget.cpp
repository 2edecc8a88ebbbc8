/*
 * Fills the target panel from the loaded level and then counts each slot down as copies land.
 * start() finds the slots, hides the unused ones, sets pictures and numbers, and spreads the
 * visible slots around the panel's centre. After that UpdateTargetAmount works on the Amount text
 * itself, which is the panel's only store of the remaining number, so start() has to run first.
 */
#include "board/UITarget.h"

#include <charconv>

#include "board/LevelLoader.h"
#include "progress/ResourceCatalogue.h"

namespace cc {

// Colours are checked here, 1 to 6 for cookies and 1 to 20 for collectibles; a number outside its
// range gives an empty path, as do NONE and SCORE.
std::string targetLookPath(TARGET_TYPE type, int color) {
    using RC = ResourceCatalogue;
    switch (type) {
        case TARGET_TYPE::COOKIE: return color >= 1 && color <= 6 ? RC::Cookie(color) : std::string();
        case TARGET_TYPE::MARSHMALLOW: return RC::Marshmallow();
        case TARGET_TYPE::WAFFLE: return RC::Waffle1();
        case TARGET_TYPE::COLLECTIBLE: return color >= 1 && color <= 20 ? RC::Collectible(color) : std::string();
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return RC::ColumnRowBreaker();
        case TARGET_TYPE::BOMB_BREAKER: return RC::GenericBombBreaker();
        case TARGET_TYPE::X_BREAKER: return RC::GenericXBreaker();
        case TARGET_TYPE::CAGE: return RC::Cage1();
        case TARGET_TYPE::RAINBOW: return RC::CookieRainbow();
        case TARGET_TYPE::GINGERBREAD: return RC::GingerbreadGeneric();
        case TARGET_TYPE::CHOCOLATE: return RC::Chocolate(1);
        case TARGET_TYPE::ROCK_CANDY: return RC::RockCandyGeneric();
        default: return {};
    }
}

namespace {
// Relies on the enum's numbering: COOKIE (2) to ROCK_CANDY (13) are shown, while NONE and SCORE
// are not.
bool shownType(TARGET_TYPE t) { return static_cast<int>(t) >= 2 && static_cast<int>(t) <= 13; }
}  // namespace

void UITarget::start() {
    // A second run would write the level's full amounts over numbers already counted down.
    if (started_) return;
    started_ = true;
    const LevelLoader& level = game().levelLoader();
    GameObject& panel = gameObject();
    // Starts at four and drops by one for each slot that is missing or unused, so it is final only
    // after this loop. That is why the slots are placed in a second pass.
    targetCount = 4;
    std::array<GameObject*, 4> shown{};
    for (int k = 1; k <= 4; ++k) {
        const auto s = static_cast<std::size_t>(k - 1);
        GameObject* slot = panel.find("Target" + std::to_string(k));
        target[s] = slot;
        if (!slot) {
            --targetCount;
            continue;
        }
        GameObject* icon = slot->find("Icon");
        GameObject* amount = slot->find("Amount");
        GameObject* tick = slot->find("Tick");
        targetAmount[s] = amount;
        targetTick[s] = tick;
        const TARGET_TYPE type = level.targetType(k);
        if (!shownType(type)) {
            slot->setActive(false);  // the slot, which is the image's parent
            --targetCount;
            continue;
        }
        slot->setActive(true);
        shown[s] = slot;
        if (tick) tick->setActive(false);
        if (amount) {
            amount->setActive(true);
            if (amount->text) amount->text->text = std::to_string(level.targetAmount(k));
        }
        if (icon) {
            icon->setActive(true);
            // The picture of the kind's piece template, drawn at the icon's size.
            if (auto t = engine().resources.getTemplate(targetLookPath(type, level.targetColor(k))); t && t->root.sprite) {
                // Drawn at the icon's size; an icon without a picture of its own takes the piece's
                // size, from world units to pixels.
                const float ppu = engine().camera.pixelsPerUnit();
                // The size must be taken before the template's sprite is copied over the icon's,
                // because that copy replaces the size as well.
                const Vec2 size = icon->sprite ? icon->sprite->size : t->root.sprite->size * ppu;
                Sprite& sprite = icon->sprite ? *icon->sprite : icon->addSprite();
                sprite = *t->root.sprite;
                sprite.size = size;
            }
            const float scale = type == TARGET_TYPE::WAFFLE || type == TARGET_TYPE::CAGE ? 0.75f : 1.0f;
            icon->localScale = {scale, scale, 1};
        }
    }
    // The shown slots sit side by side, centred on the panel (as a layout group would put them).
    int index = 0;
    for (GameObject* slot : shown) {
        if (!slot) continue;
        // Three slots land at x = -120, 0 and 120 with the default spacing, two at -60 and 60. The
        // index counts visible slots only, so a hidden one leaves no gap.
        slot->localPosition.x = (static_cast<float>(index) - static_cast<float>(targetCount - 1) / 2) * spacing;
        ++index;
        if (GameObject* icon = slot->find("Icon"))
            if (auto* image = icon->get<TargetImage>()) image->Arrange(targetCount);
    }
}

GameObject* UITarget::slot(int k) const {
    return k >= 1 && k <= 4 ? target[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

void UITarget::UpdateTargetAmount(int k) {
    if (k < 1 || k > 4) return;
    const auto s = static_cast<std::size_t>(k - 1);
    GameObject* amount = targetAmount[s].get();
    if (!amount || !amount->text) return;
    std::string& text = amount->text->text;
    int shown = 0;
    // Text that does not begin with a number leaves shown at 0, so the slot then counts as met.
    std::from_chars(text.data(), text.data() + text.size(), shown);
    --shown;
    text = std::to_string(shown);
    // With "1" on show, the next copy makes it 0, hides the number and shows the tick. Later
    // copies take the hidden number below zero and change nothing visible.
    if (shown <= 0) {
        amount->setActive(false);
        if (GameObject* tick = targetTick[s].get()) tick->setActive(true);
    }
}

void TargetImage::Arrange(int targetCount) {
    // The shift in x is relative to the current position, so a repeated call would move the
    // picture another 15 px; the flag prevents that. A panel with three or four slots leaves the
    // picture alone.
    if (arranged_ || targetCount > 2) return;
    arranged_ = true;
    GameObject& image = gameObject();
    image.localPosition = {image.localPosition.x - 15, -14, image.localPosition.z};
}

}  // namespace cc
