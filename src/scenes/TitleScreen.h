#pragma once
// The start screen until the menu shell lands: the game's name, Ride and Quit, the main controls,
// and a loading panel while the free ride loads in the background.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <memory>

namespace vd {

class Button;
class GameObject;
class Image;
struct AsyncLoad;

class TitleScreen : public Component {
public:
    ObjectRef<GameObject> loadingPanel;
    ObjectRef<Image> loadingBar; // filled as the gameplay scene loads
    ObjectRef<Button> rideButton;

    // Loads the free ride in the background, once; Enter and Space do the same.
    void Ride();
    void Quit();

protected:
    void update() override;

private:
    std::shared_ptr<const AsyncLoad> load_;
};

// Builds the title screen's canvas ("Canvas") and the view behind it into the active scene.
void buildTitleScreen();

} // namespace vd
