// A navigation mesh baked to a file reads back as the same mesh while the geometry and the build
// settings are those it was baked from; a stale, damaged or lying file reads as none, and the
// cache then builds the mesh as if there were no file.
#include "platform/core/Log.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshFile.h"
#include "support/TempDir.h"

#include <cstring>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace vd::test {
namespace {

// Each test starts from a wall on a floor, built into a mesh in memory and baked to a file in a
// temporary folder by the fixture's constructor. The tests then read that file back, directly or
// through the cache, after changing the geometry, the settings or the file's bytes, and compare
// the result with the mesh in memory. The cache's meshes, build records and baked folders are
// shared by the whole process, so the fixture clears them on both sides of a test.
NavGeometry floorWithWall() {
    NavGeometry g;
    g.addBox(glm::translate(glm::mat4(1.0f), {0, -0.25f, 0}), {10, 0.25f, 10});
    g.addBox(glm::translate(glm::mat4(1.0f), {0, 1, 0}), {0.25f, 1, 6});
    return g;
}

// The straight way from x = -6 to x = 6 at z = 0 is blocked by the wall, so the corners depend on
// the mesh's polygons and links. EXPECT is used since ASSERT cannot return from a function that
// gives a value.
std::vector<glm::vec3> pathRoundTheWall(const NavMesh& mesh) {
    std::vector<glm::vec3> corners;
    EXPECT_TRUE(mesh.findPath({-6, 0, 0}, {1, 1, 1}, {6, 0, 0}, {1, 1, 1}, corners));
    return corners;
}

std::string bytesOf(const std::string& path) { return readFile(path); }
// The temporary stream closes at the end of the statement, so the bytes are on file before a
// reader opens it.
void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

class NavMeshFileTest : public testing::Test {
protected:
    NavMeshFileTest() {
        NavMeshCache::clear();
        std::string error;
        built = NavMesh::build(geometry, {}, error);
        EXPECT_TRUE(built) << error;
        EXPECT_TRUE(writeNavMeshFile(file, *built, geometry.fingerprint(), {}, error)) << error;
    }
    // The body runs before the members are destroyed, so the cache lets go of the temporary folder
    // while it still exists.
    ~NavMeshFileTest() override {
        NavMeshCache::setBakedFolders({});
        NavMeshCache::clear();
    }

    // Members are initialised in this order: the folder must come before the file path made from
    // it, and the geometry is filled before the constructor's body builds from it.
    TempDir dir;
    NavGeometry geometry = floorWithWall();
    std::shared_ptr<NavMesh> built;
    // Named by the cache itself, so that a get of level_1.json looks for this very file.
    std::string file = dir.file(NavMeshCache::bakedFileName("level_1.json"));
};

TEST_F(NavMeshFileTest, ABakedMeshReadsBackAsTheSameMeshOnlyForItsGeometryAndSettings) {
    const NavMeshFileRead read = readNavMeshFile(file, geometry.fingerprint(), {});
    ASSERT_EQ(read.state, NavMeshFileState::Read) << read.why;
    EXPECT_EQ(read.mesh->data(), built->data());
    EXPECT_EQ(read.mesh->polygonCount(), built->polygonCount());
    EXPECT_EQ(read.mesh->cellSize(), built->cellSize());
    EXPECT_EQ(pathRoundTheWall(*read.mesh), pathRoundTheWall(*built));

    NavGeometry edited = geometry;
    edited.addBox(glm::translate(glm::mat4(1.0f), {5, 0.5f, 5}), {1, 0.5f, 1});
    NavBuildSettings finer;
    finer.cellSize = 0.25f;
    EXPECT_EQ(readNavMeshFile(file, edited.fingerprint(), {}).state, NavMeshFileState::Stale);
    EXPECT_EQ(readNavMeshFile(file, geometry.fingerprint(), finer).state, NavMeshFileState::Stale);
    EXPECT_EQ(readNavMeshFile(dir.file("none.navmesh"), geometry.fingerprint(), {}).state, NavMeshFileState::Missing);
}

TEST_F(NavMeshFileTest, ADamagedFileReadsAsNone) {
    const std::string good = bytesOf(file);
    // The mesh's bytes end the file, so what is left over is the header, whatever its layout.
    const std::size_t headerSize = good.size() - built->data().size();
    std::string flipped = good, otherMagic = good, lyingCounts = good;
    // An XOR with a value other than 0 changes the byte whatever it held, and the header with its
    // checksum stays as it was.
    flipped[headerSize + 40] = static_cast<char>(flipped[headerSize + 40] ^ 0x5A);
    otherMagic[0] = 'X';
    // The mesh's own header (Detour's: magic, version, x, y, layer, user id, then the polygon count
    // at byte 24) claims more polygons than it holds, its checksum made to match: the reader must
    // not trust the counts.
    constexpr std::size_t kPolygonCountAt = 24;
    std::int32_t polygons = 0;
    std::memcpy(&polygons, lyingCounts.data() + headerSize + kPolygonCountAt, sizeof polygons);
    // Shows that offset 24 really holds the polygon count before the test falsifies it.
    EXPECT_EQ(polygons, built->polygonCount());
    polygons += 1000;
    std::memcpy(lyingCounts.data() + headerSize + kPolygonCountAt, &polygons, sizeof polygons);
    // Taken after the count is changed and over the mesh's bytes alone; it goes into the header's
    // last eight bytes.
    const std::uint64_t checksum = fnv1a(lyingCounts.data() + headerSize, lyingCounts.size() - headerSize);
    std::memcpy(lyingCounts.data() + headerSize - sizeof checksum, &checksum, sizeof checksum);
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"empty", "", "cut short in its header"},
        {"cut in its header", good.substr(0, 12), "cut short in its header"},
        {"cut in its mesh", good.substr(0, good.size() - 7), "cut short in its mesh"},
        {"a byte too many", good + "x", "longer than its mesh"},
        {"a byte changed", flipped, "its mesh does not match its checksum"},
        {"another format", otherMagic, "not a navigation mesh file of this game"},
        {"counts that lie", lyingCounts, "not a whole navigation mesh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        const NavMeshFileRead read = readNavMeshFile(file, geometry.fingerprint(), {});
        EXPECT_EQ(read.state, NavMeshFileState::Damaged);
        EXPECT_EQ(read.why, c.why);
        EXPECT_FALSE(read.mesh);
    }
}

