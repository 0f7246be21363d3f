#pragma once
// A navigation mesh baked to a file, with what it was built from: the geometry's fingerprint and
// the build settings. Reading hands the mesh back only when both match what is asked for, so a
// level that changed since the bake builds its own mesh again. A file that is missing, of another
// format, cut short or damaged reads as none.
#include "platform/nav/NavMesh.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vd {

// Writes the mesh (whole or not at all); false with the reason in `error`.
bool writeNavMeshFile(const std::string& path, const NavMesh& mesh, std::uint64_t fingerprint,
                      const NavBuildSettings& settings, std::string& error);

enum class NavMeshFileState { Read, Missing, Stale, Damaged };
struct NavMeshFileRead {
    NavMeshFileState state = NavMeshFileState::Missing;
    std::shared_ptr<NavMesh> mesh; // when Read
    std::string why;               // when Damaged
};
NavMeshFileRead readNavMeshFile(const std::string& path, std::uint64_t fingerprint, const NavBuildSettings& settings);

} // namespace vd
