#include "scenes/RatingPopup.h"

#include "menu/FocusNavigator.h"
#include "menu/RateUIMenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "scenes/menu/MenuIcons.h"

namespace vd {
namespace {

const Color kCard = rgb(0x0F1620, 0.97f);
const Color kYes = rgb(0x27AE60);

void bind(Button& button, const char* operation, RateUIMenuManager& rate, void (RateUIMenuManager::*call)()) {
    button.onClick.bind(operation, [ref = ObjectRef<RateUIMenuManager>(&rate), call] {
        if (ref) (ref.get()->*call)();
    });
}

GameObject& page(Transform& card, const char* name, const char* title, const char* text) {
    GameObject& group = ui::group(card, name);
    ui::text(group.transform(), "Title", {{0.5f, 1}, {520, 50}, {0, -95}}, title, 34.0f, ui::kAccent).shadow = true;
    ui::text(group.transform(), "Text", {{0.5f, 0.5f}, {520, 70}, {0, 5}}, text, 24.0f, ui::kText);
    return group;
}

} // namespace

GameObject& buildRatingPopup(Transform& panel) {
    Image& shade = ui::image(panel, "RateUsUI", UiPlace::fill(), rgb(0x000000, 0.55f));
    shade.cornerRadius = 22.0f;
    Image& card = ui::image(shade.transform(), "Card", {{0.5f, 0.5f}, {580, 330}, {0, 0}}, kCard);
    card.cornerRadius = 22.0f;
    Transform& t = card.transform();
    for (int i = 0; i < 3; ++i)
        ui::image(t, "Star" + std::to_string(i + 1), {{0.5f, 1}, {44, 44}, {(i - 1) * 52.0f, -38}}, ui::kAccent, MenuIcons::star())
            .raycastTarget = false;
    auto& rate = shade.gameObject().addComponent<RateUIMenuManager>();

    GameObject& question = page(t, "Question", "ENJOYING VARDUNE?", "Tell us how the rides feel.");
    Button& yes = ui::button(question.transform(), "Yes", {{0.5f, 0}, {220, 64}, {-120, 55}}, "YES!", kYes);
    yes.gameObject().addComponent<FocusPreferred>();
    bind(yes, "RateUIMenuManager.enjoyingGame", rate, &RateUIMenuManager::enjoyingGame);
    Button& no = ui::button(question.transform(), "No", {{0.5f, 0}, {220, 64}, {120, 55}}, "NOT REALLY", ui::kPanel);
    bind(no, "RateUIMenuManager.closeRateUs", rate, &RateUIMenuManager::closeRateUs);

    GameObject& invitation = page(t, "Invitation", "THANK YOU!", "Would you rate Vardune in the store?\nIt helps a lot.");
    Button& store = ui::button(invitation.transform(), "Rate", {{0.5f, 0}, {170, 64}, {-180, 55}}, "RATE", ui::kAccent);
    store.gameObject().addComponent<FocusPreferred>();
    bind(store, "RateUIMenuManager.RateUSURL", rate, &RateUIMenuManager::RateUSURL);
    Button& later = ui::button(invitation.transform(), "Later", {{0.5f, 0}, {170, 64}, {0, 55}}, "LATER", ui::kPanel);
    bind(later, "RateUIMenuManager.closeRateUs", rate, &RateUIMenuManager::closeRateUs);
    Button& never = ui::button(invitation.transform(), "Never", {{0.5f, 0}, {170, 64}, {180, 55}}, "NEVER", ui::kPanel);
    bind(never, "RateUIMenuManager.NeverShoRateUS", rate, &RateUIMenuManager::NeverShoRateUS);

    rate.UI1 = &question;
    rate.UI2 = &invitation;
    shade.gameObject().setActive(false);
    return shade.gameObject();
}

} // namespace vd
