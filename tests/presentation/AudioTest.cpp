// The sound controller: the switch read at each request, the repeat guards, which clip each
// request plays on which player; the music volume rules; the switch buttons; SoundStatus; the
// silent output's record.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioSource.h"
#include "presentation/audio/BackgroundMusic.h"
#include "presentation/audio/SwitchButtons.h"
#include "progress/StoredSettingKeys.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

// Remembers every music volume ever set, not only the last.
struct RecordingAudio : SilentAudio {
    // Holds volumes in the order they were set, those given at the start of the music included. A
    // short jump to full volume that a later call overwrites still shows up here, while the base
    // class's musicVolume would hide it.
    std::vector<float> musicVolumes;
    // The base class runs first, so its own record (musicPlaying, musicVolume) stays current for
    // the tests that read it. The starting volume counts as a volume set.
    void playMusic(const std::string& file, float volume, bool loop) override {
        SilentAudio::playMusic(file, volume, loop);
        musicVolumes.push_back(volume);
    }
    void setMusicVolume(float volume) override {
        SilentAudio::setMusicVolume(volume);
        musicVolumes.push_back(volume);
    }
};

// Runs a headless game whose audio output is a RecordingAudio. Tests make requests through audio()
// or music(), let simulated time pass with run(), and read the result from out.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Platform p = makeNullPlatform(&parts);
        auto audio = std::make_unique<RecordingAudio>();
        // The plain pointer is taken before the move, which hands over ownership but leaves the
        // object where it is. Tests read the output through this pointer, because the one
        // makeNullPlatform made is replaced on the next line.
        out = audio.get();
        p.audio = std::move(audio);
        EngineOptions options;
        options.resources = sourceResources();
        game = std::make_unique<Game>(std::move(p), std::move(options));
        // A missing sound switch counts as off, so without this line the effect tests would hear
        // nothing.
        game->settings().setInt(keys::sound_on, 1);
        game->settings().setInt(keys::music_on, 1);
    }
    AudioManager& audio() { return game->audioManager(); }
    // Advances whole frames until the game clock has reached the end time, so it may run up to a
    // frame too long but never too short. Waits just past a limit, such as 0.31 s against 0.3 s,
    // rely on that.
    void run(double seconds) {
        const Nanos end = game->clock.nowNs() + toNanos(seconds);
        while (game->clock.nowNs() < end) game->frame(kFrame);
    }
    // Reduces each recorded effect to its bare file name, in playing order: "Audio/Effects/swap"
    // becomes "swap". It covers everything since out->effects was last cleared.
    std::vector<std::string> played() {
        std::vector<std::string> names;
        for (const auto& e : out->effects) names.push_back(std::filesystem::path(e.file).stem().string());
        return names;
    }
    // A music object as a scene has one, with the scene's clip.
    BackgroundMusic& music() {
        GameObject& o = game->world.create("BackgroundMusic");
        auto& m = o.add<BackgroundMusic>();
        // The clip must be in place before begin(), because callers expect the music to be playing
        // as soon as this function returns, with no frame run in between.
        m.m_audioSource.clip = "Audio/Music/music_map";
        m.begin();
        return m;
    }

    NullPlatformParts parts;
    // Not owned: the object belongs to the platform that was moved into game.
    RecordingAudio* out = nullptr;
    std::unique_ptr<Game> game;
};

