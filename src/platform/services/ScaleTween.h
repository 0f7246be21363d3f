#pragma once
// The game's small tweening library: a scale-from tween that grows an object from a given x and
// y scale back to the scale it was authored with, over a time, with an ease. It removes itself
// when done.
#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace vd {

enum class Ease { Linear, EaseInOutExpo };

class ScaleTween : public Component {
public:
    glm::vec3 from{0.0f}; // starting scale; z is kept from the authored scale when `keepZ`
    bool keepZ = true;
    float time = 1.0f;    // s of scaled time
    Ease ease = Ease::EaseInOutExpo;

    // The eased share of the way at `t` in 0..1.
    static float eased(Ease ease, float t);
    // "easeInOutExpo" or "linear"; false for a name it does not know.
    static bool easeNamed(const std::string& name, Ease& out);

protected:
    void start() override;
    void update() override;

private:
    glm::vec3 to_{1.0f};
    float elapsed_ = 0.0f;
};

} // namespace vd
