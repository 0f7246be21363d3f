#pragma once
// Swings its object's roll to and fro: roll = sin(time ÷ _Period) × _Angle degrees.
#include "platform/core/Component.h"

namespace vd {

class Rotator : public Component {
public:
    float _Angle = 10.0f; // degrees of swing either way
    float _Period = 1.0f; // time divisor: a full swing takes 2π × _Period s
    float _Time = 0.0f;   // state: s accumulated

protected:
    void update() override;
};

} // namespace vd
