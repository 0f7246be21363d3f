#pragma once
// One level button: locked (with the video offer on the next level when a video is ready) or
// open (marked when it is the selected level), and its earned stars.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <vector>

namespace vd {

class GameObject;
class Image;
class Text;
struct PlayerDataSerializeable;

class LevelUIController : public Component {
public:
    // Scene settings.
    int levelID = 1;
    ObjectRef<GameObject> freeLockedImage; // the next level can be opened with a video
    ObjectRef<GameObject> lockImage;
    ObjectRef<GameObject> levelButton;
    ObjectRef<GameObject> levelButtonCurrent; // the look of the selected level
    ObjectRef<Text> levelNoText;
    std::vector<ObjectRef<Image>> starsList;
    std::array<SpritePtr, 2> starsSpriteList; // 0 earned, 1 empty

    PlayerDataSerializeable* playerData = nullptr;

    void RefreshState();

protected:
    void onEnable() override;
};

} // namespace vd