TEST_F(AudioTest, EachRequestPlaysItsClipOnItsPlayer) {
    // One row of the table: the request to make, and the clips it must play in exactly this order.
    // A single request may play two, as PopupLevelCompleteVocal does.
    struct Request {
        std::function<void(AudioManager&)> ask;
        std::vector<std::string> clips;
    };
    const Request requests[] = {
        {[](AudioManager& a) { a.SwapAudio(); }, {"swap"}},
        {[](AudioManager& a) { a.SwapBackAudio(); }, {"swapBack"}},
        {[](AudioManager& a) { a.CookieCrushAudio(); }, {"cookieCrush"}},
        {[](AudioManager& a) { a.ColRowBreakerExplodeAudio(); }, {"colRowBreakerExplode"}},
        {[](AudioManager& a) { a.RockCandyExplodeAudio(); }, {"rockCandyExplode"}},
        {[](AudioManager& a) { a.GingerbreadExplodeAudio(); }, {"gingerbreadExplode"}},
        {[](AudioManager& a) { a.ButtonClickAudio(); }, {"buttonClick"}},
        {[](AudioManager& a) { a.CoinAddAudio(); }, {"coinAdd"}},
        {[](AudioManager& a) { a.PopupNoMatchesAudio(); }, {"UIPopupNoMatches"}},
        {[](AudioManager& a) { a.PopupLevelCompleteVocal(); }, {"UILevelCompleteVocal", "UILevelComplete"}},
        {[](AudioManager& a) { a.OvenBoosterAudio(); }, {"ovenBooster"}},
        {[](AudioManager& a) { a.exellentAudio(); }, {"exellent"}},
        {[](AudioManager& a) { a.Star3Audio(); }, {"star3"}},
        {[](AudioManager& a) { a.SpinRewardAudio(); }, {"spinReward"}},
        {[](AudioManager& a) { a.PlaySound(a.lessMoves); }, {"lessMoves"}},
        {[](AudioManager& a) { a.PlaySound(a.Cry_01); }, {"Cry_01"}},
        {[](AudioManager& a) { a.SpinSound(); }, {"spin"}},
    };
    for (const Request& r : requests) {
        // Each row is judged on its own record. No time passes between rows, so a second row for
        // the same guarded sound could be swallowed by its repeat guard.
        out->effects.clear();
        r.ask(audio());
        EXPECT_EQ(played(), r.clips);
    }
    // Every slot of the clip table names a clip that exists.
    for (const std::string& line : parts.log->lines()) EXPECT_EQ(line.find("Missing"), std::string::npos) << line;
}

TEST_F(AudioTest, SoundSwitchIsReadAtEachRequest) {
    game->settings().setInt(keys::sound_on, 0);
    audio().SwapAudio();
    audio().PlaySound(audio().laughClip_01);
    audio().PlayFunVocal(audio().fun_vocal);
    audio().SpinSound();
    EXPECT_TRUE(out->effects.empty());
    game->settings().deleteKey(keys::sound_on);  // missing counts as off
    audio().SwapAudio();
    EXPECT_TRUE(out->effects.empty());
    game->settings().setInt(keys::sound_on, 1);
    audio().SwapAudio();
    EXPECT_EQ(played(), std::vector<std::string>{"swap"});
}

TEST_F(AudioTest, RepeatGuardPlaysOnceWithin0_3Seconds) {
    audio().CookieCrushAudio();
    for (int i = 0; i < 9; ++i) audio().CookieCrushAudio();  // a cascade in one frame
    // Only 0.2 s after the first request the guard still holds, so eleven requests in total leave
    // one clip.
    run(0.2);
    audio().CookieCrushAudio();
    EXPECT_EQ(played(), std::vector<std::string>{"cookieCrush"});

    out->effects.clear();
    // Together with the 0.2 s above this is well beyond the guard, so the next request plays and
    // starts a new one. The 0.31 s wait that follows is just long enough for another.
    run(0.5);
    audio().CookieCrushAudio();
    run(0.31);
    audio().CookieCrushAudio();
    EXPECT_EQ(played(), (std::vector<std::string>{"cookieCrush", "cookieCrush"}));
}

TEST_F(AudioTest, GuardsAreSeparatePerSound) {
    audio().BombExplodeAudio();
    audio().CageExplodeAudio();
    audio().DropAudio();
    // The second bomb request comes in the same instant as the first and is dropped, while the
    // cage and drop sounds were not held back by the bomb's guard. Four requests leave three
    // clips.
    audio().BombExplodeAudio();
    EXPECT_EQ(played(), (std::vector<std::string>{"bombExplode", "cageExplode", "drop"}));
}

TEST_F(AudioTest, SoundOffStillSetsTheGuard) {
    game->settings().setInt(keys::sound_on, 0);
    // Nothing is heard, yet the request raises the guard flag, and the flag outlives the switch
    // being turned on again.
    audio().RainbowExplodeAudio();
    EXPECT_TRUE(audio().playingRainbowExplode);
    game->settings().setInt(keys::sound_on, 1);
    run(0.2);
    audio().RainbowExplodeAudio();
    EXPECT_TRUE(out->effects.empty());
    // 0.2 + 0.11 = 0.31 s since the first request, so the flag is down. The request swallowed at
    // 0.2 s did not prolong the guard, or it would still hold here.
    run(0.11);
    EXPECT_FALSE(audio().playingRainbowExplode);
    audio().RainbowExplodeAudio();
    EXPECT_EQ(played(), std::vector<std::string>{"rainbowExplode"});
}

