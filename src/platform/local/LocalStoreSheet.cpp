/*
 * Shows the sheet for one purchase and ends it: start fills in the texts, slides the sheet up and
 * may start the timed answer. The buttons, the timer and onDestroy all check answered_, so only
 * the first of them reports. The owner must set onAnswer before that, or the answer goes unheard.
 */
#include "platform/local/LocalStoreSheet.h"

#include "engine/Engine.h"

namespace cc {

void LocalStoreSheet::start() {
    setText("Sheet/Store", setup_.storeName);
    setText("Sheet/Product/Title", setup_.title);
    setText("Sheet/Product/Price", setup_.price);
    setText("Sheet/Buy/Text", "Buy  " + setup_.price);
    // Slides up from below the screen, as a store's own sheet does.
    if (GameObject* sheet = gameObject().find("Sheet")) {
        // The template's own position is the target: a rest at y 40 begins at y -860 and slides up
        // 900 units.
        const Vec3 rest = sheet->localPosition;
        sheet->localPosition = rest + Vec3{0, -900, 0};
        engine().tweens.moveTo(*sheet, rest, kSlideSeconds).local().ease(Ease::OutCubic);
    }
    if (setup_.autoAnswerSeconds >= 0) engine().tasks.start(objectId(), "LocalStoreSheet.autoAnswer", AutoAnswer());
}

Task LocalStoreSheet::AutoAnswer() {
    co_await Seconds(setup_.autoAnswerSeconds);
    answer(setup_.autoAnswerConfirms);
}

bool LocalStoreSheet::onAction(std::string_view action, GameObject&) {
    if (action == kBuyAction) {
        answer(true);
        return true;
    }
    if (action == kCancelAction) {
        answer(false);
        return true;
    }
    return false;
}

void LocalStoreSheet::answer(bool confirmed) {
    if (answered_) return;
    // Set before onAnswer and destroy run, so the onDestroy that follows does not report a cancel
    // on top.
    answered_ = true;
    if (onAnswer) onAnswer(confirmed);
    engine().world.destroy(gameObject());
}

void LocalStoreSheet::onDestroy() {
    // Taken away by something else (the game shutting down): the player did not buy.
    if (answered_) return;
    answered_ = true;
    if (onAnswer) onAnswer(false);
}

void LocalStoreSheet::setText(std::string_view path, const std::string& text) {
    if (GameObject* o = gameObject().find(path); o && o->text) o->text->text = text;
}

}  // namespace cc
