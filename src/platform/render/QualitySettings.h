#pragma once
// Graphics quality levels 0 ("Fastest") to 5 ("Fantastic"). The renderer reads the current
// settings every frame, so a switch shows on the next frame. Headless runs keep the level only.
#include <array>
#include <optional>
#include <string>

namespace vd {

struct QualityLevel {
    const char* name;
    bool shadows;
    int shadowMapSize;     // texels
    float resolutionScale; // of the window, for the 3D image
    float drawDistance;    // factor on cameras' far plane and layer distances
    bool antiAliasing;     // smooth edges in a post pass
    float particleBudget;  // factor on particle emission
};

class QualitySettings {
public:
    static constexpr int kLevelCount = 6;

    static int getQualityLevel() { return level_; }
    // Out-of-range levels are clamped. Without `applyExpensiveChanges` only the settings that
    // cost nothing to switch (shadows on or off, draw distance, particles) change now; those that
    // make the renderer build new images (resolution, shadow-map size, edge smoothing) keep
    // their values until a later call applies them. Shadows wait for a shadow map if there is none.
    static void setQualityLevel(int level, bool applyExpensiveChanges = true);
    // A level given for the whole run (the command line's --quality, for benchmarks): it applies
    // now, whole, and later calls of setQualityLevel (the menu's settings) keep it, until a call
    // with none frees the level again.
    static void fixLevel(std::optional<int> level);
    // What the renderer uses now: the level's settings, or a mix while expensive changes wait.
    static const QualityLevel& current() { return current_; }
    static const std::array<QualityLevel, kLevelCount>& levels();

private:
    static inline int level_ = 5;
    static inline int fixed_ = -1; // none
    static QualityLevel current_;
};

} // namespace vd