TEST_F(NavMeshFileTest, TheCacheReadsABakedMeshAndBuildsWhenTheFileIsStaleOrDamaged) {
    // The first folder does not exist, so the lookup has to go on to the second.
    NavMeshCache::setBakedFolders({dir.file("missing folder"), dir.path().string()});
    {
        Log::Capture log;
        const auto mesh = NavMeshCache::get("level_1.json", geometry);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->data(), built->data());
        ASSERT_EQ(NavMeshCache::builds().size(), 1u);
        EXPECT_TRUE(NavMeshCache::builds()[0].baked);
        EXPECT_EQ(NavMeshCache::builds()[0].polygons, built->polygonCount());
        EXPECT_TRUE(log.contains("Navigation mesh for level_1.json read from its baked file in "));
    }
    // Without this the records would still begin with the baked read above, and builds()[0] would
    // not speak of the next get.
    NavMeshCache::clear();
    NavGeometry edited = geometry;
    edited.addBox(glm::translate(glm::mat4(1.0f), {5, 0.5f, 5}), {1, 0.5f, 1});
    ASSERT_TRUE(NavMeshCache::get("level_1.json", edited));
    EXPECT_FALSE(NavMeshCache::builds()[0].baked) << "a level changed since the bake builds its own";

    NavMeshCache::clear();
    // The old bytes are read before the file is truncated. The 100 kept must reach past the
    // header, or the reason logged would be another.
    writeBytes(file, bytesOf(file).substr(0, 100));
    Log::Capture log;
    const auto mesh = NavMeshCache::get("level_1.json", geometry);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->data(), built->data());
    EXPECT_FALSE(NavMeshCache::builds()[0].baked);
    EXPECT_TRUE(log.contains("Navigation mesh file " + file + " passed over: cut short in its mesh"));

    // Only a plain file name is looked up: a key never reaches outside the folders.
    NavMeshCache::clear();
    NavMeshCache::setBakedFolders({dir.file("sub")});
    std::filesystem::create_directory(dir.file("sub"));
    std::string error;
    // This file matches the geometry and settings and lies one level above the only folder, so a
    // mesh that is not baked shows that the key was not followed there.
    ASSERT_TRUE(writeNavMeshFile(dir.file("outside.navmesh"), *built, geometry.fingerprint(), {}, error));
    ASSERT_TRUE(NavMeshCache::get("../outside", geometry));
    EXPECT_FALSE(NavMeshCache::builds()[0].baked);
}

} // namespace
} // namespace vd::test
