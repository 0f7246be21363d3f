/*
 * Finds the tallest ramp in a level's track and works out from its place, turn and size where a
 * picture camera stands and looks. One flag, shared by the whole process, decides whether that
 * camera is created, so it must be set before the camera is placed.
 */
#include "scenes/RampShot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace vd {
namespace {

bool wanted = false;

constexpr float kBehind = 4.5f;  // m behind the ramp's foot
constexpr float kBeside = 2.5f;  // m to its right
constexpr float kAbove = 1.6f;   // m over its lip
constexpr float kBeyond = 7.0f;  // m past the lip that the camera looks at

} // namespace

std::optional<RampShotView> rampShotView(const LevelData& level) {
    const TrackPiece* highest = nullptr;
    // The strict comparison keeps the first of several equally high ramps.
    for (const TrackPiece& piece : level.track)
        if (piece.kind == TrackPiece::Kind::Ramp && (!highest || piece.size.y > highest->size.y)) highest = &piece;
    if (!highest) return std::nullopt;
    const float yaw = glm::radians(highest->yaw);
    const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw)), right(std::cos(yaw), 0.0f, -std::sin(yaw));
    // The piece's position is the middle of its base. For a ramp at the origin with yaw 0, 6 m
    // long and 2 m high, the foot is at z = -3 and the lip at (0, 2, 3), which gives an eye at
    // (2.5, 3.6, -7.5) and a target at (0, 1, 10).
    const glm::vec3 foot = highest->position - ahead * (highest->size.z * 0.5f);
    const glm::vec3 lip = highest->position + ahead * (highest->size.z * 0.5f) + glm::vec3(0, highest->size.y, 0);
    return RampShotView{foot - ahead * kBehind + right * kBeside + glm::vec3(0, highest->size.y + kAbove, 0),
                        lip + ahead * kBeyond - glm::vec3(0, highest->size.y * 0.5f, 0)};
}

void setRampShot(bool on) { wanted = on; }
bool rampShotWanted() { return wanted; }

void placeRampShotCamera(const LevelData& level) {
    if (!wanted) return;
    const std::optional<RampShotView> view = rampShotView(level);
    if (!view) {
        Log::warning("ramp shot: ", level.file, " has no ramp");
        return;
    }
    GameObject& g = createGameObject("RampShotCamera");
    g.transform().setPosition(view->eye);
    g.transform().lookAt(view->target);
    Camera& camera = g.addComponent<Camera>();
    camera.depth = 10.0f; // over the chase, level and story cameras
    camera.farClipPlane = 600.0f;
}

} // namespace vd
