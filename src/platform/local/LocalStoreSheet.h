#pragma once
// The purchase sheet the local store shows over the game, as a phone's store slides its own up
// from the bottom of the screen: the store's name, the product's title and localized price, a
// buy button and a cancel button. It covers the whole canvas and swallows touches. Answering
// (or the sheet being taken away) calls `onAnswer` once: true for buy, false for cancel.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Task.h"

namespace cc {

class LocalStoreSheet : public Component {
public:
    struct Setup {
        std::string storeName;
        std::string title;
        std::string price;
        double autoAnswerSeconds = -1;  // answers by itself after this long; < 0 waits for the player
        bool autoAnswerConfirms = true;
    };

    explicit LocalStoreSheet(Setup setup) : setup_(std::move(setup)) {}

    std::function<void(bool confirmed)> onAnswer;

    void start() override;
    bool onAction(std::string_view action, GameObject& source) override;
    void onDestroy() override;

    // Answers as the buttons do.
    void answer(bool confirmed);

    // Names inside the sheet template.
    static constexpr std::string_view kBuyAction = "StoreBuy";
    static constexpr std::string_view kCancelAction = "StoreCancel";
    static constexpr double kSlideSeconds = 0.25;

private:
    Task AutoAnswer();
    void setText(std::string_view path, const std::string& text);

    Setup setup_;
    bool answered_ = false;
};

}  // namespace cc