TEST_F(AudioTest, FunVocalDrawsEveryVoiceOfTheList) {
    std::vector<std::string> heard;
    // All 200 draws happen without a frame between them, which works only because vocals have no
    // repeat guard. With four voices drawn evenly, the chance of missing one is negligible.
    for (int i = 0; i < 200; ++i) audio().PlayFunVocal(audio().fun_vocal);
    for (const std::string& n : played())
        if (std::find(heard.begin(), heard.end(), n) == heard.end()) heard.push_back(n);
    // The order of first hearing is random, so the names are sorted before the comparison.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"fun_vocal_1", "fun_vocal_2", "fun_vocal_3", "fun_vocal_4"}));
    audio().PlayFunVocal({});  // an empty list plays nothing
}

TEST_F(AudioTest, SpinSoundPlaysAtTheWheelsPitchThenResetsIt) {
    // The pitch lasts for one spin: SpinSound plays with it and then puts it back to 1, so it has
    // to be set before each call that needs another pitch.
    audio().spinSound.pitch = 1.4f;
    audio().SpinSound();
    ASSERT_EQ(out->effects.size(), 1u);
    EXPECT_FLOAT_EQ(out->effects[0].pitch, 1.4f);
    EXPECT_FLOAT_EQ(audio().spinSound.pitch, 1.0f);
}

// A headless run nobody inspects (the bench, the bot) plays thousands of sounds: the silent
// output keeps its record only for a caller that can read it.
TEST(SilentAudioRecord, KeptOnlyWhenTheCallerCanReadIt) {
    Platform unread = makeNullPlatform();
    auto* quiet = dynamic_cast<SilentAudio*>(unread.audio.get());
    ASSERT_NE(quiet, nullptr);
    // The call still reports success without a record, so the caller sees no difference. Only the
    // counter shows that the sounds were played.
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(quiet->playEffect("Audio/Effects/swap", 1, 1));
    EXPECT_TRUE(quiet->effects.empty());
    EXPECT_EQ(quiet->effectsPlayed, 1000u);

    NullPlatformParts parts;
    Platform read = makeNullPlatform(&parts);
    parts.audio->playEffect("Audio/Effects/swap", 0.5f, 1.2f);
    ASSERT_EQ(parts.audio->effects.size(), 1u);
    EXPECT_EQ(parts.audio->effects[0].file, "Audio/Effects/swap");
    EXPECT_FLOAT_EQ(parts.audio->effects[0].volume, 0.5f);
}

TEST_F(AudioTest, MusicPlaysAt0_6NeverFullVolume) {
    BackgroundMusic& m = music();
    EXPECT_TRUE(out->musicPlaying);
    EXPECT_FLOAT_EQ(out->musicVolume, 0.6f);

    // The music switch off and on again, through its button.
    GameObject& o = game->world.create("MusicSwitch");
    o.addSprite().image = "Sprites/UI/Icons/music_on";
    auto& swapper = o.add<SpriteSwapper>();
    swapper.enabledSprite = "Sprites/UI/Icons/music_on";
    swapper.disabledSprite = "Sprites/UI/Icons/music_off";
    auto& button = o.add<MusicButton>();
    // create() comes after the sprite and the swapper are set up, since it makes the picture match
    // the stored switch.
    button.create();
    o.sendAction("Toggle");
    EXPECT_FLOAT_EQ(out->musicVolume, 0.0f);
    EXPECT_EQ(game->settings().getInt(keys::music_on), 0);
    o.sendAction("Toggle");
    // Switching on again must bring back the music's own 0.6 and not a plain 1.
    EXPECT_FLOAT_EQ(m.m_audioSource.volume(), 0.6f);
    EXPECT_EQ(game->settings().getInt(keys::music_on), 1);

    // The sound switch mutes effects only.
    GameObject& s = game->world.create("SoundSwitch");
    s.addSprite();
    s.add<SpriteSwapper>();
    s.add<SoundButton>().create();
    s.sendAction("Toggle");
    // The sound switch works on the master volume, which is kept apart from the music volume, so
    // the music stays at 0.6.
    EXPECT_FLOAT_EQ(out->masterVolume, 0.0f);
    EXPECT_FLOAT_EQ(out->musicVolume, 0.6f);

    EXPECT_EQ(std::count(out->musicVolumes.begin(), out->musicVolumes.end(), 1.0f), 0);
}

