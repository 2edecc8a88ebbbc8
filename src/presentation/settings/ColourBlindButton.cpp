/*
 * Keeps a stored on/off setting, a button picture and the board's symbols in step, with one setter
 * for storage and board and one picture swap per flip.
 */
#include "presentation/settings/ColourBlindButton.h"

#include "board/Board.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/SwitchButtons.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

void SetColourBlindSymbols(Game& game, bool on) {
    game.settings().setInt(keys::colorblind_on, on ? 1 : 0);
    if (Board* board = game.board()) board->views().setColourSymbols(on);
}

void ColourBlindButton::create() {
    m_spriteSwapper = gameObject().get<SpriteSwapper>();
    if (!m_spriteSwapper) game().log().write("Switch " + gameObject().name() + " has no SpriteSwapper before it");
    m_on = game().settings().getInt(keys::colorblind_on, 0) == 1;
    // The picture is taken to start as the enabled one, so a single swap shows "off"; a missing
    // key reads as 0 and lands here too.
    if (!m_on && m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

void ColourBlindButton::Toggle() {
    m_on = !m_on;
    SetColourBlindSymbols(game(), m_on);
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

bool ColourBlindButton::onAction(std::string_view action, GameObject&) {
    if (action != "Toggle") return false;
    Toggle();
    // Played here and not in Toggle, so a direct call to Toggle is silent.
    game().audioManager().ButtonClickAudio();
    return true;
}

}  // namespace cc
