/*
 * Registers script commands that act on the live scene. press and dump-ui work from the list of
 * usable controls, while click looks up one object by path and says why it cannot be used. Those
 * finish in a single call. screenshot and window-size span frames: they make their request when
 * step.first is set, then return waiting and check again on later calls. Failures travel as text
 * in the outcome.
 */
#include "platform/ui/UiCommands.h"

#include "platform/automation/ScriptRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/ui/Selectable.h"

#include <SDL.h>
#include <iostream>
#include <map>
#include <memory>

namespace vd {
namespace {

// Objects queued for destruction are skipped although they are still in the scene, so a script
// cannot act on one about to go.
std::vector<Selectable*> shownControls() {
    std::vector<Selectable*> found;
    SceneManager::get().forEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy() || object.destroyQueued()) return;
        for (Selectable* s : object.getComponents<Selectable>())
            if (s->usable()) found.push_back(s);
    });
    return found;
}

ScriptOutcome press(const ScriptStep& step) {
    // args[0] is read unchecked here and in the other commands, relying on the argument counts
    // given at registration.
    const std::optional<std::string> argument =
        step.line.args.size() > 1 ? std::optional<std::string>(step.line.args[1]) : std::nullopt;
    const std::string why = pressBoundControl(step.line.args[0], argument);
    return why.empty() ? ScriptOutcome::done() : ScriptOutcome::failed(why);
}

ScriptOutcome click(const ScriptStep& step) {
    const std::string& path = step.line.args[0];
    GameObject* object = findObjectByPath(path);
    if (!object) return ScriptOutcome::failed("no object at '" + path + "'");
    if (!object->activeInHierarchy()) return ScriptOutcome::failed("'" + path + "' is hidden");
    Selectable* control = object->getComponent<Selectable>();
    if (!control) return ScriptOutcome::failed("'" + path + "' is not a control");
    // Activates without an argument, so a toggle flips, while a slider answers that it needs a
    // value.
    if (std::string why = control->activate(std::nullopt); !why.empty())
        return ScriptOutcome::failed("'" + path + "': " + why);
    return ScriptOutcome::done();
}

ScriptOutcome dumpUi(const ScriptStep&) {
    for (Selectable* control : shownControls()) {
        std::cout << control->gameObject().path();
        for (const BoundOperation& b : control->boundOperations())
            std::cout << "  " << b.operation << (b.argument.empty() ? "" : " " + b.argument);
        std::cout << '\n';
    }
    // Flushed so that the listing is out before the script goes on, even when the output is a
    // pipe.
    std::cout.flush();
    return ScriptOutcome::done();
}

// Waits for the renderer to take the shot at the end of a drawn frame.
ScriptOutcome screenshot(const ScriptStep& step) {
    // Holds requests between calls, keyed by the address of the script line, which must therefore
    // stay the same while the step waits.
    static std::map<const ScriptLine*, std::shared_ptr<const ScreenshotRequest>> waiting;
    if (step.first) {
        if (!Renderer::current())
            return ScriptOutcome::failed("screenshots need the window: run without --headless "
                                         "(SDL_VIDEODRIVER=offscreen draws without a display)");
        waiting[&step.line] = Screenshot::capture(step.line.args[0]);
    }
    const auto request = waiting[&step.line];
    // A request that is not done means the shot is still pending, so the step stays on this line.
    if (!request || !request->done) return ScriptOutcome::waiting();
    // Erased so the map does not keep finished requests. The local shared_ptr keeps this one alive
    // for reading its result below.
    waiting.erase(&step.line);
    return request->ok ? ScriptOutcome::done() : ScriptOutcome::failed(request->error);
}

// Resizes the window as a player dragging its corner would, and waits (up to a second) for the
// new size to be drawn. The offscreen driver draws into a surface of the window's first size,
// so there the window may shrink but not grow past it.
ScriptOutcome windowSize(const ScriptStep& step) {
    const glm::ivec2 wanted(std::stoi(step.line.args[0]), std::stoi(step.line.args[1]));
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !Window::current()) return ScriptOutcome::failed("resizing needs the window: run without --headless");
    // Set once, when this command first gets here and before it resizes anything, so later calls
    // still compare with the size from before.
    static const glm::ivec2 firstSize = Window::current()->drawableSize();
    const char* driver = SDL_GetCurrentVideoDriver();
    // Either side being too large is enough to refuse: from 1280x720, a request for 1000x800
    // fails.
    if (driver && std::string(driver) == "offscreen" && (wanted.x > firstSize.x || wanted.y > firstSize.y))
        return ScriptOutcome::failed("the offscreen driver cannot grow the window past " + std::to_string(firstSize.x) + "x" +
                                     std::to_string(firstSize.y) + ": run under xvfb-run");
    // Asked for once; later calls only compare the drawable size, which may take some frames to
    // follow.
    if (step.first) SDL_SetWindowSize(window, wanted.x, wanted.y);
    const glm::ivec2 now = Window::current()->drawableSize();
    if (now == wanted) return ScriptOutcome::done();
    // The limit counts frames, not seconds: the step fails once 60 have passed since it started.
    if (Time::frameCount() - step.startFrame < 60) return ScriptOutcome::waiting();
    return ScriptOutcome::failed("the window stayed " + std::to_string(now.x) + "x" + std::to_string(now.y));
}

// Checks both arguments before the step runs, so windowSize can convert them without handling
// errors.
std::string sizeInPixels(const ScriptLine& line) {
    for (const std::string& a : line.args)
        if (a.empty() || a.size() > 5 || a.find_first_not_of("0123456789") != std::string::npos || std::stoi(a) < 64)
            return "the size is two whole numbers of pixels, each 64 or more";
    return "";
}

} // namespace

// Uses the first match in scene order and stops there, even if that control returns an error. No
// other pointer from the list is touched after a control has acted, since acting may change the
// scene. An empty result means success.
std::string pressBoundControl(const std::string& operation, const std::optional<std::string>& argument) {
    for (Selectable* control : shownControls()) {
        if (!control->matches(operation, argument)) continue;
        if (std::string why = control->activate(argument); !why.empty()) return control->gameObject().path() + ": " + why;
        return {};
    }
    return "no shown control is bound to " + operation + (argument ? " " + *argument : "");
}

void registerUiScriptCommands() {
    // Only the dot is checked up front; whether a control is bound to the operation depends on
    // what is shown when the step runs.
    ScriptRunner::registerCommand("press", {1, 2, "press <Component>.<operation> [arg]",
        [](const ScriptLine& line) -> std::string {
            return line.args[0].find('.') == std::string::npos ? "name the operation as Component.operation" : "";
        },
        press});
    ScriptRunner::registerCommand("click", {1, 1, "click <object path>", nullptr, click});
    ScriptRunner::registerCommand("dump-ui", {0, 0, "dump-ui", nullptr, dumpUi});
    ScriptRunner::registerCommand("screenshot", {1, 1, "screenshot <file.png>", nullptr, screenshot});
    ScriptRunner::registerCommand("window-size", {2, 2, "window-size <width> <height>", sizeInPixels, windowSize});
}

} // namespace vd
