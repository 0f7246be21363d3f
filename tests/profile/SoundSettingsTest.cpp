/*
 * Checks how the two volumes, effects and music, survive a trip through the settings file in a
 * temporary folder and reach the audio buses. Loading yields usable volumes in each case tried: a
 * missing file or a rejected value gives 1.0, and damaged content also leaves a copy beside the
 * original.
 */
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "profile/SaveFile.h"
#include "profile/SoundSettings.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vd::test {
namespace {

TEST(SoundSettingsTest, ReadsWhatItWroteAndStartsAtFullWithoutAFile) {
    TempDir dir;
    const SoundSettings fresh = SoundSettings::load(dir.path().string());
    EXPECT_EQ(fresh.effects, 1.0f);
    EXPECT_EQ(fresh.music, 1.0f);
    SoundSettings chosen;
    chosen.effects = 0.25f;
    chosen.music = 0.5f;
    ASSERT_TRUE(chosen.save(dir.path().string()));
    const SoundSettings back = SoundSettings::load(dir.path().string());
    EXPECT_EQ(back.effects, 0.25f);
    EXPECT_EQ(back.music, 0.5f);
    back.apply();
    EXPECT_EQ(AudioListener::busVolume(AudioBus::Effects), 0.25f);
    EXPECT_EQ(AudioListener::busVolume(AudioBus::Music), 0.5f);
    // Bus volumes are static state, so applying default settings keeps 0.25 and 0.5 from leaking
    // into later tests.
    SoundSettings().apply();
}

TEST(SoundSettingsTest, ABadValuePlaysAtFullAndAnUnreadableFileIsKeptAside) {
    struct Case {
        const char* content;
        float effects, music;
        // A copy is expected only when the content as a whole is unusable; a bad value is replaced
        // alone, so 1.5 becomes 1.0 while the 0.3 beside it stays. A missing key is no fault and
        // logs nothing.
        bool keptAside, complains;
    };
    for (const Case c : {Case{"not json at all", 1.0f, 1.0f, true, true}, Case{"[0.5, 0.5]", 1.0f, 1.0f, true, true},
                         Case{R"({"effects_volume": 1.5, "music_volume": 0.3})", 1.0f, 0.3f, false, true},
                         Case{R"({"effects_volume": "loud", "music_volume": -1})", 1.0f, 1.0f, false, true},
                         Case{R"({"music_volume": 0.7})", 1.0f, 0.7f, false, false}}) {
        SCOPED_TRACE(c.content);
        TempDir dir;
        const std::string path = dir.file(SoundSettings::kFileName);
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the load.
        std::ofstream(path) << c.content;
        Log::Capture log;
        const SoundSettings s = SoundSettings::load(dir.path().string());
        EXPECT_EQ(s.effects, c.effects);
        EXPECT_EQ(s.music, c.music);
        EXPECT_EQ(SaveFile::damagedCopies(path).size(), c.keptAside ? 1u : 0u);
        EXPECT_TRUE(std::filesystem::exists(path)) << "nothing is lost before the next save";
        EXPECT_EQ(!log.lines().empty(), c.complains) << "the log says what was wrong";
    }
}

} // namespace
} // namespace vd::test
