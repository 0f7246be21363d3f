#pragma once
// What the pedals ask of the rider figure: play a stunt clip by its stunt name ("bannyhope",
// "backflip360", "rightflip180", "manual"). The rider animation implements it.
#include <string_view>

namespace vd {

class RiderClipPlayer {
public:
    virtual ~RiderClipPlayer() = default;
    virtual void PlayA(std::string_view stunt) = 0;
};

} // namespace vd
