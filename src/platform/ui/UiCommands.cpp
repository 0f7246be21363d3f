#include "platform/ui/UiCommands.h"

#include "platform/automation/ScriptRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Selectable.h"

#include <iostream>
#include <map>
#include <memory>

namespace vd {
namespace {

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
    std::cout.flush();
    return ScriptOutcome::done();
}

// Waits for the renderer to take the shot at the end of a drawn frame.
ScriptOutcome screenshot(const ScriptStep& step) {
    static std::map<const ScriptLine*, std::shared_ptr<const ScreenshotRequest>> waiting;
    if (step.first) {
        if (!Renderer::current())
            return ScriptOutcome::failed("screenshots need the window: run without --headless "
                                         "(SDL_VIDEODRIVER=offscreen draws without a display)");
        waiting[&step.line] = Screenshot::capture(step.line.args[0]);
    }
    const auto request = waiting[&step.line];
    if (!request || !request->done) return ScriptOutcome::waiting();
    waiting.erase(&step.line);
    return request->ok ? ScriptOutcome::done() : ScriptOutcome::failed(request->error);
}

} // namespace

std::string pressBoundControl(const std::string& operation, const std::optional<std::string>& argument) {
    for (Selectable* control : shownControls()) {
        if (!control->matches(operation, argument)) continue;
        if (std::string why = control->activate(argument); !why.empty()) return control->gameObject().path() + ": " + why;
        return {};
    }
    return "no shown control is bound to " + operation + (argument ? " " + *argument : "");
}

void registerUiScriptCommands() {
    ScriptRunner::registerCommand("press", {1, 2, "press <Component>.<operation> [arg]",
        [](const ScriptLine& line) -> std::string {
            return line.args[0].find('.') == std::string::npos ? "name the operation as Component.operation" : "";
        },
        press});
    ScriptRunner::registerCommand("click", {1, 1, "click <object path>", nullptr, click});
    ScriptRunner::registerCommand("dump-ui", {0, 0, "dump-ui", nullptr, dumpUi});
    ScriptRunner::registerCommand("screenshot", {1, 1, "screenshot <file.png>", nullptr, screenshot});
}

} // namespace vd
