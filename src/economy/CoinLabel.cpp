/*
 * Copies the saved coin balance into a text object, rewriting it only when the number differs or
 * the text is empty.
 */
#include "economy/CoinLabel.h"

#include "progress/GameData.h"

namespace cc {

void CoinLabel::refresh() {
    const int balance = game().gameData().GetPlayerCoin();
    GameObject* holder = textPath.empty() ? &gameObject() : gameObject().find(textPath);
    if (!holder || !holder->text) return;
    if (balance == shown_ && !holder->text->text.empty()) return;
    shown_ = balance;
    holder->text->text = std::to_string(balance);
}

}  // namespace cc
