/*
 * Turns an emitter's mono samples into stereo. While enabled, an emitter is in the EnabledSet; for
 * each block mixInto works out the target gains from volume, bus and pan or position, has the
 * subclass render, and adds the result while gliding from the previous block's gains. Those stored
 * gains are what joins one block to the next.
 */
#include "platform/audio/SoundEmitter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/EnabledSet.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

namespace vd {

void SoundEmitter::onEnable() {
    EnabledSet<SoundEmitter>::add(this);
    // Gains left from before it was disabled are stale, so the next block starts at its target.
    fresh_ = true;
}

void SoundEmitter::onDisable() { EnabledSet<SoundEmitter>::remove(this); }

void SoundEmitter::balance(float pan, float& left, float& right) {
    constexpr float kFarSideDrop = 0.7f; // a sound hard to one side keeps 30 % in the other ear
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Only the far ear is turned down: pan 0.5 gives left 0.65 and right 1.
    left = 1.0f - kFarSideDrop * std::max(pan, 0.0f);
    right = 1.0f - kFarSideDrop * std::max(-pan, 0.0f);
}

void SoundEmitter::placement(glm::vec3 offset, glm::vec3 right, float near, float far, float& left, float& rightGain) {
    const float distance = glm::length(offset);
    if (distance >= far) {
        left = rightGain = 0.0f;
        return;
    }
    // With near at 6, a sound 12 m directly to the right has level 0.5, giving left 0.15 and right
    // 0.5.
    const float level = near / std::max(near, distance);
    // Close by, a sound is in both ears alike; its side counts fully from `near` on.
    const float side = distance > 1e-3f ? glm::dot(offset / distance, right) * std::min(1.0f, distance / near) : 0.0f;
    balance(side, left, rightGain);
    left *= level;
    rightGain *= level;
}

void SoundEmitter::targetGains(float& left, float& right) const {
    const float level = mute ? 0.0f : AudioListener::gain(bus) * std::clamp(volume, 0.0f, 1.0f);
    if (spatial)
        placement(transform().position() - AudioListener::position(), AudioListener::right(), minDistance, maxDistance, left, right);
    else
        balance(pan, left, right);
    left *= level;
    right *= level;
}

void SoundEmitter::mixInto(float* stereo, int frames, int rate) {
    if (frames <= 0) return;
    float left = 0.0f, right = 0.0f;
    targetGains(left, right);
    if (fresh_) {
        left_ = left;
        right_ = right;
        fresh_ = false;
    }
    // Both the old and the new gains must be zero; an emitter just silenced still needs one block
    // to fade out.
    if (left == 0.0f && right == 0.0f && left_ == 0.0f && right_ == 0.0f) {
        advance(frames, rate); // nothing to hear: only move on
        return;
    }
    thread_local std::vector<float> mono;
    // Not cleared between uses, so render has to write every frame when it returns true.
    mono.resize(static_cast<std::size_t>(frames));
    if (!render(mono.data(), frames, rate)) return;
    const float stepLeft = (left - left_) / static_cast<float>(frames);
    const float stepRight = (right - right_) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        // Counting from i + 1 lands the last frame on the target, where the next block's glide
        // begins.
        const float gl = left_ + stepLeft * static_cast<float>(i + 1);
        const float gr = right_ + stepRight * static_cast<float>(i + 1);
        stereo[2 * i] += mono[static_cast<std::size_t>(i)] * gl;
        stereo[2 * i + 1] += mono[static_cast<std::size_t>(i)] * gr;
    }
    left_ = left;
    right_ = right;
}

} // namespace vd
