/*
 * Fills a dialog template from its setup and turns the first button tap into one answer. An action
 * from a button is matched by name and passed on as true or false; answering destroys the panel's
 * object and then calls the owner's callback.
 */
#include "platform/sdl/DialogPanel.h"

#include "engine/Engine.h"

namespace cc {

void DialogPanel::prepare() {
    // The second label alone decides the layout: empty shows the one-button row, otherwise the
    // two-button row.
    const bool two = !setup_.second.empty();
    if (GameObject* row = gameObject().find(kOneButtonRow)) row->setActive(!two);
    if (GameObject* row = gameObject().find(kTwoButtonRow)) row->setActive(two);
    setText("Panel/Title/Text", setup_.title);
    setText("Panel/Text", setup_.text);
    setText(std::string(kOneButtonRow) + "/Ok/Text", setup_.first.empty() ? "OK" : setup_.first);
    setText(std::string(kTwoButtonRow) + "/First/Text", setup_.first);
    setText(std::string(kTwoButtonRow) + "/Second/Text", setup_.second);
}

bool DialogPanel::onAction(std::string_view action, GameObject&) {
    if (action == kFirstAction) {
        answer(true);
        return true;
    }
    if (action == kSecondAction) {
        answer(false);
        return true;
    }
    return false;
}

void DialogPanel::answer(bool first) {
    // Later taps are ignored, so the callback runs at most once.
    if (answered_) return;
    answered_ = true;
    auto done = std::move(onAnswer);  // this component goes with its object
    engine().world.destroy(gameObject());
    if (done) done(first);
}

void DialogPanel::setText(std::string_view path, const std::string& text) {
    // A path missing from the template, or an object without text, is skipped silently.
    if (GameObject* o = gameObject().find(path); o && o->text) o->text->text = text;
}

}  // namespace cc
