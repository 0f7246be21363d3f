/*
 * Holds at most two songs, one coming in and one going out, with fadeIn_ setting the level of
 * both. Mixing and silent advancing both end in fade, so a crossfade takes equally long either
 * way.
 */
#include "platform/audio/Music.h"

#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace vd {

void Music::play(SongPtr song) {
    if (song == playing()) return;
    // A song still fading out from an earlier change is dropped here at once.
    previous_ = std::move(current_);
    current_.reset();
    if (song) current_ = std::make_unique<SongVoices>(std::move(song));
    fadeIn_ = 0.0f;
}

SongPtr Music::playing() { return current_ ? current_->song() : nullptr; }
double Music::position() { return current_ ? current_->position() : 0.0; }

void Music::stop() {
    current_.reset();
    previous_.reset();
    fadeIn_ = 1.0f;
}

void Music::fade(int frames, int rate) {
    fadeIn_ = std::min(1.0f, fadeIn_ + static_cast<float>(frames) / (kCrossfadeSeconds * static_cast<float>(rate)));
    if (fadeIn_ >= 1.0f) previous_.reset();
}

void Music::mixInto(float* stereo, int frames, int rate) {
    const float gain = AudioListener::gain(AudioBus::Music) * kLevel;
    // An equal-power crossfade, its level eased in over the block's length by the block's end.
    const float in = std::sin(fadeIn_ * 1.5707963f);
    // Halfway, both gains are about 0.707, so their squares still add up to 1.
    const float out = std::cos(fadeIn_ * 1.5707963f);
    if (current_) current_->mixInto(stereo, frames, rate, gain * in);
    if (previous_) previous_->mixInto(stereo, frames, rate, gain * out);
    // Runs after mixing, so the outgoing song is heard in its last block before being freed.
    fade(frames, rate);
}

void Music::advance(int frames, int rate) {
    if (current_) current_->advance(frames, rate);
    if (previous_) previous_->advance(frames, rate);
    fade(frames, rate);
}

} // namespace vd
