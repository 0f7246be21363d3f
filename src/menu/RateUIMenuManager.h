#pragma once
// The rating prompt: first "do you enjoy the game?", then the invitation to rate it in the store.
// Rating or declining for good marks the profile and saves it.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class GameObject;

class RateUIMenuManager : public Component {
public:
    ObjectRef<GameObject> UI1; // the question
    ObjectRef<GameObject> UI2; // the invitation

    void enjoyingGame();
    void closeRateUs();
    void RateUSURL();
    void NeverShoRateUS();

protected:
    void onEnable() override;
};

} // namespace vd
