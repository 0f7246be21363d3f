#include "platform/ui/DevOverlay.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <deque>
#include <imgui.h>
#include <map>
#include <vector>

namespace vd {
namespace {

struct State {
    std::map<std::string, std::deque<float>> plots;
    std::map<std::string, std::string> values;
    bool shown = false;
};

State& state() {
    static State s;
    return s;
}

constexpr const char* kControls =
    "W / Up        pedal          S / Down   brake, reverse\n"
    "A D / arrows  steer          X          rear (skid) brake\n"
    "Q E           lean left/right F V       lean fore/aft\n"
    "Space         bunny hop      N  back flip   M  turn 180\n"
    "B             hop right      /  hold    2  manual, full pedal\n"
    "R             restart upright  Right Shift+R  back to start\n"
    "C             reverse        Escape     pause / back\n"
    "Gamepad: left stick steers, triggers pedal and brake,\n"
    "  A hop, B rear brake, X flip, Y restart, Start pause";

void drawPlot(const char* name, const std::deque<float>& samples) {
    if (samples.empty()) return;
    const std::vector<float> values(samples.begin(), samples.end());
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    char label[96];
    std::snprintf(label, sizeof label, "%.2f", values.back());
    ImGui::Text("%s", name);
    ImGui::PlotLines(label, values.data(), static_cast<int>(values.size()), 0, nullptr, *lo, *hi == *lo ? *lo + 1.0f : *hi,
                     ImVec2(300, 48));
}

void draw() {
    State& s = state();
    if (Input::getKeyDown("f1")) s.shown = !s.shown;
    if (!s.shown || !Engine::exists()) return;
    const auto& frameMs = Engine::current().stats().frameMs;
    std::deque<float> recent(frameMs.end() - std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(frameMs.size()), DevOverlay::kHistory),
                             frameMs.end());
    ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_Once);
    ImGui::SetNextWindowBgAlpha(0.8f);
    ImGui::Begin("Developer (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
    drawPlot("Frame time (ms)", recent);
    if (const Renderer* r = Renderer::current())
        ImGui::Text("%d draw calls, %zu triangles, %d culled", r->lastFrame().drawCalls, r->lastFrame().triangles, r->lastFrame().culled);
    for (const auto& [name, samples] : s.plots) drawPlot(name.c_str(), samples);
    for (const auto& [name, text] : s.values) ImGui::Text("%s: %s", name.c_str(), text.c_str());
    if (ImGui::CollapsingHeader("Controls", ImGuiTreeNodeFlags_DefaultOpen)) ImGui::TextUnformatted(kControls);
    ImGui::End();
}

} // namespace

void DevOverlay::plot(const std::string& name, float v) {
    auto& samples = state().plots[name];
    samples.push_back(v);
    if (samples.size() > kHistory) samples.pop_front();
}

void DevOverlay::value(const std::string& name, std::string text) { state().values[name] = std::move(text); }
bool DevOverlay::shown() { return state().shown; }
void DevOverlay::setShown(bool shown) { state().shown = shown; }
void DevOverlay::reset() { state() = State{}; }

void DevOverlay::install(UiRenderer& renderer) {
    renderer.addPanel([](UiPainter&, glm::vec2) { draw(); });
}

} // namespace vd
