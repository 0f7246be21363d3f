/*
 * Game code feeds named plots, text values and a controls table into one shared state, whether or
 * not anything draws it. Once install has hooked the panel into the UI renderer, the panel's draw
 * call reads that state, checks F1 and builds the ImGui windows afresh. Feeding and drawing meet
 * only in the state, so feeding may begin before install.
 */
#include "platform/ui/DevOverlay.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <deque>
#include <imgui.h>
#include <map>
#include <utility>
#include <vector>

namespace vd {
namespace {

struct State {
    std::map<std::string, std::deque<float>> plots;
    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> controls;
    bool shown = false;
};

constexpr float kClearOfCornerButtons = 0.14f; // of the display's height

State& state() {
    // Built on first use, so callers need no set-up step.
    static State s;
    return s;
}

void drawPlot(const char* name, const std::deque<float>& samples) {
    if (samples.empty()) return;
    // PlotLines needs contiguous floats, which a deque doesn't give.
    const std::vector<float> values(samples.begin(), samples.end());
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    char label[96];
    std::snprintf(label, sizeof label, "%.2f", values.back());
    ImGui::Text("%s", name);
    // A flat history would give a range of zero height, so the top is raised by one: samples all
    // at 16 are plotted from 16 to 17.
    ImGui::PlotLines(label, values.data(), static_cast<int>(values.size()), 0, nullptr, *lo, *hi == *lo ? *lo + 1.0f : *hi,
                     ImVec2(240, 30));
}

void draw() {
    State& s = state();
    // Read before the early return, or a hidden overlay could never be opened again.
    if (Input::getKeyDown("f1")) s.shown = !s.shown;
    if (!s.shown || !Engine::exists()) return;
    const std::vector<float> frames = Engine::current().stats().frameTimes.recent();
    const std::deque<float> recent(frames.begin(), frames.end());
    // Below the top corners, where scenes put their back buttons and readouts (720-line layouts
    // end them about 80 lines down).
    ImGui::SetNextWindowPos(ImVec2(12, ImGui::GetIO().DisplaySize.y * kClearOfCornerButtons), ImGuiCond_Once);
    ImGui::SetNextWindowBgAlpha(0.8f);
    ImGui::Begin("Developer (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
    drawPlot("Frame time (ms)", recent);
    if (const Renderer* r = Renderer::current())
        ImGui::Text("%d draw calls, %zu triangles, %d culled", r->lastFrame().drawCalls, r->lastFrame().triangles, r->lastFrame().culled);
    for (const auto& [name, samples] : s.plots) drawPlot(name.c_str(), samples);
    for (const auto& [name, text] : s.values) ImGui::Text("%s: %s", name.c_str(), text.c_str());
    ImGui::End();

    // The controls window belongs to the same toggle but appears only when the game has listed
    // rows.
    if (s.controls.empty()) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The pivot (1, 1) places the window's bottom right corner 12 pixels in from the display's, so
    // it grows up and left as rows are added.
    ImGui::SetNextWindowPos(ImVec2(screen.x - 12, screen.y - 12), ImGuiCond_Always, ImVec2(1, 1));
    ImGui::SetNextWindowBgAlpha(0.8f);
    ImGui::Begin("Controls", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
    if (ImGui::BeginTable("keys", 2)) {
        for (const auto& [keys, action] : s.controls) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(keys.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(action.c_str());
        }
        // EndTable is due only when BeginTable returned true, while End must follow Begin either
        // way.
        ImGui::EndTable();
    }
    ImGui::End();
}

} // namespace

void DevOverlay::plot(const std::string& name, float v) {
    auto& samples = state().plots[name];
    samples.push_back(v);
    // Each call adds one sample, so dropping one is enough: the 241st pushes out the first.
    if (samples.size() > kHistory) samples.pop_front();
}

void DevOverlay::value(const std::string& name, std::string text) { state().values[name] = std::move(text); }
void DevOverlay::setControls(std::vector<std::pair<std::string, std::string>> rows) { state().controls = std::move(rows); }
bool DevOverlay::shown() { return state().shown; }
void DevOverlay::setShown(bool shown) { state().shown = shown; }
// Replaces the whole state, so the controls table is emptied and the overlay hidden as well.
void DevOverlay::reset() { state() = State{}; }

void DevOverlay::install(UiRenderer& renderer) {
    renderer.addPanel([](UiPainter&, glm::vec2) { draw(); });
}

} // namespace vd
