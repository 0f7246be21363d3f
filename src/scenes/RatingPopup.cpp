/*
 * Builds a hidden two-page sheet over a results panel and wires its buttons to one
 * RateUIMenuManager. The manager sits on the sheet itself and gets both pages through UI1 and UI2,
 * while each button calls one of its methods when clicked. The sheet is returned inactive, so the
 * caller has to activate it to show the popup.
 */
#include "scenes/RatingPopup.h"

#include "menu/FocusNavigator.h"
#include "menu/RateUIMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace vd {
namespace {

const Color kSheet = rgb(0x223049); // opaque and lighter than the results panel, so it stands out
const Color kYes = rgb(0x27AE60);

// The click handler keeps an ObjectRef and tests it on each click, so a click does nothing once
// the reference is empty.
void bind(Button& button, const char* operation, RateUIMenuManager& rate, void (RateUIMenuManager::*call)()) {
    button.onClick.bind(operation, [ref = ObjectRef<RateUIMenuManager>(&rate), call] {
        if (ref) (ref.get()->*call)();
    });
}

GameObject& page(Transform& sheet, const char* name, const char* title, const char* text) {
    GameObject& group = ui::group(sheet, name);
    ui::text(group.transform(), "Title", {{0.5f, 1}, {620, 44}, {0, -38}}, title, 32.0f, ui::kAccent).shadow = true;
    ui::text(group.transform(), "Text", {{0.5f, 1}, {620, 34}, {0, -84}}, text, 23.0f, ui::kText);
    return group;
}

// x is the button's centre measured from the page's middle: widths of 220 at -120 and 120 leave a
// gap of 20, and widths of 180 at -195, 0 and 195 leave gaps of 15.
Button& answer(GameObject& page, const char* name, const char* caption, Color color, float x, float width) {
    return ui::button(page.transform(), name, {{0.5f, 0}, {width, 62}, {x, 46}}, caption, color);
}

} // namespace

GameObject& buildRatingPopup(Transform& panel) {
    // A sheet over the lower part of the results: the title and the stars stay in sight above it,
    // the coins line and the buttons under it wait for the answer.
    Image& sheet = ui::image(panel, "RateUsUI", {{0.5f, 0}, {660, 222}, {0, 121}}, kSheet);
    sheet.cornerRadius = 20.0f;
    Transform& t = sheet.transform();
    auto& rate = sheet.gameObject().addComponent<RateUIMenuManager>();

    GameObject& question = page(t, "Question", "ENJOYING VARDUNE?", "Tell us how the rides feel.");
    Button& yes = answer(question, "Yes", "YES!", kYes, -120, 220);
    yes.gameObject().addComponent<FocusPreferred>();
    bind(yes, "RateUIMenuManager.enjoyingGame", rate, &RateUIMenuManager::enjoyingGame);
    bind(answer(question, "No", "NOT REALLY", ui::kPanel, 120, 220), "RateUIMenuManager.closeRateUs", rate,
         &RateUIMenuManager::closeRateUs);

    GameObject& invitation = page(t, "Invitation", "THANK YOU!", "Would you rate Vardune in the store?");
    Button& store = answer(invitation, "Rate", "RATE", ui::kAccent, -195, 180);
    store.gameObject().addComponent<FocusPreferred>();
    bind(store, "RateUIMenuManager.RateUSURL", rate, &RateUIMenuManager::RateUSURL);
    // LATER calls the same method as NOT REALLY, so the manager can't tell the two answers apart
    // by the call; NEVER has its own.
    bind(answer(invitation, "Later", "LATER", ui::kPanel, 0, 180), "RateUIMenuManager.closeRateUs", rate, &RateUIMenuManager::closeRateUs);
    bind(answer(invitation, "Never", "NEVER", ui::kPanel, 195, 180), "RateUIMenuManager.NeverShoRateUS", rate,
         &RateUIMenuManager::NeverShoRateUS);

    rate.UI1 = &question;
    rate.UI2 = &invitation;
    sheet.gameObject().setActive(false);
    return sheet.gameObject();
}

} // namespace vd