TEST_F(AudioTest, MusicStartsSilentWhenSwitchedOffAndStopsWithItsScene) {
    // Set before music() is called, because the switch has to be known when the music starts.
    game->settings().setInt(keys::music_on, 0);
    BackgroundMusic& m = music();
    EXPECT_FLOAT_EQ(out->musicVolume, 0.0f);
    game->world.destroy(m.gameObject());
    // The object is gone from the world only as frames go on, so the stop is checked after one
    // frame.
    game->frame(kFrame);
    EXPECT_FALSE(out->musicPlaying);
}

TEST_F(AudioTest, FadesActOnlyWithMusicOnAndEndAtTheirTarget) {
    BackgroundMusic& m = music();
    game->settings().setInt(keys::music_on, 0);
    // Drops the volume set at the start, so anything recorded from here on would come from the
    // fade.
    out->musicVolumes.clear();
    m.FadeOut();
    run(1.5);
    EXPECT_TRUE(out->musicVolumes.empty());

    game->settings().setInt(keys::music_on, 1);
    game->frame(kFrame);
    m.FadeIn();
    // Halfway through a fade of about one second from 0 to 0.6 the volume is near 0.3. The bounds
    // leave room for whole frames.
    run(0.5);
    EXPECT_GT(m.m_audioSource.volume(), 0.2f);
    EXPECT_LT(m.m_audioSource.volume(), 0.4f);
    // 1.1 s in total is past the end of the fade, so the volume must rest exactly on 0.6 and not
    // overshoot.
    run(0.6);
    EXPECT_FLOAT_EQ(m.m_audioSource.volume(), 0.6f);
    m.FadeOut();
    run(1.1);
    EXPECT_FLOAT_EQ(m.m_audioSource.volume(), 0.0f);
    EXPECT_EQ(std::count(out->musicVolumes.begin(), out->musicVolumes.end(), 1.0f), 0);
}

// One press flips the stored switch once and the picture once, from either start.
TEST_F(AudioTest, SwitchButtonPressFlipsSettingAndPictureOnce) {
    for (const char* key : {"sound_on", "music_on"}) {
        for (int start : {0, 1}) {
            SCOPED_TRACE(std::string(key) + " from " + std::to_string(start));
            game->settings().setInt(key, start);
            GameObject& o = game->world.create("Switch");
            // The picture starts as "on" whatever is stored, so for a start of 0 it is create()
            // that has to correct it.
            o.addSprite().image = "on";
            auto& swapper = o.add<SpriteSwapper>();
            swapper.enabledSprite = "on";
            swapper.disabledSprite = "off";
            if (std::string(key) == "sound_on") o.add<SoundButton>().create();
            else o.add<MusicButton>().create();
            EXPECT_EQ(o.sprite->image, start ? "on" : "off");  // the picture shows the stored state
            o.sendAction("Toggle");
            // A press handled twice would flip the switch back to its start and fail here.
            EXPECT_EQ(game->settings().getInt(key), 1 - start);
            EXPECT_EQ(o.sprite->image, start ? "off" : "on");
            o.sendAction("Toggle");
            EXPECT_EQ(game->settings().getInt(key), start);
            EXPECT_EQ(o.sprite->image, start ? "on" : "off");
            game->world.destroy(o);
        }
    }
}

TEST_F(AudioTest, SoundStatusFollowsTheSwitchEachTimeItsObjectShows) {
    GameObject& o = game->world.create("Jingle");
    auto& source = o.add<AudioSource>();
    source.player.clip = "Audio/Effects/spinReward";
    // Nothing here links the two components: SoundStatus acts on the audio source of its own
    // object.
    o.add<SoundStatus>();
    EXPECT_TRUE(source.player.enabled);
    o.setActive(false);
    // The switch changes while the object is hidden. It takes effect when the object is shown
    // again, which is why each change sits between setActive(false) and setActive(true).
    game->settings().setInt(keys::sound_on, 0);
    o.setActive(true);
    EXPECT_FALSE(source.player.enabled);
    EXPECT_FALSE(source.Play());
    o.setActive(false);
    game->settings().setInt(keys::sound_on, 1);
    o.setActive(true);
    EXPECT_TRUE(source.Play());
}

}  // namespace
}  // namespace cc::test
