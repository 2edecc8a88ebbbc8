/*
 * Keeps a switch's stored setting, output volume and picture in step: create reads the setting and
 * picks the picture, and a Toggle action flips all three, then plays the click. The SpriteSwapper
 * has to be on the object before its switch is created, because create looks it up once and keeps
 * the pointer.
 */
#include "presentation/audio/SwitchButtons.h"

#include "presentation/audio/AudioManager.h"
#include "presentation/audio/BackgroundMusic.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

void SpriteSwapper::SwapSprite() {
    m_swapped = !m_swapped;
    if (Sprite* s = image()) s->image = m_swapped ? disabledSprite : enabledSprite;
}

namespace {
// Gives null after logging when there is none; callers test for it, so a switch without pictures
// still changes its setting.
SpriteSwapper* swapperOf(GameObject& o, Game& game) {
    auto* s = o.get<SpriteSwapper>();
    if (!s) game.log().write("Switch " + o.name() + " has no SpriteSwapper before it");
    return s;
}
}  // namespace

void SoundButton::create() {
    m_spriteSwapper = swapperOf(gameObject(), game());
    m_on = game().settings().getInt(keys::sound_on, 0) == 1;
    // A swapper starts on the enabled picture, so a single swap shows the disabled one.
    if (!m_on && m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

void SoundButton::Toggle() {
    // m_on still holds the old state here, so on gives 0 and off gives 1; flipping it first would
    // invert the volume.
    game().audio().setMasterVolume(m_on ? 0.0f : 1.0f);
    m_on = !m_on;
    game().settings().setInt(keys::sound_on, m_on ? 1 : 0);
}

void SoundButton::ToggleSprite() {
    m_on = !m_on;
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

bool SoundButton::onAction(std::string_view action, GameObject&) {
    if (action != "Toggle") return false;
    Toggle();
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
    game().audioManager().ButtonClickAudio();  // heard only when the switch is now on
    return true;
}

void MusicButton::create() {
    m_spriteSwapper = swapperOf(gameObject(), game());
    m_on = game().settings().getInt(keys::music_on, 0) == 1;
    if (!m_on && m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

void MusicButton::Toggle() {
    m_on = !m_on;
    BackgroundMusic* music = nullptr;
    // Without a music object the setting is still stored, and BackgroundMusic::begin reads it
    // later.
    if (GameObject* o = game().world.find("BackgroundMusic")) music = o->get<BackgroundMusic>();
    game().settings().setInt(keys::music_on, m_on ? 1 : 0);
    // m_on is already the new state: on gives 1, lowered to 0.6, and off stays 0.
    if (music) music->m_audioSource.setVolume(game(), BackgroundMusic::lowered(m_on ? 1.0f : 0.0f));
}

void MusicButton::ToggleSprite() {
    m_on = !m_on;
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

bool MusicButton::onAction(std::string_view action, GameObject&) {
    if (action != "Toggle") return false;
    Toggle();
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
    game().audioManager().ButtonClickAudio();
    return true;
}

}  // namespace cc
