/*
 * Lets automation scripts check which screen or popup the menu is on, and open a popup by name.
 * Each registration pairs a check of the script line with the step to run; the check rejects
 * unknown names, and the steps rely on that when they dereference the result of parse. The steps
 * reach the menu through MainMenuManager::Instance and fail with a message when there is none.
 */
#include "menu/MenuScriptCommands.h"

#include "menu/MainMenuManager.h"
#include "platform/automation/ScriptRunner.h"

#include <optional>
#include <string>

namespace vd {
namespace {

// Compares the name with the toString text of each value from 0 to count - 1. The match is exact,
// including case, and it needs enum values that run without gaps from 0.
template <typename E> std::optional<E> parse(const std::string& name, int count) {
    for (int i = 0; i < count; ++i)
        if (name == toString(static_cast<E>(i))) return static_cast<E>(i);
    return std::nullopt;
}

constexpr int kMenus = kMenuScreenCount;
constexpr int kPopups = kMenuPopupCount;

template <typename E> std::string names(int count) {
    std::string all;
    // The separator goes before each name but the first, so three values give "A, B, C".
    for (int i = 0; i < count; ++i) all += std::string(i ? ", " : "") + toString(static_cast<E>(i));
    return all;
}

ScriptOutcome expectMenu(const ScriptStep& step) {
    const MainMenuManager* nav = MainMenuManager::Instance.get();
    if (!nav) return ScriptOutcome::failed("the menu is not open");
    const MenuNames wanted = *parse<MenuNames>(step.line.args[0], kMenus);
    if (nav->currentMenuName == wanted) return ScriptOutcome::done();
    return ScriptOutcome::failed(std::string("the screen is ") + toString(nav->currentMenuName));
}

ScriptOutcome expectPopup(const ScriptStep& step) {
    const MainMenuManager* nav = MainMenuManager::Instance.get();
    if (!nav) return ScriptOutcome::failed("the menu is not open");
    // Compared as text, so that "none" can stand for no popup. The visible flag is asked first
    // because currentSubMenu still names the last popup after it has closed.
    const std::string shown = nav->isSubMenuVisible ? toString(nav->currentSubMenu) : "none";
    if (shown == step.line.args[0]) return ScriptOutcome::done();
    return ScriptOutcome::failed("the popup is " + shown);
}

ScriptOutcome showPopup(const ScriptStep& step) {
    MainMenuManager* nav = MainMenuManager::Instance.get();
    if (!nav) return ScriptOutcome::failed("the menu is not open");
    // Going through showSubMenu means an open popup is replaced and the opening cue plays, as in
    // normal play.
    nav->showSubMenu(*parse<SubMenuNames>(step.line.args[0], kPopups));
    return ScriptOutcome::done();
}

std::string needsPopupName(const ScriptLine& line) {
    return parse<SubMenuNames>(line.args[0], kPopups) ? "" : "the popup must be one of " + names<SubMenuNames>(kPopups);
}

} // namespace

void registerMenuScriptCommands() {
    ScriptRunner::registerCommand("expect-menu", {1, 1, "expect-menu <MenuNames value>",
        [](const ScriptLine& line) -> std::string {
            return parse<MenuNames>(line.args[0], kMenus) ? "" : "the screen must be one of " + names<MenuNames>(kMenus);
        },
        expectMenu});
    ScriptRunner::registerCommand("expect-popup", {1, 1, "expect-popup <SubMenuNames value>|none",
        [](const ScriptLine& line) -> std::string {
            return line.args[0] == "none" || parse<SubMenuNames>(line.args[0], kPopups)
                       ? ""
                       : "the popup must be none or one of " + names<SubMenuNames>(kPopups);
        },
        expectPopup});
    // Opens a popup the way the game's own code does (for looks and screenshots of popups that
    // only a race or an advertisement opens).
    ScriptRunner::registerCommand("show-popup", {1, 1, "show-popup <SubMenuNames value>", needsPopupName, showPopup});
}

} // namespace vd
