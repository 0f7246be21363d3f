/*
 * Plays the menu and race scenes with the mixer writing into memory, and judges what was heard by
 * level, peak and onset. A press or a volume change shows up only in frames mixed afterwards, so a
 * check lets time run first and then looks back over the end of the recording. Where the clicks
 * must be heard alone, the music bus is brought to zero beforehand. The last test needs no engine:
 * it reads the songs' notes and looks for early repeats.
 */
#include "OfflineMix.h"
#include "menu/MenuSceneFixture.h"
#include "platform/core/SceneManager.h"
#include "profile/SoundSettings.h"
#include "scenes/RideStart.h"
#include "scenes/music/GameMusic.h"

#include <filesystem>
#include <set>
#include <tuple>

namespace vd::test {
namespace {

// The game's own scenes heard through the mixer with no device.
class GameSoundTest : public MenuSceneTest {
protected:
    // What was heard over the last `seconds`.
    std::vector<float> last(double seconds) const { return mix.mix.mono(mix.seconds() - seconds, seconds); }

    // Built after the base's engine and destroyed before it, so the shared sound state is reset on
    // both sides of each test.
    OfflineMix mix{engine};
};

TEST_F(GameSoundTest, EveryMenuPressClicksWithinTwentyMilliseconds) {
    openMenu();
    seconds(1.5);
    EXPECT_GT(rms(last(1.0)), 0.01) << "the menu theme plays";
    EXPECT_EQ(Music::playing(), music::menuTheme());
    const double played = Music::position();
    reopenMenu();
    EXPECT_GT(Music::position(), played) << "the theme carries on through the menu's reload";

    AudioListener::setBusVolume(AudioBus::Music, 0.0f); // the clicks alone, to time them
    seconds(0.5);
    struct Press {
        const char* operation;
        const char* argument;
    };
    for (const Press p : {Press{"MainMenuManager.openSettings", ""}, Press{"MainMenuManager.CloseSubMenu", ""},
                          Press{"MainMenuManager.StartMenuDrive", ""}, Press{"MainMenuManager.handleBackMenu", ""}}) {
        SCOPED_TRACE(p.operation);
        seconds(1.0); // the last sound has died away
        // Exact silence here means the first frame over the threshold belongs to this press and
        // not to the tail of the last one.
        ASSERT_EQ(peak(last(0.3)), 0.0f);
        const std::size_t pressedAt = mix.mix.frames();
        press(p.operation, p.argument);
        seconds(0.2);
        // With no sound at all, onset gives the end of the recording, about 0.2 s after the press,
        // so a missing click fails the limit too.
        const std::size_t heardAt = onset(mix.mix, pressedAt, 0.01f);
        EXPECT_LT(static_cast<double>(heardAt - pressedAt) / mix.mix.rate, 0.020);
    }
    EXPECT_LE(peak(mix.mix.samples), 1.0f);
}

TEST_F(GameSoundTest, TheRaceFadesItsEnvironmentsThemeInOverTheMenus) {
    openMenu();
    seconds(1.0);
    applyRideStart({GAME_MODES::LEVEL, 1, std::nullopt, 3, false});
    engine.scenes().loadSceneNow(kGameplaySceneName);
    EXPECT_EQ(Music::playing(), music::environmentTheme(3));
    seconds(0.5);
    EXPECT_GT(rms(last(0.5)), 0.005) << "no gap: the menu's theme fades out as the loop fades in";
    // Half a second has already passed, so the 1 s window measured next starts once the
    // crossfade's length has run since the load.
    seconds(Music::kCrossfadeSeconds + 0.5);
    EXPECT_GT(rms(last(1.0)), 0.01) << "the Frost Peaks loop plays";
    AudioListener::setBusVolume(AudioBus::Music, 0.0f);
    seconds(0.5);
    AudioListener::setSoundOn(false); // the player's switch mutes the music and the interface too
    // The volume comes back up with the switch off, so the silence below cannot be put down to the
    // volume.
    AudioListener::setBusVolume(AudioBus::Music, 1.0f);
    press("Velk_Demo.PauseGame");
    seconds(0.5);
    EXPECT_EQ(peak(last(0.4)), 0.0f);
}

TEST_F(GameSoundTest, TheVolumeSlidersAreHeardAtOnceAndSavedBesideTheProfile) {
    openMenu();
    press("MainMenuManager.openSettings");
    seconds(1.0);
    press("SoundVolumes.OnMusicVolume", "0");
    seconds(0.5);
    EXPECT_EQ(peak(last(0.3)), 0.0f) << "no music, and nothing else plays in the menu";
    press("SoundVolumes.OnEffectsVolume", "0.5");
    EXPECT_FALSE(std::filesystem::exists(dir.file(SoundSettings::kFileName))) << "written as the popup closes";
    press("MainMenuManager.CloseSubMenu");
    const SoundSettings saved = SoundSettings::load(dir.path().string());
    EXPECT_EQ(saved.music, 0.0f);
    EXPECT_EQ(saved.effects, 0.5f);
    EXPECT_TRUE(profile().isSoundOn) << "the profile's own switch is apart";
}

TEST(GameMusicTest, EverySongPlaysOverAMinuteBeforeItRepeats) {
    for (const SongPtr& song : music::allSongs()) {
        SCOPED_TRACE(song->name);
        EXPECT_GE(song->length, 60.0);
        // The tune, note by note (instrument, start in ms, pitch).
        std::set<std::tuple<Instrument, long, float>> tune;
        std::vector<const SongNote*> leads;
        for (const SongNote& n : song->notes)
            if (n.instrument == song->notes.front().instrument || n.instrument == Instrument::Lead || n.instrument == Instrument::Bell) {
                // Whole milliseconds let a shifted start match despite rounding in the
                // floating-point sums.
                tune.insert({n.instrument, std::lround(n.start * 1000.0), n.frequency});
                leads.push_back(&n);
            }
        ASSERT_FALSE(leads.empty());
        // However far the song is shifted under a minute (to wherever its first note comes
        // again), most of its notes no longer land on themselves.
        int shifts = 0;
        for (const SongNote* candidate : leads) {
            const double shift = candidate->start - leads.front()->start;
            if (shift <= 0.0 || shift >= 60.0 || candidate->frequency != leads.front()->frequency) continue;
            ++shifts;
            std::size_t same = 0;
            // Shifted notes wrap round the song's end: in a 64 s song, a note at 50 s shifted by
            // 20 s is looked up at 6 s.
            for (const SongNote* n : leads)
                same += tune.count({n->instrument, std::lround(std::fmod(n->start + shift, song->length) * 1000.0), n->frequency});
            EXPECT_LT(same, leads.size() * 3 / 4) << "it repeats after " << shift << " s";
        }
        // With no shift tried, the loop above would have compared nothing and passed.
        EXPECT_GT(shifts, 0) << "its first note comes again";
    }
}

} // namespace
} // namespace vd::test
