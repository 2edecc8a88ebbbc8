/*
 * Runs an ad's countdown as an engine task and reports to its creator through three handlers.
 * prepare sets the first look, start launches Countdown, and the end of the countdown gives the
 * reward and permits closing. The close button, the automatic close and removal from outside share
 * the closed_ flag, so onClosed is called at most once.
 */
#include "platform/local/LocalAdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace cc {

void LocalAdPanel::prepare() {
    setActive("Card/Close", false);
    setActive("Card/Install", setup_.clickable);
    setText("Card/AdBadge/Label", setup_.rewarded ? "Rewarded ad" : "Ad");
    setText("Card/Caption", "");
}

void LocalAdPanel::start() { engine().tasks.start(objectId(), "LocalAdPanel.countdown", Countdown()); }

Task LocalAdPanel::Countdown() {
    // A negative length counts as 0, which skips the loop and goes straight to the reward and the
    // close button.
    double remaining = std::max(0.0, setup_.countdownSeconds);
    if (GameObject* ring = gameObject().find("Card/Timer/Ring"); ring && ring->sprite) {
        ring->sprite->fillAmount = 1;
        if (remaining > 0) engine().tweens.fillTo(*ring, 0, remaining);
    }
    // One look per whole second shown: the number steps 5, 4, 3, 2, 1.
    while (remaining > 0) {
        // The small subtraction absorbs rounding left by earlier steps: 4.0000000001 shows 4, not
        // 5.
        const double shown = std::ceil(remaining - 1e-9);
        setText("Card/Timer/Count", std::to_string(static_cast<int>(shown)));
        setText("Card/Caption", std::string(setup_.rewarded ? "Reward in " : "You can skip in ") +
                                    std::to_string(static_cast<int>(shown)) + " s");
        // The first step takes up any fraction: 2.5 shows 3 for 0.5 s, then 2 and 1 for a second
        // each.
        const double step = remaining - (shown - 1);
        co_await Seconds(step);
        remaining -= step;
    }
    setActive("Card/Timer", false);
    setText("Card/Caption", setup_.rewarded ? "Reward earned!" : "");
    // The reward goes out before closable_ is set, so close() cannot end a rewarded ad ahead of
    // it.
    if (setup_.rewarded && onEarned) onEarned();
    closable_ = true;
    setActive("Card/Close", true);
    if (setup_.autoCloseSeconds >= 0) {
        co_await Seconds(setup_.autoCloseSeconds);
        close();
    }
}

// Both known actions count as handled even when they have no effect, such as a close before the
// countdown has ended.
bool LocalAdPanel::onAction(std::string_view action, GameObject&) {
    if (action == kCloseAction) {
        close();
        return true;
    }
    if (action == kClickAction) {
        if (onClicked) onClicked();
        return true;
    }
    return false;
}

void LocalAdPanel::close() {
    if (!closable_ || closed_) return;
    // Set before the handler and destroy, because onDestroy tests it and would otherwise report
    // the close a second time.
    closed_ = true;
    if (onClosed) onClosed();
    engine().world.destroy(gameObject());
}

void LocalAdPanel::onDestroy() {
    // Taken away by something else (the game shutting down its scene tree): still a close.
    if (closed_) return;
    closed_ = true;
    if (onClosed) onClosed();
}

// A template without this object, or without text on it, is accepted and the call does nothing.
void LocalAdPanel::setText(std::string_view path, const std::string& text) {
    if (GameObject* o = gameObject().find(path); o && o->text) o->text->text = text;
}

void LocalAdPanel::setActive(std::string_view path, bool active) {
    if (GameObject* o = gameObject().find(path)) o->setActive(active);
}

}  // namespace cc
