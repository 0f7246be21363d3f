/*
 * Turns triangles into a single-tile Detour mesh by way of Recast's voxel grid, or restores such a
 * mesh from saved bytes, and answers point and path queries on it. Both routes end in
 * fromDetourData, which takes over the tile's memory and sets up the query object. Path queries
 * first snap their ends onto polygons, then find a corridor of polygons, then pull a straight line
 * through it. They write to scratch arrays held by the mesh, so even const queries on one mesh
 * must not run at the same time.
 */
#include "platform/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>

namespace vd {
namespace {

constexpr unsigned short kWalkableFlag = 1; // every polygon: the query filter includes it
// A corridor longer than this is cut off, and findPath then treats its last polygon as the place
// to head for.
constexpr int kMaxPathPolygons = 512;
// Includes the start, which findPath drops, so a caller receives at most 63 corners.
constexpr int kMaxCorners = 64;
// A search that runs out of nodes still gives a partial path toward the polygon nearest the goal.
constexpr int kQueryNodes = 4096;

// Frees a Recast object on every way out of build, including the early error returns. Copying is
// deleted because two owners would free the same pointer.
template <typename T, void (*Free)(T*)> struct Owned {
    T* ptr;
    explicit Owned(T* p) : ptr(p) {}
    ~Owned() { Free(ptr); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
};
using Heightfield = Owned<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;

// Relies on a glm::vec3 being three adjacent floats; build also reads the whole vertex array
// through the pointer to its first element.
const float* raw(const glm::vec3& v) { return &v.x; }

// True when `bytes` are one Detour tile whose parts, as its header counts them, fill it exactly:
// Detour itself reads the parts where the counts say, unchecked.
bool wholeTile(const std::vector<unsigned char>& bytes) {
    dtMeshHeader header;
    if (bytes.size() < sizeof header || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
    const int counts[] = {header.vertCount, header.polyCount, header.maxLinkCount, header.detailMeshCount,
                          header.detailVertCount, header.detailTriCount, header.bvNodeCount, header.offMeshConCount};
    // Negative counts would turn huge as size_t. The upper bound of 2^24 keeps the sizes below
    // within int, which dtAlign4 takes: 2^24 vertices of 12 bytes are about 201 million bytes.
    for (int count : counts)
        if (count < 0 || count > (1 << 24)) return false;
    // Detour pads each part to a multiple of 4 bytes, so 10 bytes take up 12.
    const auto part = [](std::size_t size) { return static_cast<std::size_t>(dtAlign4(static_cast<int>(size))); };
    const auto n = [](int count) { return static_cast<std::size_t>(count); };
    const std::size_t size = part(sizeof(dtMeshHeader)) + part(sizeof(float) * 3 * n(header.vertCount)) +
                             part(sizeof(dtPoly) * n(header.polyCount)) + part(sizeof(dtLink) * n(header.maxLinkCount)) +
                             part(sizeof(dtPolyDetail) * n(header.detailMeshCount)) +
                             part(sizeof(float) * 3 * n(header.detailVertCount)) + part(4 * n(header.detailTriCount)) +
                             part(sizeof(dtBVNode) * n(header.bvNodeCount)) +
                             part(sizeof(dtOffMeshConnection) * n(header.offMeshConCount));
    return size == bytes.size();
}

} // namespace

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // Scratch of the path queries (one thread uses a mesh at a time).
    mutable std::array<dtPolyRef, kMaxPathPolygons> path{};
    mutable std::array<float, 3 * kMaxCorners> corners{};

    // The query goes first because it points into the mesh.
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    // Gives 0 both when the query fails and when no polygon lies in the search box, so callers
    // need to test only the reference. On 0, onMesh holds no usable result.
    dtPolyRef nearest(glm::vec3 point, glm::vec3 extents, glm::vec3& onMesh) const {
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(raw(point), raw(extents), &filter, &ref, &onMesh.x))) return 0;
        return ref;
    }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

// Checks the input, voxelizes it, marks where the agent fits, traces regions into polygons and
// packs them for Detour. Each failure returns nullptr with `error` set.
std::shared_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavBuildSettings& s, std::string& error) {
    const auto started = std::chrono::steady_clock::now();
    if (geometry.empty()) {
        error = "no walkable geometry";
        return nullptr;
    }
    // Written as !(x > 0) so that NaN is rejected along with zero and negative values. A radius of
    // 0 is allowed.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || s.agentRadius < 0.0f || !(s.agentHeight > 0.0f)) {
        error = "cell sizes and agent height must be positive";
        return nullptr;
    }
    const float* verts = raw(geometry.vertices.front());
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.triangleCount());
    // Recast takes int indices. One too large for int turns negative here and is caught by the
    // range check below.
    const std::vector<int> tris(geometry.indices.begin(), geometry.indices.end());
    for (int i : tris)
        if (i < 0 || i >= vertexCount) {
            error = "a triangle names a vertex that does not exist";
            return nullptr;
        }

    rcConfig cfg{};
    rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
    // A large level gets coarser cells, so that its build takes no longer than the grid budget's.
    const float area = (cfg.bmax[0] - cfg.bmin[0]) * (cfg.bmax[2] - cfg.bmin[2]);
    // With the default 90000 cells, a 600 m square gives sqrt(360000 / 90000) = 2 m cells, while a
    // 180 m square keeps 0.6 m.
    cfg.cs = s.maxCells > 0.0f ? std::max(s.cellSize, std::sqrt(area / s.maxCells)) : s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast wants these in whole cells, so each rounds to the strict side: headroom and radius
    // up, climb down. The defaults give 1.0 / 0.2 = 5, 0.4 / 0.2 = 2 and 0.5 / 0.6 rounded up to
    // 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = 0; // long straight edges stay whole: fewer vertices to triangulate
    cfg.maxSimplificationError = 1.3f;
    // Region sizes count cells, so their area grows with cs: at 0.6 m, 64 cells are about 23 m².
    // Smaller isolated regions are dropped, and those under 400 cells are merged into a neighbour
    // where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour's own limit per polygon; dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Detour keeps vertices as 16-bit cell counts.
    if (cfg.width >= 0xFFFF || cfg.height >= 0xFFFF ||
        (cfg.bmax[1] - cfg.bmin[1]) / cfg.ch >= static_cast<float>(RC_SPAN_MAX_HEIGHT)) {
        error = "the geometry is too large for this cell size";
        return nullptr;
    }

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    CompactHeightfield compact(rcAllocCompactHeightfield());
    ContourSet contours(rcAllocContourSet());
    PolyMesh polys(rcAllocPolyMesh());
    // Starts as unwalkable because the marking pass writes only the triangles that are gentle
    // enough. Steep ones are still rasterized, and so act as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory";
        return nullptr;
    }
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertexCount, tris.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, tris.data(), areas.data(), triangleCount, *solid,
                              cfg.walkableClimb)) {
        error = "out of memory";
        return nullptr;
    }
    // No ledge filter: the erosion below already keeps the agent's radius from every edge that
    // drops further than it can climb, and the filter is one of the costliest passes.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Must follow the low obstacle pass, which makes some blocked spans walkable; this one takes
    // back those without enough headroom.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    // Watershed regions: monotone ones cost a third less to build, but their long strips, cut by
    // every tree across the field, send a path round a tree far off the line (a 300 m way came
    // out 650 m long).
    const bool built =
        rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) &&
        rcBuildDistanceField(&ctx, *compact) &&
        rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
        rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys);
    // Each step reads what the one before it wrote, so the chain stops at the first failure, and
    // all of them share this message.
    if (!built) {
        error = "out of memory";
        return nullptr;
    }
    // Recast counts an empty result as success, for example when every face is too steep or
    // erosion leaves nothing.
    if (polys->npolys == 0) {
        error = "no surface is wide and flat enough to ride";
        return nullptr;
    }
    // The query filter accepts a polygon only if it shares a flag bit, so one left at 0 would be
    // invisible to every search.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    // No detail mesh: Detour triangulates the polygons themselves, and the heights of the
    // polygons' corners are all an agent needs to stand on the ground.
    params.walkableHeight = s.agentHeight;
    // Detour takes the agent's sizes in metres, unlike the cell counts in cfg.
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // Lets box searches such as findNearestPoly skip most polygons instead of testing each one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "the mesh has too many vertices for one tile";
        return nullptr;
    }

    std::shared_ptr<NavMesh> mesh = fromDetourData(data, dataSize, cfg.cs, error);
    // Set only here, so a mesh restored by fromData reports 0 ms.
    if (mesh) mesh->buildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return mesh;
}

