#pragma once
// Shows the desktop ad networks' advertisements on screen: the banner as a strip at the top, an
// interstitial as a full-screen panel whose close button appears after 2 s, and a video as a
// full-screen panel with its countdown and a skip button. It follows whatever the networks have
// on screen; the close and skip buttons are the player's only say. Lives on the start-up objects.
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <cstddef>
#include <optional>

namespace vd {

class Button;
class GameObject;
class Image;
class Text;

class AdPresenter : public Component {
public:
    ObjectRef<GameObject> bannerSlot;   // the strip's place, 320 × 50 scaled
    ObjectRef<GameObject> fullScreen;   // the panel behind both full-screen kinds
    ObjectRef<GameObject> creativeSlot; // where the card is drawn
    ObjectRef<Button> closeButton;      // interstitial, after 2 s
    ObjectRef<Text> closeHint;          // "Close in 2" until then
    ObjectRef<GameObject> videoControls;
    ObjectRef<Text> countdown;
    ObjectRef<Image> progress; // how much of the video has played

    void Close(); // bound to the close button
    void Skip();  // bound to the skip button
    // Bound to a promoted game's call to action and to its banner: opens the game's page.
    void FollowAdvertisement();
    void FollowBanner();

protected:
    void update() override;

private:
    void bindFollow(Button* control, const char* operation, void (AdPresenter::*follow)());
    void showFullScreen(bool shown);
    void showBanner(bool shown);
    std::optional<std::size_t> drawnShowing_; // the record of the card drawn now
    bool bannerDrawn_ = false;
    ObjectRef<GameObject> card_;
    ObjectRef<GameObject> strip_;
};

// Builds the ad canvas (over every other canvas) with its presenter, kept across scene loads.
void addAdPresenter();

} // namespace vd
