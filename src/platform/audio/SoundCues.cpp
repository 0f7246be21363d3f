/*
 * Plays one-shot cues from a single static list of voices. Starting a cue looks up its clip and
 * bus and appends a voice; each block then either adds the voices into the stereo buffer or only
 * moves their cursors, and both paths drop the voices that have run past their clip's end. Cursors
 * count clip samples rather than output frames, so a clip's own rate need not match the mixer's.
 */
#include "platform/audio/SoundCues.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/GeneratedClips.h"
#include "platform/audio/SoundEmitter.h"

#include <algorithm>

namespace vd {

AudioClipPtr SoundCues::clip(SoundCue cue) {
    namespace C = GeneratedClips;
    switch (cue) {
    case SoundCue::Click: return C::uiClick();
    case SoundCue::FocusMove: return C::focusTone();
    case SoundCue::PopupOpen: return C::popupOpen();
    case SoundCue::PopupClose: return C::popupClose();
    case SoundCue::Purchase: return C::purchase();
    case SoundCue::Upgrade: return C::upgrade();
    case SoundCue::Reward: return C::reward();
    case SoundCue::HealthKit: return C::healthKit();
    case SoundCue::Gate: return C::checkpoint();
    case SoundCue::GateMissed: return C::gateMissed();
    case SoundCue::CountdownTick: return C::countdownTick();
    case SoundCue::CountdownGo: return C::countdownGo();
    case SoundCue::LapBanner: return C::lapBanner();
    case SoundCue::LastLap: return C::lastLap();
    case SoundCue::Finish: return C::finish();
    case SoundCue::Win: return C::winJingle();
    case SoundCue::Loss: return C::lossJingle();
    case SoundCue::ReviveOffer: return C::reviveOffer();
    case SoundCue::Landing: return C::landing();
    case SoundCue::Crash: return C::crash();
    case SoundCue::TrickClean: return C::trickClean();
    case SoundCue::TrickSketchy: return C::trickSketchy();
    }
    return nullptr;
}

AudioBus SoundCues::bus(SoundCue cue) {
    switch (cue) {
    case SoundCue::Click:
    case SoundCue::FocusMove:
    case SoundCue::PopupOpen:
    case SoundCue::PopupClose:
    case SoundCue::Purchase:
    case SoundCue::Upgrade:
    case SoundCue::Reward:
    case SoundCue::Win:
    case SoundCue::Loss:
    case SoundCue::ReviveOffer: return AudioBus::Interface;
    // The remaining cues, from the race and the bicycle, share the effects bus; a new cue lands
    // here unless it is listed above.
    default: return AudioBus::Effects;
    }
}

void SoundCues::play(SoundCue cue, float volume) { start(cue, std::nullopt, volume); }
void SoundCues::playAt(SoundCue cue, glm::vec3 position, float volume) { start(cue, position, volume); }

void SoundCues::start(SoundCue cue, std::optional<glm::vec3> at, float volume) {
    AudioClipPtr c = clip(cue);
    // A silent cue must not take a voice, since with the list full it would push out one that can
    // be heard.
    if (!c || c->sampleCount() == 0 || volume <= 0.0f) return;
    // Makes room before adding, so the list never grows past kVoices; the lowest order number is
    // the voice started longest ago.
    if (static_cast<int>(voices_.size()) >= kVoices) {
        auto oldest = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) { return a.order < b.order; });
        voices_.erase(oldest);
    }
    voices_.push_back({std::move(c), bus(cue), 0.0, std::min(volume, 1.0f), at, ++started_});
}

int SoundCues::playing() { return static_cast<int>(voices_.size()); }
void SoundCues::stopAll() { voices_.clear(); }

void SoundCues::advance(int frames, int rate) {
    // Output frames become clip samples: 480 frames at 48000 Hz move a 44100 Hz clip on by 441.
    for (Voice& v : voices_) v.cursor += static_cast<double>(frames) * v.clip->sampleRate / rate;
    std::erase_if(voices_, [](const Voice& v) { return v.cursor >= static_cast<double>(v.clip->sampleCount()); });
}

void SoundCues::mixInto(float* stereo, int frames, int rate) {
    for (Voice& v : voices_) {
        // Read anew each block, so a change of bus level also reaches cues already playing.
        const float gain = AudioListener::gain(v.bus);
        float left = 1.0f, right = 1.0f;
        // The cue stays where it was started while the listener moves, so its gains are worked out
        // again for each block. A cue without a position keeps 1 in both ears.
        if (v.at) SoundEmitter::placement(*v.at - AudioListener::position(), AudioListener::right(), 6.0f, 150.0f, left, right);
        left *= gain * v.volume;
        right *= gain * v.volume;
        const std::vector<float>& s = v.clip->samples();
        const double step = static_cast<double>(v.clip->sampleRate) / rate;
        for (int i = 0; i < frames; ++i) {
            // Takes the sample at or before the cursor, without interpolation: at a step of
            // 0.91875 (44100 Hz into 48000) the first three frames read samples 0, 0 and 1.
            const auto at = static_cast<std::size_t>(v.cursor);
            if (at >= s.size()) break;
            stereo[2 * i] += s[at] * left;
            stereo[2 * i + 1] += s[at] * right;
            v.cursor += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.cursor >= static_cast<double>(v.clip->sampleCount()); });
}

} // namespace vd