std::shared_ptr<NavMesh> NavMesh::fromDetourData(unsigned char* data, int size, float cellSize, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->mesh = dtAllocNavMesh();
    impl->query = dtAllocNavMeshQuery();
    // DT_TILE_FREE_DATA hands `data` to the mesh once init succeeds. Until then it still belongs
    // to this function, which is why this branch frees it.
    if (!impl->mesh || !impl->query || dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "out of memory";
        return nullptr;
    }
    // No dtFree here: the mesh already owns `data` and releases it when impl is destroyed.
    if (dtStatusFailed(impl->query->init(impl->mesh, kQueryNodes))) {
        error = "out of memory";
        return nullptr;
    }
    impl->filter.setIncludeFlags(kWalkableFlag);
    // The cast picks the const getTile, which is the public one. The tile stays valid after impl
    // is moved, since only the pointer to Impl changes hands.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(impl->mesh)->getTile(0);
    std::shared_ptr<NavMesh> mesh(new NavMesh(std::move(impl)));
    mesh->polygons_ = tile->header->polyCount;
    mesh->cellSize_ = cellSize;
    return mesh;
}

std::vector<unsigned char> NavMesh::data() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(impl_->mesh)->getTile(0);
    return {tile->data, tile->data + tile->dataSize};
}

std::shared_ptr<NavMesh> NavMesh::fromData(const std::vector<unsigned char>& bytes, float cellSize, std::string& error) {
    if (!wholeTile(bytes)) {
        error = "not a whole navigation mesh";
        return nullptr;
    }
    // The mesh will release this memory with dtFree, so the bytes are copied into a dtAlloc block
    // instead of lending the vector's own.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
    if (!data) {
        error = "out of memory";
        return nullptr;
    }
    std::copy(bytes.begin(), bytes.end(), data);
    return fromDetourData(data, static_cast<int>(bytes.size()), cellSize, error);
}

