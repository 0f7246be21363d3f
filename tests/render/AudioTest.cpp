/*
 * Plays sources into a mixer that hands its samples back, and checks the sound by its numbers
 * instead of by ear. Tests either call the mixer by hand or add one to the engine and let frames
 * drive it, as the silent, device and camera tests do. The listener's volume and switch, the time
 * scale and the cue voices are shared by the whole process, so tests that change them must put
 * them back. The placement, gain, queue length and generated clips are checked directly, without
 * mixing.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/QueueTarget.h"
#include "platform/audio/SoundCues.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include "support/EngineFixture.h"

#include <cmath>
#include <cstdlib>

namespace vd::test {
namespace {

// Sample i holds 0.5 × i / samples, so a mixed value tells which sample was read: sample 2 of 100
// is 0.01.
AudioClipPtr ramp(int samples) {
    std::vector<float> values;
    for (int i = 0; i < samples; ++i) values.push_back(0.5f * static_cast<float>(i) / static_cast<float>(samples)); // under the limiter's ceiling
    return std::make_shared<AudioClip>("ramp", AudioMixer::kSampleRate, std::move(values));
}

// The mixer here is not added to the engine, so nothing is mixed until a test calls it, and each
// test decides how many frames pass.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        AudioListener::setVolume(1.0f);
        SoundCues::stopAll(); // clicks that other tests' buttons left with no mixer to play them
    }
    // Tests may leave the volume at 0, which would silence whatever runs next in the same process.
    ~AudioTest() override { AudioListener::setVolume(1.0f); }
    // The left channel of frame `i` of the last mix (a centred source sounds the same in both).
    float left(std::size_t i) const { return out[2 * i]; }
    // Each call adds a new source, so a test can have several playing in one mix.
    AudioSource& source(AudioClipPtr clip) {
        auto& s = object("Speaker").addComponent<AudioSource>();
        s.clip = std::move(clip);
        return s;
    }
    // Left and right samples alternate, so frame i is at 2i and 2i + 1.
    std::vector<float> out;
    AudioMixer mixer{AudioOutput::Capture};
};

TEST_F(AudioTest, SourcesMixWithVolumePitchAndTheGlobalVolume) {
    AudioSource& s = source(ramp(100));
    s.volume = 0.5f;
    s.play();
    mixer.mix(out, 4);
    // The clip's sample 2 is 0.5 × 2 / 100 = 0.01, then halved by the source's volume.
    EXPECT_FLOAT_EQ(left(2), 0.01f * 0.5f);
    EXPECT_FLOAT_EQ(out[5], left(2)) << "centred: the same in both ears";
    s.pitch = 2.0f; // twice as fast: every other sample
    mixer.mix(out, 2);
    // The first mix used samples 0 to 3, so at double speed frame 0 reads sample 4 and frame 1
    // reads sample 6, which is 0.03.
    EXPECT_FLOAT_EQ(left(1), 0.03f * 0.5f);
    AudioListener::setVolume(0.0f); // the pause menu mutes everything
    mixer.mix(out, 2);
    mixer.mix(out, 2);
    EXPECT_EQ(left(0), 0.0f);
    // Four samples at normal speed and three blocks of two frames at double speed make 16 of the
    // clip's 100, so it cannot have ended by its length.
    EXPECT_TRUE(s.isPlaying()) << "muted sources keep their place";
}

TEST_F(AudioTest, OneShotsEndAndLoopsWrap) {
    AudioSource& once = source(ramp(10));
    once.play();
    // Twelve frames run two past the ten-sample clip, and those two must be silence.
    mixer.mix(out, 12);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(left(11), 0.0f);
    once.loop = true;
    once.play();
    mixer.mix(out, 12);
    EXPECT_TRUE(once.isPlaying());
    // Frame 11 reads sample 11 - 10 = 1, which is 0.5 × 1 / 10 = 0.05.
    EXPECT_FLOAT_EQ(left(11), 0.05f) << "the eleventh sample is the clip's second again";
    once.gameObject().setActive(false);
    EXPECT_FALSE(once.isPlaying()) << "a disabled source stops";
}

TEST_F(AudioTest, WithoutADeviceSoundsStillAdvanceInRealTime) {
    engine.addSystem<AudioMixer>(AudioOutput::Silent);
    AudioSource& s = source(GeneratedClips::coin());
    s.play();
    Time::setTimeScale(0.001f); // a paused game: its sounds still finish
    frames(20);
    Time::setTimeScale(1.0f);
    // Twenty frames of 1/60 s make a third of a second. Had the sound followed the scaled time it
    // would have moved a thousandth of that.
    EXPECT_NEAR(s.time(), 20.0f / 60.0f, 0.01f);
    frames(10);
    EXPECT_FALSE(s.isPlaying()) << "the 0.45 s chime is over after 0.5 s";
}

TEST_F(AudioTest, ASynthesisedClipIsMadeOnlyWhenMixedAndOnlyOnce) {
    int synthesised = 0;
    // This form of clip is given its sample count up front and a function to fill the samples
    // later, so its length is known before any sample exists.
    auto clip = std::make_shared<AudioClip>("tone", AudioMixer::kSampleRate, 100, [&](std::vector<float>& samples) {
        ++synthesised;
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 100.0f;
    });
    EXPECT_FLOAT_EQ(clip->length(), 100.0f / AudioMixer::kSampleRate);
    AudioSource& silent = source(clip);
    silent.play();
    // Moving on 120 samples passes the end of the 100-sample clip without asking for its contents,
    // so the count stays at 0.
    silent.advance(120, AudioMixer::kSampleRate);
    EXPECT_FALSE(silent.isPlaying()) << "ended by its length alone";
    EXPECT_EQ(synthesised, 0);
    AudioSource& mixed = source(clip);
    mixed.play();
    // The second block goes on from sample 4, so its frame 2 is sample 6, or 0.06. It also shows
    // that a second mix does not synthesise the clip again.
    for (int frame = 0; frame < 2; ++frame) mixer.mix(out, 4);
    EXPECT_FLOAT_EQ(left(2), 0.06f);
    EXPECT_EQ(synthesised, 1);
}

// Two equal sources go the same distance, one mixed and one only advanced, and must agree on
// whether they still play and where they are.
TEST_F(AudioTest, MovingOnSilentlyEndsAndWrapsWhereMixingWould) {
    struct Case {
        int clipSamples;
        float pitch;
        bool loop;
        int count;
    };
    // The counts fall around the clip's end or go past it. At pitch 1.7, six frames move 10.2
    // samples, just over a ten-sample clip; 25 looping frames move 42.5, which is four wraps and
    // 2.5 samples. Pitch 0 does not move at all.
    for (const Case c : {Case{10, 1.0f, false, 9}, Case{10, 1.0f, false, 10}, Case{10, 1.7f, false, 6}, Case{10, 1.7f, false, 7},
                         Case{10, 1.7f, true, 25}, Case{100, 0.3f, true, 400}, Case{10, 0.0f, false, 50}}) {
        AudioSource& mixed = source(ramp(c.clipSamples));
        AudioSource& silent = source(ramp(c.clipSamples));
        for (AudioSource* s : {&mixed, &silent}) {
            s->pitch = c.pitch;
            s->loop = c.loop;
            s->play();
        }
        // The source gets a bare pointer and a frame count, so the buffer must already hold two
        // floats a frame.
        out.assign(2 * static_cast<std::size_t>(c.count), 0.0f);
        mixed.mixInto(out.data(), c.count, AudioMixer::kSampleRate);
        silent.advance(c.count, AudioMixer::kSampleRate);
        const std::string label = std::to_string(c.clipSamples) + " samples at pitch " + std::to_string(c.pitch) +
                                  (c.loop ? " looping" : "") + " after " + std::to_string(c.count);
        EXPECT_EQ(silent.isPlaying(), mixed.isPlaying()) << label;
        // Once both have ended there is no place in the clip left to compare.
        if (!mixed.isPlaying()) continue;
        // A loop may wrap a sample later in the mix: the same place in the clip.
        const float clipSeconds = static_cast<float>(c.clipSamples) / AudioMixer::kSampleRate;
        // The tolerance is far shorter than one sample, so being a single sample apart fails.
        EXPECT_NEAR(std::fmod(silent.time(), clipSeconds), std::fmod(mixed.time(), clipSeconds), 1e-9f) << label;
    }
}

TEST_F(AudioTest, TheDummyDeviceOpensUnderTest) {
    // The dummy driver runs the device path without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL looks at the driver variable when its audio starts, so it is set before this mixer is
    // added. The final 0 in that call keeps a driver the environment has already chosen.
    AudioMixer& device = engine.addSystem<AudioMixer>(AudioOutput::Device);
    source(GeneratedClips::wind()).play();
    frames(3);
    EXPECT_TRUE(device.hasDevice());
    EXPECT_NE(device.deviceFormat().find("44100 Hz"), std::string::npos) << device.deviceFormat();
}

TEST_F(AudioTest, StackedSoundsAreHeldUnderFullScale) {
    for (int i = 0; i < SoundCues::kVoices; ++i) SoundCues::play(SoundCue::Crash);
    for (int i = 0; i < 8; ++i) source(GeneratedClips::explosion()).play();
    float loudest = 0.0f;
    for (int block = 0; block < 40; ++block) {
        // 735 frames are 1/60 s at 44100 Hz, so the forty blocks cover two thirds of a second.
        mixer.mix(out, 735);
        for (float v : out) loudest = std::max(loudest, std::abs(v));
    }
    EXPECT_LE(loudest, Limiter::kCeiling + 1e-5f) << "a decibel under full scale";
    EXPECT_GT(loudest, 0.8f) << "held, not silenced";
    // The cue voices outlive the test, so they are stopped here.
    SoundCues::stopAll();
}

TEST_F(AudioTest, ASoundIsPlacedByWhereItIsFromTheListener) {
    struct Case {
        glm::vec3 at;   // m from the listener, who faces +z with +x on the right
        float left, right;
    };
    for (const Case c : {Case{{0, 0, 3}, 1.0f, 1.0f},       // ahead, near: both ears alike
                         Case{{12, 0, 0}, 0.15f, 0.5f},      // right, at twice the full-level distance
                         Case{{-6, 0, 0}, 1.0f, 0.3f},       // left, at the full-level distance
                         Case{{0, 0, 200}, 0.0f, 0.0f}}) {   // past hearing
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.z);
        float left = 0.0f, right = 0.0f;
        // The 6 is the distance up to which the level is full and 150 the limit of hearing. At 12
        // m the level is 6 / 12 = 0.5, and the ear turned away gets 0.3 of that, 0.15.
        SoundEmitter::placement(c.at, {1, 0, 0}, 6.0f, 150.0f, left, right);
        EXPECT_NEAR(left, c.left, 1e-4f);
        EXPECT_NEAR(right, c.right, 1e-4f);
    }
}

TEST_F(AudioTest, TheEarFollowsTheMainCamera) {
    std::vector<float> heard;
    // Each block replaces the one before, so after some frames this holds the latest block only.
    engine.addSystem<AudioMixer>(AudioOutput::Capture, [&](const float* stereo, int frames) { heard.assign(stereo, stereo + 2 * frames); });
    GameObject& eye = object("Camera");
    eye.addComponent<Camera>();
    // The samples are all equal, so a difference between the ears can only come from where the
    // source is.
    AudioSource& hum = source(std::make_shared<AudioClip>("hum", AudioMixer::kSampleRate, std::vector<float>(44100, 0.25f)));
    hum.spatial = true;
    hum.loop = true;
    hum.transform().setPosition({10, 0, 0});
    hum.play();
    frames(2);
    EXPECT_GT(heard[1], heard[0] * 2.0f) << "on the camera's right";
    // Half a turn about y points the camera's right along -x. The source has not moved, so a
    // change of ear must come from the camera.
    eye.transform().setRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))); // turned round
    frames(2);
    EXPECT_GT(heard[0], heard[1] * 2.0f) << "now on its left";
}

TEST_F(AudioTest, ThePauseMutesTheWorldButNotTheInterfaceAndTheSwitchMutesAll) {
    struct Case {
        bool soundOn;
        float globalVolume; // the pause menu sets 0
        float world, interface;
    };
    for (const Case c : {Case{true, 1.0f, 1.0f, 1.0f}, Case{true, 0.0f, 0.0f, 1.0f}, Case{false, 0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundOn << ", volume " << c.globalVolume);
        AudioListener::setSoundOn(c.soundOn);
        AudioListener::setVolume(c.globalVolume);
        EXPECT_EQ(AudioListener::gain(AudioBus::Effects), c.world);
        EXPECT_EQ(AudioListener::gain(AudioBus::Music), c.world);
        EXPECT_EQ(AudioListener::gain(AudioBus::Interface), c.interface);
    }
    // The fixture restores the volume but not this switch, so the test has to turn it back on.
    AudioListener::setSoundOn(true);
}

TEST(QueueTargetTest, TheQueueGrowsWhenTheDeviceRunsDryAndShrinksWhenQuiet) {
    QueueTarget ahead;
    EXPECT_EQ(ahead.framesToMix(735, 0, false, 0.0), 4 * QueueTarget::kShortest) << "long at the start";
    // Uses up the long start with a well-filled queue, after which the target is down to 2048
    // frames.
    for (int frame = 0; frame < QueueTarget::kSwitchFrames; ++frame) ahead.framesToMix(735, 10000, false, 0.0);
    EXPECT_EQ(ahead.framesToMix(735, 2048, false, 0.0), 735) << "on time: a frame's worth";
    // 2048 - 1000 = 1048 frames are short, more than the 735 of one frame, so the larger number is
    // mixed.
    EXPECT_EQ(ahead.framesToMix(735, 1000, false, 0.0), 1048) << "topped up after a slow frame";
    // The queue may hold 2 × 2048 = 4096 frames, and 3000 are there already, so only 1096 of the
    // 9000 are let in.
    EXPECT_EQ(ahead.framesToMix(9000, 3000, false, 0.0), 1096) << "held back at twice the target";
    ahead.ranDry(1.0);
    EXPECT_EQ(ahead.target(), 3072);
    for (int i = 0; i < 5; ++i) ahead.ranDry(1.0);
    EXPECT_EQ(ahead.target(), QueueTarget::kLongest);
    // The quiet time counts from the last dry run, at 1.0 s.
    ahead.framesToMix(735, 9000, false, 1.0 + QueueTarget::kQuietSeconds);
    EXPECT_EQ(ahead.target(), QueueTarget::kLongest - QueueTarget::kStepDown) << "a quiet while: a step back";
    EXPECT_EQ(ahead.framesToMix(735, 0, true, 30.0), QueueTarget::kSwitchFactor * QueueTarget::kShortest)
        << "a switch keeps the longer of the two";
}

TEST(GeneratedClipsTest, EveryClipIsAudibleAndInRange) {
    std::vector<AudioClipPtr> clips{GeneratedClips::pedalling(), GeneratedClips::skid(), GeneratedClips::coin(),
                                    GeneratedClips::checkpoint(), GeneratedClips::explosion(), GeneratedClips::wind()};
    // The loop ends at TrickSketchy, so a cue added after it in the enum is not covered until this
    // bound moves.
    for (int cue = 0; cue <= static_cast<int>(SoundCue::TrickSketchy); ++cue) clips.push_back(SoundCues::clip(static_cast<SoundCue>(cue)));
    for (const AudioClipPtr& clip : clips) {
        float peak = 0.0f;
        double energy = 0.0;
        for (float s : clip->samples()) {
            peak = std::max(peak, std::abs(s));
            energy += s * s;
        }
        EXPECT_GT(clip->length(), 0.03f) << clip->name;
        EXPECT_LE(peak, 1.0f) << clip->name << " would clip";
        // This is the root mean square over the whole clip, so one loud click in a silent clip is
        // not enough to pass.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->sampleCount())), 0.01) << clip->name << " is silent";
    }
}

} // namespace
} // namespace vd::test
