// The one table of clip names to clip files (assets/Audio, made by tools/assets/make_sounds.sh).

#include <string_view>
#include <vector>

#include "presentation/audio/AudioManager.h"

namespace cc {

namespace {

// One row of the table: the AudioManager field to fill and the resource path it gets. A row names
// a field and not an object, so one constexpr table serves whichever AudioManager is passed in.
struct ClipFile {
    // Pointer to a data member; it reaches a string only when combined with an object, as
    // assignClips does.
    AudioClip AudioManager::*slot;
    // Views a string literal, which lives for the whole run.
    std::string_view path;
};

// Clips with a field of their own. assignClips and clipTablePaths both walk this array, so a new
// row is assigned and listed with no other change. A misspelled field does not compile, but a
// misspelled path does and shows only when the clip is looked up.
constexpr ClipFile kEffects[] = {
    {&AudioManager::swap, "Audio/Effects/swap"},
    {&AudioManager::swapBack, "Audio/Effects/swapBack"},
    {&AudioManager::cookieCrush, "Audio/Effects/cookieCrush"},
    {&AudioManager::bomb, "Audio/Effects/bomb"},
    {&AudioManager::bombExplode, "Audio/Effects/bombExplode"},
    {&AudioManager::colRowBreaker, "Audio/Effects/colRowBreaker"},
    {&AudioManager::colRowBreakerExplode, "Audio/Effects/colRowBreakerExplode"},
    {&AudioManager::rainbow, "Audio/Effects/rainbow"},
    {&AudioManager::rainbowExplode, "Audio/Effects/rainbowExplode"},
    {&AudioManager::drop, "Audio/Effects/drop"},
    {&AudioManager::waffleExplode, "Audio/Effects/waffleExplode"},
    {&AudioManager::cageExplode, "Audio/Effects/cageExplode"},
    {&AudioManager::marshmallowExplode, "Audio/Effects/marshmallowExplode"},
    {&AudioManager::chocolateExplode, "Audio/Effects/chocolateExplode"},
    {&AudioManager::rockCandyExplode, "Audio/Effects/rockCandyExplode"},
    {&AudioManager::collectTarget, "Audio/Effects/collectTarget"},
    {&AudioManager::gingerbread, "Audio/Effects/gingerbread"},
    {&AudioManager::gingerbreadExplode, "Audio/Effects/gingerbreadExplode"},
    {&AudioManager::collectibleExplode, "Audio/Effects/collectibleExplode"},
    {&AudioManager::buttonClick, "Audio/Effects/buttonClick"},
    {&AudioManager::coinPay, "Audio/Effects/coinPay"},
    {&AudioManager::coinAdd, "Audio/Effects/coinAdd"},
    {&AudioManager::UIPopupTarget, "Audio/Effects/UIPopupTarget"},
    {&AudioManager::UIPopupWin, "Audio/Effects/UIPopupWin"},
    {&AudioManager::UIPopupLose, "Audio/Effects/UIPopupLose"},
    {&AudioManager::UIPopupNoMatches, "Audio/Effects/UIPopupNoMatches"},
    {&AudioManager::UIPopupCompleted, "Audio/Effects/UIPopupCompleted"},
    {&AudioManager::UIPopupLevelSkipped, "Audio/Effects/UIPopupLevelSkipped"},
    {&AudioManager::UILevelCompleteVocal, "Audio/Effects/UILevelCompleteVocal"},
    {&AudioManager::UILevelComplete, "Audio/Effects/UILevelComplete"},
    {&AudioManager::singleBooster, "Audio/Effects/singleBooster"},
    {&AudioManager::rowBooster, "Audio/Effects/rowBooster"},
    {&AudioManager::columnBooster, "Audio/Effects/columnBooster"},
    {&AudioManager::rainbowBooster, "Audio/Effects/rainbowBooster"},
    {&AudioManager::ovenBooster, "Audio/Effects/ovenBooster"},
    {&AudioManager::amazing, "Audio/Effects/amazing"},
    {&AudioManager::exellent, "Audio/Effects/exellent"},
    {&AudioManager::great, "Audio/Effects/great"},
    {&AudioManager::star1, "Audio/Effects/star1"},
    {&AudioManager::star2, "Audio/Effects/star2"},
    {&AudioManager::star3, "Audio/Effects/star3"},
    {&AudioManager::spinReward, "Audio/Effects/spinReward"},
    // Character voices.
    {&AudioManager::laughClip_01, "Audio/Voices/laughClip_01"},
    {&AudioManager::laughClip_02, "Audio/Voices/laughClip_02"},
    {&AudioManager::laughClip_03, "Audio/Voices/laughClip_03"},
    {&AudioManager::Cry_01, "Audio/Voices/Cry_01"},
    {&AudioManager::lessMoves, "Audio/Voices/lessMoves"},
};

// Kept apart from kEffects because these fill one list, fun_vocal, in this order, and not a field
// each.
constexpr std::string_view kFunVocals[] = {
    "Audio/Voices/fun_vocal_1", "Audio/Voices/fun_vocal_2", "Audio/Voices/fun_vocal_3", "Audio/Voices/fun_vocal_4"};

// Kept apart because its target is the clip inside spinSound, and a pointer to member can not name
// a member of a member.
constexpr std::string_view kSpin = "Audio/Effects/spin";

}  // namespace

// Stores paths only and loads no file. Existing values are replaced, so a second call gives the
// same result.
void assignClips(AudioManager& audio) {
    // For the first row this sets audio.swap to "Audio/Effects/swap".
    for (const ClipFile& c : kEffects) audio.*c.slot = AudioClip(c.path);
    // Replaces the list instead of appending, so it holds four entries however often this runs.
    audio.fun_vocal.assign(std::begin(kFunVocals), std::end(kFunVocals));
    audio.spinSound.clip = AudioClip(kSpin);
}

// Lists the kEffects paths in table order, then the vocals, then the spin clip. The views point at
// literals, so they stay valid after the vector is gone.
std::vector<std::string_view> clipTablePaths() {
    std::vector<std::string_view> paths;
    for (const ClipFile& c : kEffects) paths.push_back(c.path);
    paths.insert(paths.end(), std::begin(kFunVocals), std::end(kFunVocals));
    paths.push_back(kSpin);
    return paths;
}

}  // namespace cc