bool NavMesh::nearestPoint(glm::vec3 point, glm::vec3 extents, glm::vec3& onMesh) const {
    return impl_->nearest(point, extents, onMesh) != 0;
}

NavMesh::Location NavMesh::locate(glm::vec3 point, glm::vec3 extents) const {
    // `asked` is kept beside the snapped point because findPath measures from it when the end is
    // out of reach.
    Location location{point};
    location.polygon = impl_->nearest(point, extents, location.onMesh);
    return location;
}

bool NavMesh::findPath(glm::vec3 start, glm::vec3 startExtents, glm::vec3 end, glm::vec3 endExtents,
                       std::vector<glm::vec3>& corners) const {
    return findPath(start, startExtents, locate(end, endExtents), corners);
}

bool NavMesh::findPath(glm::vec3 start, glm::vec3 startExtents, const Location& end, std::vector<glm::vec3>& corners) const {
    corners.clear();
    glm::vec3 from;
    const dtPolyRef startRef = impl_->nearest(start, startExtents, from);
    const auto endRef = static_cast<dtPolyRef>(end.polygon);
    if (!startRef || !endRef) return false;
    glm::vec3 to = end.onMesh;
    int count = 0;
    const dtStatus status = impl_->query->findPath(startRef, endRef, raw(from), raw(to), &impl_->filter,
                                                   impl_->path.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour reports a partial path as success, so the last polygon has to be compared with the
    // goal's.
    if (impl_->path[static_cast<std::size_t>(count - 1)] != endRef) {
        // Out of reach: head for the nearest point of the last polygon reached.
        impl_->query->closestPointOnPoly(impl_->path[static_cast<std::size_t>(count - 1)], raw(end.asked), &to.x, nullptr);
    }
    int cornerCount = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(raw(from), raw(to), impl_->path.data(), count,
                                                      impl_->corners.data(), nullptr, nullptr, &cornerCount,
                                                      kMaxCorners)))
        return false;
    // The first corner is the start itself.
    for (int i = 1; i < cornerCount; ++i)
        corners.push_back({impl_->corners[3 * i], impl_->corners[3 * i + 1], impl_->corners[3 * i + 2]});
    // When start and end coincide, Detour returns a single corner, which the loop skips; the end
    // is added so that success gives at least one.
    if (corners.empty()) corners.push_back(to);
    return true;
}

} // namespace vd
