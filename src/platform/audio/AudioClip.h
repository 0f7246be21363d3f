#pragma once
// A sound: mono samples in -1..1 at a sample rate. The game's clips are synthesised in code
// (GeneratedClips) when their samples are first read: a silent mixer (headless) only moves
// through a clip by its length and never reads one.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vd {

class AudioClip {
public:
    using Synthesis = std::function<void(std::vector<float>& out)>; // fills `out`, already sized

    AudioClip(std::string clipName, int rate, std::vector<float> samples)
        : name(std::move(clipName)), sampleRate(rate), count_(samples.size()), samples_(std::move(samples)) {}
    AudioClip(std::string clipName, int rate, std::size_t count, Synthesis synthesise)
        : name(std::move(clipName)), sampleRate(rate), count_(count), synthesise_(std::move(synthesise)) {}

    std::string name;
    int sampleRate = 44100; // Hz

    std::size_t sampleCount() const { return count_; }
    // The samples, synthesised on the first call (on the main thread, where the mixer runs).
    const std::vector<float>& samples() const {
        if (synthesise_) {
            samples_.resize(count_);
            synthesise_(samples_);
            synthesise_ = nullptr;
        }
        return samples_;
    }
    float length() const { return count_ == 0 ? 0.0f : static_cast<float>(count_) / static_cast<float>(sampleRate); } // s

private:
    std::size_t count_ = 0;
    mutable std::vector<float> samples_;
    mutable Synthesis synthesise_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace vd
