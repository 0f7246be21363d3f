#pragma once
// A sound: mono samples in -1..1 at a sample rate. The game's clips are synthesised in code
// (GeneratedClips).
#include <memory>
#include <string>
#include <vector>

namespace vd {

struct AudioClip {
    std::string name;
    int sampleRate = 44100; // Hz
    std::vector<float> samples;

    float length() const { return samples.empty() ? 0.0f : static_cast<float>(samples.size()) / static_cast<float>(sampleRate); } // s
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace vd
