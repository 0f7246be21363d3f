/*
 * Stores a mesh as a fixed header followed by its raw bytes, and checks both on the way back.
 * Writing joins header and bytes into one string, so the target is replaced in a single step.
 * Reading judges the header first and rebuilds the mesh only once length and checksum agree.
 */
#include "platform/nav/NavMeshFile.h"

#include "platform/os/AtomicFile.h"

#include <array>
#include <cstring>
#include <fstream>

namespace vd {
namespace {

// The file: this header, then the mesh's bytes. Numbers in the machine's own order, as the mesh's
// bytes are: a file is read by the build that baked it, or one from the same package.
constexpr std::array<char, 8> kMagic{'V', 'D', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr std::uint32_t kFormat = 1;
constexpr std::uint64_t kMaxMeshBytes = 64u << 20; // far over any level's

// Copied to and from the file as raw memory, so the order and types of the fields are the format;
// changing them without a new kFormat would misread older files. With 64-bit numbers aligned to 8
// bytes there is no padding: 8 + 4 + 4 puts `fingerprint` at byte 16, and the whole takes 72.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint32_t format = kFormat;
    std::uint32_t reserved = 0;
    std::uint64_t fingerprint = 0;
    std::array<float, 7> settings{};
    float cellSize = 0.0f;
    std::uint64_t meshBytes = 0;
    std::uint64_t checksum = 0; // of the mesh's bytes
};

// The values are compared exactly, in this order. A build setting left out here could change
// without making a file stale.
std::array<float, 7> settingsOf(const NavBuildSettings& s) {
    return {s.cellSize, s.maxCells, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope};
}

} // namespace

bool writeNavMeshFile(const std::string& path, const NavMesh& mesh, std::uint64_t fingerprint,
                      const NavBuildSettings& settings, std::string& error) {
    const std::vector<unsigned char> bytes = mesh.data();
    Header header;
    header.fingerprint = fingerprint;
    header.settings = settingsOf(settings);
    header.cellSize = mesh.cellSize();
    header.meshBytes = bytes.size();
    header.checksum = fnv1a(bytes.data(), bytes.size());
    std::string content(sizeof header + bytes.size(), '\0');
    std::memcpy(content.data(), &header, sizeof header);
    std::memcpy(content.data() + sizeof header, bytes.data(), bytes.size());
    return AtomicFile::replace(path, content, error);
}

NavMeshFileRead readNavMeshFile(const std::string& path, std::uint64_t fingerprint, const NavBuildSettings& settings) {
    NavMeshFileRead read;
    std::ifstream in(path, std::ios::binary);
    if (!in) return read;
    const auto damaged = [&read](std::string why) {
        read.state = NavMeshFileState::Damaged;
        read.why = std::move(why);
        return read;
    };
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return damaged("cut short in its header");
    if (header.magic != kMagic || header.format != kFormat) return damaged("not a navigation mesh file of this game");
    // Tested before the mesh is read, so an outdated file costs only its header and counts as
    // Stale even if its mesh is damaged.
    if (header.fingerprint != fingerprint || header.settings != settingsOf(settings)) {
        read.state = NavMeshFileState::Stale;
        return read;
    }
    // The checksum does not cover the header, so this bounds what a damaged length can make the
    // next line allocate.
    if (header.meshBytes > kMaxMeshBytes) return damaged("its mesh is too large");
    std::vector<unsigned char> bytes(header.meshBytes);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return damaged("cut short in its mesh");
    if (in.peek() != std::ifstream::traits_type::eof()) return damaged("longer than its mesh");
    if (fnv1a(bytes.data(), bytes.size()) != header.checksum) return damaged("its mesh does not match its checksum");
    std::string error;
    read.mesh = NavMesh::fromData(bytes, header.cellSize, error);
    if (!read.mesh) return damaged(error);
    read.state = NavMeshFileState::Read;
    return read;
}

} // namespace vd
