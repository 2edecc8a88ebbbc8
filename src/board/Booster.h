#pragma once
// Booster: the bar of the five in-game boosters under the board ("CanvasUp/Booster"). It shows
// each booster's stock and lock, answers its buttons (a locked booster shows its unlock message in
// a cloud, one without stock opens its purchase popup, otherwise it is selected or, pressed again,
// cancelled), and spends the stock when the board has used the selected booster. The board
// chooses the target and runs the effect (BoardBoosters.cpp).
//
// Parts found below the bar: "<Name>/Icon", "<Name>/Count/Text", "<Name>/Lock" for Name in
// SingleBreaker, RowBreaker, ColumnBreaker, RainbowBreaker, OvenBreaker; the highlight
// "<Name>/Active" and the message "Cloud" (with "Cloud/Text") are made when the template has none.
// Button actions: "BoosterSingleBreaker" ... "BoosterOvenBreaker".

#include <array>
#include <string_view>

#include "board/BoosterType.h"
#include "economy/BoosterBarLink.h"
#include "game/Game.h"

namespace cc {

class Board;

class Booster : public GameComponent, public BoosterBarLink {
public:
    ObjectRef Cloud, Cloud_text;
    ObjectRef board;  // the board's root
    // By BOOSTER_TYPE 1 to 5 (entry 0 unused): the button, its lock, highlight and stock text.
    std::array<ObjectRef, 6> button, lock, active, amount;
    double Cloud_TimeRate = 2.0;  // seconds the unlock message stays
    double Cloud_NextRate = 0;    // the clock time it fades

    // The bar's parts and the board link; called when the bar is attached (buildBoard).
    void attach(Board& board);
    void start() override;
    bool onAction(std::string_view action, GameObject& source) override;

    void SingleBoosterClick() { press(BOOSTER_TYPE::SINGLE_BREAKER); }
    void RowBoosterClick() { press(BOOSTER_TYPE::ROW_BREAKER); }
    void ColumnBoosterClick() { press(BOOSTER_TYPE::COLUMN_BREAKER); }
    void RainbowBoosterClick() { press(BOOSTER_TYPE::RAINBOW_BREAKER); }
    void OvenBoosterClick() { press(BOOSTER_TYPE::OVEN_BREAKER); }
    void ShowPopup(BOOSTER_TYPE check);
    void ActiveBooster(BOOSTER_TYPE check);
    void CancelBooster(BOOSTER_TYPE check);
    void BoosterComplete();

    // BoosterBarLink
    void showStock(BOOSTER_TYPE booster, int stock) override;
    void ResetAllActivepowers() override;

    // The level from which a booster (1 to 5) is unlocked, and its template and object names.
    static int unlockLevel(BOOSTER_TYPE booster);
    static std::string_view slotName(BOOSTER_TYPE booster);
    static std::string_view popupName(BOOSTER_TYPE booster);
    bool unlocked(BOOSTER_TYPE booster) const;

private:
    void press(BOOSTER_TYPE booster);
    void showCloud(BOOSTER_TYPE booster);
    Board* boardOf() const;
};

// The bar of the current board, if the scene has one.
Booster* findBoosterBar(Game& game);
// Spends one of the selected booster's stock and reports it, without a bar (a bare board).
void spendBoosterStock(Game& game, BOOSTER_TYPE booster);

}  // namespace cc
