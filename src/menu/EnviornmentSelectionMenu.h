#pragma once
// The environment picker behind the world screen's cards: a locked environment is bought with
// gold (or shows the shortfall), an open one loads the gameplay scene at once.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace vd {

class MainMenuManager;

class EnviornmentSelectionMenu : public Component {
public:
    ObjectRef<MainMenuManager> menuManger;

    void SelectEnviornMent(int id);
    void UnlockEnviornment(); // the unlock popup's confirm control
};

} // namespace vd
