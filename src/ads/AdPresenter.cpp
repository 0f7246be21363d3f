/*
 * Each frame, update polls the ad service and makes the canvas match it: first the banner strip,
 * then the full-screen panel with its card and controls. Strips and cards are drawn only when the
 * service's state changes, while countdowns and button visibility are refreshed every frame. The
 * buttons change nothing on screen themselves; they tell the service, and a later update shows the
 * result. addAdPresenter builds the canvas and fills the references that update reads.
 */
#include "ads/AdPresenter.h"

#include "ads/HouseAdArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdServices.h"
#include "platform/ui/UiFactory.h"

#include <cmath>
#include <string>

namespace vd {
namespace {

constexpr int kAdCanvasOrder = 1000;        // above every game canvas
constexpr glm::vec2 kBannerSize{320.0f, 50.0f}; // the standard banner, in canvas units
const Color kBackdrop = rgb(0x05080D);

} // namespace

void AdPresenter::Close() {
    // With no ad service the click does nothing; the three handlers below work the same way.
    if (AdServices* ads = AdServices::find()) ads->closeShown();
}

void AdPresenter::Skip() {
    if (AdServices* ads = AdServices::find()) ads->skipShown();
}

void AdPresenter::FollowAdvertisement() {
    if (AdServices* ads = AdServices::find()) ads->clickShown();
}

void AdPresenter::FollowBanner() {
    if (AdServices* ads = AdServices::find()) ads->clickBanner();
}

void AdPresenter::showFullScreen(bool shown) {
    if (fullScreen && fullScreen->activeSelf() != shown) fullScreen->setActive(shown);
    // Forgetting the record on hiding makes the next showing draw its card afresh, whatever its
    // record.
    if (!shown) drawnShowing_.reset();
}

void AdPresenter::showBanner(bool shown) {
    if (bannerSlot && bannerSlot->activeSelf() != shown) bannerSlot->setActive(shown);
}

// Called for each newly drawn strip or card, because its follow button is new too.
void AdPresenter::bindFollow(Button* control, const char* operation, void (AdPresenter::*follow)()) {
    if (!control) return;
    // Only a pointer follows an advertisement: the keys' focus never lands on one (the banner lies
    // over every popup), so an Enter meant for the game never opens a store page.
    control->navigable = false;
    // The handler tests this reference before the call, so a click that outlives the presenter
    // does nothing.
    const ObjectRef<AdPresenter> self(this);
    control->onClick.bind(operation, [self, follow] {
        if (self) (self.get()->*follow)();
    });
}

void AdPresenter::update() {
    const AdServices* ads = AdServices::find();
    const AdServices::Showing* showing = ads ? ads->onScreen() : nullptr;

    const bool banner = ads && ads->bannerShown();
    // Draws only as the banner goes from off to on, so one creative stays up for the whole spell.
    if (banner && !bannerDrawn_ && bannerSlot) {
        if (strip_) destroy(strip_.get());
        const DrawnAd strip = drawHouseAdBanner(bannerSlot->transform(), ads->bannerCreative());
        strip_ = strip.root;
        bindFollow(strip.follow, "AdPresenter.FollowBanner", &AdPresenter::FollowBanner);
    }
    // Holds the service's state, not the strip's visibility, so a full-screen advertisement
    // passing over the banner causes no redraw.
    bannerDrawn_ = banner;
    showBanner(banner && !showing); // a full-screen advertisement covers the strip

    // Must come before the early return, or the panel would stay up after a showing ends.
    showFullScreen(showing != nullptr);
    if (!showing) return;
    // Comparing records catches a showing that follows another with no empty frame between them.
    if (drawnShowing_ != showing->record && creativeSlot) {
        if (card_) destroy(card_.get());
        const DrawnAd card = drawHouseAdCard(creativeSlot->transform(), showing->creative);
        card_ = card.root;
        bindFollow(card.follow, "AdPresenter.FollowAdvertisement", &AdPresenter::FollowAdvertisement);
        drawnShowing_ = showing->record;
    }
    const bool video = showing->kind != AdKind::Interstitial;
    if (videoControls) videoControls->setActive(video);
    // For an interstitial either this button or the hint is active, never both; a video has
    // neither.
    if (closeButton) closeButton->gameObject().setActive(!video && ads->closeAvailable());
    if (closeHint) {
        closeHint->gameObject().setActive(!video && !ads->closeAvailable());
        // With a 2 s wait, 0.5 s elapsed leaves 1.5, shown as 2; the floor of 1 keeps the hint
        // from reading 0.
        const double left = std::ceil(AdServices::kCloseAfterSeconds - showing->elapsed);
        closeHint->text = "Close in " + std::to_string(static_cast<int>(std::max(left, 1.0)));
    }
    if (video && countdown) {
        // Rounded up, so 0.4 s left still reads 1.
        const int seconds = static_cast<int>(std::ceil(ads->countdownLeft()));
        countdown->text = (showing->kind == AdKind::RewardedVideo ? "Reward in " : "Video ends in ") + std::to_string(seconds);
    }
    // A quarter of the video left gives a fill of 0.75.
    if (video && progress) progress->setFillAmount(1.0f - ads->countdownLeft() / AdServices::kVideoSeconds);
}

void addAdPresenter() {
    GameObject& canvas = ui::canvas("AdCanvas", kAdCanvasOrder);
    // The presenter sits on the canvas, not on a panel, so hiding the panels never deactivates its
    // own object.
    auto& presenter = canvas.addComponent<AdPresenter>();
    const ObjectRef<AdPresenter> self(&presenter);

    // Lowering the strip by half its height, 25 units, sets its top edge against the canvas top.
    GameObject& banner = ui::group(canvas.transform(), "Banner", {{0.5f, 1.0f}, kBannerSize, {0.0f, -kBannerSize.y * 0.5f}});
    presenter.bannerSlot = &banner;
    banner.setActive(false);

    Image& backdrop = ui::image(canvas.transform(), "FullScreen", UiPlace::fill(), kBackdrop); // catches every click
    presenter.fullScreen = &backdrop.gameObject();
    presenter.creativeSlot = &ui::group(backdrop.transform(), "Creative");
    ui::text(backdrop.transform(), "AdTag", {{0.0f, 1.0f}, {80, 36}, {60, -36}}, "AD", 24.0f, rgb(0xB8C4D4));

    Button& close = ui::button(backdrop.transform(), "Close", {{1.0f, 1.0f}, {64, 64}, {-50, -50}}, "X", rgb(0x3A4656));
    close.onClick.bind("AdPresenter.Close", [self] {
        if (self) self->Close();
    });
    presenter.closeButton = &close;
    Text& hint = ui::text(backdrop.transform(), "CloseHint", {{1.0f, 1.0f}, {200, 40}, {-120, -50}}, "", 22.0f, rgb(0xB8C4D4));
    hint.font = FontStyle::Regular;
    presenter.closeHint = &hint;

    GameObject& controls = ui::group(backdrop.transform(), "Video");
    presenter.videoControls = &controls;
    presenter.countdown = &ui::text(controls.transform(), "Countdown", {{0.5f, 1.0f}, {400, 40}, {0, -40}}, "", 26.0f);
    Button& skip = ui::button(controls.transform(), "Skip", {{1.0f, 1.0f}, {150, 56}, {-95, -46}}, "SKIP", rgb(0x3A4656));
    skip.onClick.bind("AdPresenter.Skip", [self] {
        if (self) self->Skip();
    });
    Image& track = ui::image(controls.transform(), "Track", {{0.5f, 0.0f}, {900, 10}, {0, 34}}, rgb(0x2A3646));
    track.cornerRadius = 5.0f;
    Image& bar = ui::image(track.transform(), "Played", UiPlace::fill(), rgb(0xF5A623));
    bar.cornerRadius = 5.0f;
    bar.type = Image::Type::Filled;
    bar.setFillAmount(0.0f);
    presenter.progress = &bar;

    // Hides the card, buttons and video controls together, since all are children of the backdrop.
    backdrop.gameObject().setActive(false);
    SceneManager::get().dontDestroyOnLoad(canvas);
}

} // namespace vd
