#pragma once
// Something the mixer hears: a clip player or a synthesiser. It makes mono samples; this base
// places them in stereo (by a fixed pan, or by where its object is relative to the listener),
// scales them by its volume and its bus, and glides between levels across a block so that a
// level set once a frame never clicks.
#include "platform/audio/AudioListener.h"
#include "platform/core/Component.h"

namespace vd {

class SoundEmitter : public Component {
public:
    float volume = 1.0f; // 0..1
    bool mute = false;
    AudioBus bus = AudioBus::Effects;
    float pan = 0.0f;           // -1 left .. 1 right, when not spatial
    bool spatial = false;       // placed by its object's position relative to the listener
    float minDistance = 6.0f;   // m within which a spatial sound is at full level
    float maxDistance = 150.0f; // m beyond which it is silent

    // Adds this emitter's next `frames` stereo frames (interleaved left, right) at `rate` Hz into
    // `stereo` and moves on.
    void mixInto(float* stereo, int frames, int rate);
    // Moves on by `frames` without making a sound (a silent mixer).
    virtual void advance(int frames, int rate) = 0;
    // Left and right gains for a sound at `offset` (m, from the listener) heard with `right` as
    // the ear's right: full level inside `near`, falling as 1/distance beyond, silent past `far`.
    static void placement(glm::vec3 offset, glm::vec3 right, float near, float far, float& left, float& rightGain);
    // Left and right gains of a fixed pan: the far side drops to 0.3, the near one stays at 1.
    static void balance(float pan, float& left, float& right);

protected:
    // Writes `frames` mono samples at `rate` into `mono`; false when it made none (stopped).
    virtual bool render(float* mono, int frames, int rate) = 0;
    // The next block starts at its level instead of gliding there (a sound that just started).
    void startAtLevel() { fresh_ = true; }

    void onEnable() override;
    void onDisable() override;

private:
    void targetGains(float& left, float& right) const;
    float left_ = 0.0f, right_ = 0.0f; // the gains the last block ended on
    bool fresh_ = true;
};

} // namespace vd
