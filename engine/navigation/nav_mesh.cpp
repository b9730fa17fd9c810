/*
 * Turns walkable triangles into a tiled Detour mesh and answers nearest-point, area and path
 * queries on it. Building cuts the ground into square tiles, runs the Recast steps on each and
 * keeps the non-empty results as byte blobs. Building and loading both end in the same init step,
 * which hands those blobs to Detour; saving writes them out behind a header and a hash. The mesh
 * works directly inside the blobs, so they must live as long as it does. Area numbers are shifted
 * by one for Recast and become one flag bit each, which the query filters test.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::uint32_t kMagic = 0x4d56414e;  // "NAVM"
constexpr std::uint32_t kVersion = 1;
// Limits both the polygons in one path and the corners returned for it. A longer route is cut here
// and reported as partial.
constexpr int kMaxPathPolygons = 512;
constexpr unsigned char kFirstArea = 1;  // Recast area id of our area 0 (0 is Recast's "not walkable")

// Areas 0..5 become ids 1..6, so no valid area collides with Recast's 0.
unsigned char recast_area(int area) { return static_cast<unsigned char>(kFirstArea + area); }

// Owns the intermediate Recast objects of one tile, so that each early return in build_tile frees
// them.
struct RecastBuffers {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastBuffers() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Footprint of a volume on the ground plane: the convex hull of its corners seen from above.
std::vector<float> footprint(const NavAreaVolume& v, float& hmin, float& hmax) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the sign per axis: i = 5 (binary 101) gives +x, -y, +z.
        Vector3 local{(i & 1 ? 0.5f : -0.5f) * v.size.x, (i & 2 ? 0.5f : -0.5f) * v.size.y,
                      (i & 4 ? 0.5f : -0.5f) * v.size.z};
        corners.push_back(v.center + v.rotation * local);
    }
    // The height range comes from the rotated corners, so a tilted box marks everything above its
    // footprint between its lowest and highest corner.
    hmin = hmax = corners[0].y;
    for (const Vector3& c : corners) {
        hmin = std::min(hmin, c.y);
        hmax = std::max(hmax, c.y);
    }
    // Monotone chain over (x, z).
    std::sort(corners.begin(), corners.end(), [](Vector3 a, Vector3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    // Cross product on the ground plane, positive for a turn from x towards z. Popping at or below
    // 1e-6 also removes duplicates, which an upright box always has: its 8 corners project onto 4
    // points, each twice.
    auto turn = [](Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
    // Each pass pushes a corner at most once, 8 in the first and 7 in the second, so 16 slots are
    // enough.
    std::vector<Vector3> hull(16);
    std::size_t k = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], corners[i]) <= 1e-6f) --k;
        hull[k++] = corners[i];
    }
    // The way back starts at the second-last corner, because the last one already ends the first
    // half. The bound `lower` keeps this pass from popping points of that half.
    for (std::size_t i = corners.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], corners[i]) <= 1e-6f) --k;
        hull[k++] = corners[i];
    }
    // The second pass ends on the starting corner again, so the repeated point is dropped.
    hull.resize(k > 1 ? k - 1 : k);
    std::vector<float> out;
    for (const Vector3& p : hull) out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}

// Borrowed views of data that build() owns, shared by all tiles. Entry i of footprints, heights
// and volumes describes the same volume.
struct TileInput {
    const float* verts;
    int vertex_count;
    const int* tris;
    int triangle_count;
    const std::vector<unsigned char>* areas;
    const std::vector<std::vector<float>>* footprints;
    const std::vector<std::pair<float, float>>* heights;
    const std::vector<NavAreaVolume>* volumes;
};

// One tile of the mesh; empty when nothing walkable falls into it.
std::vector<std::byte> build_tile(rcContext& ctx, const NavBuildSettings& s, const TileInput& in, int tx, int tz,
                                  const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cell_size;
    cfg.ch = s.cell_height;
    cfg.walkableSlopeAngle = s.agent_max_slope;
    // Height and radius round up and climb rounds down, so voxel rounding never favours the agent.
    // With the defaults, 2.0 / 0.1 gives 20 cells, 0.4 / 0.1 gives 4, and 0.5 / 0.2 = 2.5 becomes
    // 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / s.cell_height));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agent_max_climb / s.cell_height));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / s.cell_size));
    cfg.maxEdgeLen = static_cast<int>(s.edge_max_length / s.cell_size);
    cfg.maxSimplificationError = s.edge_max_error;
    // The settings give the side of a square while Recast wants a cell count: 8 becomes 64 and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.region_min_size * s.region_min_size);
    cfg.mergeRegionArea = static_cast<int>(s.region_merge_size * s.region_merge_size);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tile_size;
    // The border lets erosion and region building see the geometry just outside the tile, so that
    // neighbouring tiles meet at their shared edge. By default it is 3 + 3 = 6 cells, making the
    // grid 64 + 12 = 76 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    // Sampling distances under 0.9 cells become 0, which turns detail sampling off.
    cfg.detailSampleDist = s.detail_sample_distance < 0.9f ? 0 : s.cell_size * s.detail_sample_distance;
    cfg.detailSampleMaxError = s.cell_height * s.detail_sample_max_error;
    const float tile_width = static_cast<float>(cfg.tileSize) * cfg.cs;
    // The tile's square grown by the border on each side. With the defaults a tile is 12.8 wide
    // and the border 1.2, so tile 1 spans 11.6 to 26.8 from the origin. Vertically each tile
    // covers the full height of the geometry.
    cfg.bmin[0] = bmin[0] + static_cast<float>(tx) * tile_width - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[1] = bmin[1];
    cfg.bmin[2] = bmin[2] + static_cast<float>(tz) * tile_width - static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = bmin[0] + static_cast<float>(tx + 1) * tile_width + static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmax[1] = bmax[1];
    cfg.bmax[2] = bmin[2] + static_cast<float>(tz + 1) * tile_width + static_cast<float>(cfg.borderSize) * cfg.cs;

    RecastBuffers b;
    // A failed Recast step returns the same empty result as a tile without ground, and build()
    // leaves both out.
    if (!rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
    // Every tile is given all triangles and Recast clips them to the tile's bounds, so build time
    // grows with tiles times triangles.
    if (!rcRasterizeTriangles(&ctx, in.verts, in.vertex_count, in.tris, in.areas->data(), in.triangle_count, *b.solid,
                              cfg.walkableClimb))
        return {};
    // The filters change which spans count as walkable, so they must run before the compact
    // heightfield, which takes over walkable spans only. Low obstacles come first, so that the
    // ledge and headroom checks also judge the spans this step makes walkable.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact)) return {};
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.compact)) return {};
    // Marking comes after erosion and skips spans that are not walkable, so a volume can relabel
    // ground but never create it. Volumes are applied in list order, which is what lets a later
    // one win.
    for (std::size_t i = 0; i < in.volumes->size(); ++i) {
        const auto& poly = (*in.footprints)[i];
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(poly.size() / 3), (*in.heights)[i].first,
                             (*in.heights)[i].second, recast_area((*in.volumes)[i].area), *b.compact);
    }
    // Region building reads the distance field, so this has to come first.
    if (!rcBuildDistanceField(&ctx, *b.compact)) return {};
    if (!rcBuildRegions(&ctx, *b.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
    if (!rcBuildContours(&ctx, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours)) return {};
    if (b.contours->nconts == 0) return {};
    if (!rcBuildPolyMesh(&ctx, *b.contours, cfg.maxVertsPerPoly, *b.polys)) return {};
    if (!rcBuildPolyMeshDetail(&ctx, *b.polys, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *b.detail))
        return {};
    if (b.polys->npolys == 0) return {};
    // Polygons store vertex indices in 16 bits, and 0xffff is reserved for an unused slot.
    if (b.polys->nverts >= 0xffff) {
        log::error("[Navigation] Tile " + std::to_string(tx) + "," + std::to_string(tz) +
                   " has too many vertices; use a smaller tile size");
        return {};
    }
    std::vector<unsigned short> flags(static_cast<std::size_t>(b.polys->npolys));
    for (int i = 0; i < b.polys->npolys; ++i) {
        unsigned char area = b.polys->areas[i];
        // Id 1 (area 0) gets bit 0 and id 6 (area 5) gets bit 5, value 32. An id outside that
        // range gets no flag, and a filter from make_filter then never accepts the polygon.
        flags[static_cast<std::size_t>(i)] = area >= kFirstArea && area < kFirstArea + kNavAreaCount
                                                 ? static_cast<unsigned short>(1u << (area - kFirstArea))
                                                 : 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = b.polys->verts;
    params.vertCount = b.polys->nverts;
    params.polys = b.polys->polys;
    params.polyAreas = b.polys->areas;
    params.polyFlags = flags.data();
    params.polyCount = b.polys->npolys;
    params.nvp = b.polys->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agent_height;
    params.walkableRadius = s.agent_radius;
    params.walkableClimb = s.agent_max_climb;
    // Detour calls the second grid axis y; here it runs along world z.
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // Recast has already taken the border off the bounds of the polygon mesh, so these are the
    // tile's own limits.
    rcVcopy(params.bmin, b.polys->bmin);
    rcVcopy(params.bmax, b.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // The data comes from Detour's allocator and must go back through dtFree, so the bytes are
    // copied into a vector that can be stored and saved.
    std::vector<std::byte> tile(static_cast<std::size_t>(size));
    std::memcpy(tile.data(), data, tile.size());
    dtFree(data);
    return tile;
}

// Passing the previous result as `hash` continues the sum, so hashing tiles one after another
// equals hashing their bytes joined together. An empty span returns the start value.
std::uint64_t fnv1a(std::span<const std::byte> bytes, std::uint64_t hash = 1469598103934665603ull) {
    for (std::byte b : bytes) hash = (hash ^ static_cast<std::uint8_t>(b)) * 1099511628211ull;
    return hash;
}

// The byte size that a tile's header promises, as dtCreateNavMeshData lays it out.
std::size_t expected_tile_size(const dtMeshHeader& h) {
    // Rounds up to a multiple of 4: 5 becomes 8 and 8 stays 8. Negative counts from a damaged
    // header are taken as 0.
    auto align4 = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
    auto count = [](int n) { return static_cast<std::size_t>(std::max(n, 0)); };
    return align4(sizeof(dtMeshHeader)) + align4(sizeof(float) * 3 * count(h.vertCount)) +
           align4(sizeof(dtPoly) * count(h.polyCount)) + align4(sizeof(dtLink) * count(h.maxLinkCount)) +
           align4(sizeof(dtPolyDetail) * count(h.detailMeshCount)) +
           align4(sizeof(float) * 3 * count(h.detailVertCount)) + align4(4 * count(h.detailTriCount)) +
           align4(sizeof(dtBVNode) * count(h.bvNodeCount)) +
           align4(sizeof(dtOffMeshConnection) * count(h.offMeshConCount));
}

// Copies the object's raw bytes, so T must be trivially copyable and the format follows this
// platform's byte order and padding. Changing the layout of NavBuildSettings changes the saved
// format and calls for a new kVersion.
template <typename T>
void put(std::vector<std::byte>& out, const T& value) {
    const auto* p = reinterpret_cast<const std::byte*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// Reads one value from the front and moves the span past it. When too few bytes are left, both the
// span and the value stay untouched.
template <typename T>
bool take(std::span<const std::byte>& in, T& value) {
    if (in.size() < sizeof(T)) return false;
    std::memcpy(&value, in.data(), sizeof(T));
    in = in.subspan(sizeof(T));
    return true;
}

}  // namespace

void NavGeometry::add_mesh(std::span<const Vector3> mesh_vertices, std::span<const std::uint32_t> mesh_indices,
                           Vector3 position, Quaternion rotation, Vector3 scale) {
    // Mesh indices count from the mesh's own first vertex. With 100 vertices already stored, index
    // 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Scale is applied in the mesh's own axes, then rotation, then the offset.
    for (Vector3 v : mesh_vertices)
        vertices.push_back(position + rotation * Vector3{v.x * scale.x, v.y * scale.y, v.z * scale.z});
    // A mirroring scale flips the winding; flip it back so walkable faces still face up.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // An incomplete triple at the end is ignored, and a triangle with an index out of range is
    // skipped alone while the rest of the mesh is kept.
    for (std::size_t i = 0; i + 2 < mesh_indices.size(); i += 3) {
        if (mesh_indices[i] >= mesh_vertices.size() || mesh_indices[i + 1] >= mesh_vertices.size() ||
            mesh_indices[i + 2] >= mesh_vertices.size())
            continue;
        indices.push_back(base + mesh_indices[i]);
        indices.push_back(base + mesh_indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + mesh_indices[mirrored ? i + 1 : i + 2]);
    }
}

void NavGeometry::add_box(Vector3 center, Vector3 size, Quaternion rotation) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(
            {(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y, (i & 4 ? 0.5f : -0.5f) * size.z});
    // Each face as two triangles facing outward.
    static constexpr std::uint32_t faces[] = {
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 1, 5, 0, 5, 4,  // -y
        2, 6, 7, 2, 7, 3,  // +y
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    // Corners are numbered by sign bits as in footprint(). The top triangle 2, 6, 7 has edges
    // (0,0,1) and (1,0,1), whose cross product (0,1,0) points up, so it counts as walkable.
    add_mesh(corners, faces, center, rotation);
}

void make_filter(AreaMask mask, dtQueryFilter& filter) {
    // Detour polygon flags have 16 bits, so kAllAreas becomes 0xffff. Mask 33 (bits 0 and 5)
    // admits areas 0 and 5, and mask 0 admits nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(mask & 0xffffu));
    filter.setExcludeFlags(0);
}

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() {
    // Both calls accept null, so an object whose init() failed halfway can be destroyed too. The
    // tile buffers are members and outlive this body, so they still exist while the mesh is freed.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    const std::size_t triangle_count = geometry.indices.size() / 3;
    std::vector<int> tris;
    tris.reserve(triangle_count * 3);
    for (std::size_t i = 0; i < triangle_count * 3; ++i) {
        // Recast does not check indices, so one bad index rejects the whole geometry here.
        if (geometry.indices[i] >= geometry.vertices.size()) {
            log::error("[Navigation] Geometry has a vertex index out of range");
            return nullptr;
        }
        tris.push_back(static_cast<int>(geometry.indices[i]));
    }
    if (tris.empty() || settings.cell_size <= 0 || settings.cell_height <= 0 || settings.tile_size < 8) {
        log::error("[Navigation] No walkable geometry or invalid build settings");
        return nullptr;
    }
    std::vector<float> verts;
    verts.reserve(geometry.vertices.size() * 3);
    for (Vector3 v : geometry.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int vertex_count = static_cast<int>(geometry.vertices.size());

    rcContext ctx(false);
    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), vertex_count, bmin, bmax);
    // Triangles start as 0, not walkable; the next call only overwrites those that face up within
    // the slope limit.
    std::vector<unsigned char> areas(triangle_count, 0);
    rcMarkWalkableTriangles(&ctx, settings.agent_max_slope, verts.data(), vertex_count, tris.data(),
                            static_cast<int>(triangle_count), areas.data());
    // Recast's own walkable id lies outside our range and would get no flag in build_tile, so it
    // is replaced by the id of area 0.
    for (unsigned char& a : areas)
        if (a == RC_WALKABLE_AREA) a = recast_area(0);

    // These three grow together; an ignored volume enters none of them, so their indices stay
    // aligned.
    std::vector<NavAreaVolume> volumes;
    std::vector<std::vector<float>> footprints;
    std::vector<std::pair<float, float>> heights;
    for (const NavAreaVolume& v : geometry.volumes) {
        // Area -1 would turn into Recast's unwalkable id 0, and area 6 into id 7, which gets no
        // flag.
        if (v.area < 0 || v.area >= kNavAreaCount) {
            log::warning("[Navigation] Area volume with area " + std::to_string(v.area) + " ignored (areas are 0-5)");
            continue;
        }
        float hmin, hmax;
        footprints.push_back(footprint(v, hmin, hmax));
        heights.emplace_back(hmin, hmax);
        volumes.push_back(v);
    }

    int grid_w = 0, grid_h = 0;
    rcCalcGridSize(bmin, bmax, settings.cell_size, &grid_w, &grid_h);
    // Rounds up so that a partly filled last tile is kept: 130 cells at tile size 64 give (130 +
    // 63) / 64 = 3 tiles.
    const int tiles_x = (grid_w + settings.tile_size - 1) / settings.tile_size;
    const int tiles_z = (grid_h + settings.tile_size - 1) / settings.tile_size;
    TileInput input{verts.data(), vertex_count, tris.data(), static_cast<int>(triangle_count),
                    &areas,       &footprints,  &heights,    &volumes};
    std::vector<std::vector<std::byte>> tiles;
    for (int z = 0; z < tiles_z; ++z)
        for (int x = 0; x < tiles_x; ++x) {
            auto tile = build_tile(ctx, settings, input, x, z, bmin, bmax);
            if (!tile.empty()) tiles.push_back(std::move(tile));
        }
    if (tiles.empty()) {
        log::error("[Navigation] Geometry has no walkable surface");
        return nullptr;
    }
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    // Must be set before init(), which derives the tile width from the settings.
    mesh->settings_ = settings;
    if (!mesh->init(std::move(tiles), tiles_x, tiles_z, bmin)) return nullptr;
    return mesh;
}

bool NavMesh::init(std::vector<std::vector<std::byte>> tiles, int tiles_x, int tiles_z, const float origin[3]) {
    tiles_ = std::move(tiles);
    tiles_x_ = tiles_x;
    tiles_z_ = tiles_z;
    std::copy(origin, origin + 3, origin_);
    // 32-bit polygon references: tile and polygon bits share 22 bits, the salt keeps 10.
    const int tile_bits = std::min(
        static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(std::max(1, tiles_x * tiles_z))))), 14);
    dtNavMeshParams params{};
    std::copy(origin, origin + 3, params.orig);
    // Has to match the tile width used in build_tile, or the tiles would not line up with Detour's
    // grid.
    params.tileWidth = static_cast<float>(settings_.tile_size) * settings_.cell_size;
    params.tileHeight = params.tileWidth;
    // For 5 x 4 = 20 tiles the next power of two is 32, hence 5 tile bits and 17 polygon bits: 32
    // tiles of up to 131072 polygons. At the cap of 14 bits it is 16384 tiles of up to 256
    // polygons.
    params.maxTiles = 1 << tile_bits;
    params.maxPolys = 1 << (22 - tile_bits);
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(&params))) {
        log::error("[Navigation] Cannot create the navigation mesh");
        return false;
    }
    for (auto& tile : tiles_) {
        // Without the free-data flag Detour neither copies nor frees the buffer: it keeps pointers
        // into it and writes its links there. The vectors in tiles_ must therefore not be resized
        // or replaced while mesh_ exists.
        if (dtStatusFailed(mesh_->addTile(reinterpret_cast<unsigned char*>(tile.data()), static_cast<int>(tile.size()),
                                          0, 0, nullptr))) {
            log::error("[Navigation] Cannot add a navigation mesh tile");
            return false;
        }
    }
    // The second argument is the number of search nodes. A search that uses them all up ends with
    // a partial path.
    if (dtStatusFailed(query_->init(mesh_, 4096))) {
        log::error("[Navigation] Cannot create the navigation query");
        return false;
    }
    return true;
}

std::vector<std::byte> NavMesh::save() const {
    std::vector<std::byte> out;
    // load() reads the fields in exactly this order, so the two must change together.
    put(out, kMagic);
    put(out, kVersion);
    put(out, settings_);
    put(out, origin_);
    put(out, tiles_x_);
    put(out, tiles_z_);
    put(out, static_cast<std::uint32_t>(tiles_.size()));
    std::uint64_t hash = fnv1a({});
    for (const auto& tile : tiles_) hash = fnv1a(tile, hash);
    put(out, hash);
    for (const auto& tile : tiles_) {
        put(out, static_cast<std::uint32_t>(tile.size()));
        out.insert(out.end(), tile.begin(), tile.end());
    }
    return out;
}

std::unique_ptr<NavMesh> NavMesh::load(std::span<const std::byte> bytes) {
    auto fail = [](const char* why) {
        log::error(std::string("[Navigation] Baked navigation mesh rejected: ") + why);
        return nullptr;
    };
    std::uint32_t magic = 0, version = 0, count = 0;
    std::uint64_t hash = 0;
    NavBuildSettings settings;
    float origin[3];
    int tiles_x = 0, tiles_z = 0;
    // Magic and version are checked before anything else is read, since the layout of the rest
    // depends on the version.
    if (!take(bytes, magic) || !take(bytes, version) || magic != kMagic || version != kVersion)
        return fail("not a navigation mesh of this version");
    if (!take(bytes, settings) || !take(bytes, origin) || !take(bytes, tiles_x) || !take(bytes, tiles_z) ||
        !take(bytes, count) || !take(bytes, hash))
        return fail("truncated header");
    // Tiles without ground are not stored, so the count may be below the grid size but never above
    // it.
    if (tiles_x <= 0 || tiles_z <= 0 || count == 0 ||
        count > static_cast<std::uint32_t>(tiles_x) * static_cast<std::uint32_t>(tiles_z) || settings.cell_size <= 0 ||
        settings.tile_size < 8)
        return fail("bad header");
    std::vector<std::vector<std::byte>> tiles;
    std::uint64_t actual = fnv1a({});
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        // The size is compared with the remaining bytes before the copy, and the minimum
        // guarantees a full header to read below.
        if (!take(bytes, size) || size > bytes.size() || size < sizeof(dtMeshHeader)) return fail("truncated tile");
        tiles.emplace_back(bytes.begin(), bytes.begin() + size);
        bytes = bytes.subspan(size);
        actual = fnv1a(tiles.back(), actual);
        dtMeshHeader header;
        std::memcpy(&header, tiles.back().data(), sizeof header);
        // addTile finds its arrays by adding up the header's counts, so a tile is accepted only
        // when those counts give exactly its stored size.
        if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION ||
            expected_tile_size(header) != size)
            return fail("bad tile");
    }
    // Leftover bytes are an error too, so a file with data appended is rejected.
    if (!bytes.empty() || actual != hash) return fail("corrupt data");
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->settings_ = settings;
    if (!mesh->init(std::move(tiles), tiles_x, tiles_z, origin)) return nullptr;
    return mesh;
}

std::size_t NavMesh::polygon_count() const {
    std::size_t n = 0;
    // The const reference selects Detour's public getTile; the non-const overload is private.
    const dtNavMesh& mesh = *mesh_;
    // Walks all slots, whose number is a power of two and may exceed the tiles in use; an unused
    // slot has no header.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header)
            n += static_cast<std::size_t>(tile->header->polyCount);
    return n;
}

std::optional<Vector3> NavMesh::nearest_point(Vector3 p, float radius, AreaMask mask) const {
    dtQueryFilter filter;
    make_filter(mask, filter);
    const float center[3] = {p.x, p.y, p.z};
    const float extents[3] = {radius, radius, radius};
    dtPolyRef ref = 0;
    float nearest[3];
    // Finding nothing is not a failure for Detour: the call succeeds with reference 0, so both are
    // tested.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0)
        return std::nullopt;
    Vector3 q{nearest[0], nearest[1], nearest[2]};
    // The search covers a box, whose corners lie farther off than the radius. With radius 1, a hit
    // at offset (0.9, 0, 0.9) is about 1.27 away and is dropped.
    if (distance(p, q) > radius) return std::nullopt;
    return q;
}

std::optional<int> NavMesh::area_at(Vector3 p, float radius) const {
    dtQueryFilter filter;
    make_filter(kAllAreas, filter);
    const float center[3] = {p.x, p.y, p.z};
    const float extents[3] = {radius, radius, radius};
    dtPolyRef ref = 0;
    unsigned char area = 0;
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nullptr)) || ref == 0 ||
        dtStatusFailed(mesh_->getPolyArea(ref, &area)))
        return std::nullopt;
    // Undoes recast_area(): the polygon stores ids 1..6. Unlike nearest_point, this accepts a hit
    // anywhere in the search box.
    return static_cast<int>(area) - kFirstArea;
}

bool NavMesh::find_path(Vector3 from, Vector3 to, AreaMask mask, NavPath& out, float snap_radius) const {
    out.clear();
    dtQueryFilter filter;
    make_filter(mask, filter);
    const float extents[3] = {snap_radius, snap_radius, snap_radius};
    const float a[3] = {from.x, from.y, from.z};
    dtPolyRef start = 0;
    float start_pos[3];
    // The start is looked up with the caller's mask, so it snaps to allowed ground, and the path
    // begins at the snapped point. On failure `out` stays cleared, with status Invalid.
    if (dtStatusFailed(query_->findNearestPoly(a, extents, &filter, &start, start_pos)) || start == 0) return false;
    return find_path_from(start, {start_pos[0], start_pos[1], start_pos[2]}, to, filter, out, snap_radius);
}

bool NavMesh::find_path_from(std::uint32_t start_polygon, Vector3 start, Vector3 to, const dtQueryFilter& filter,
                             NavPath& out, float snap_radius) const {
    out.clear();
    dtQueryFilter any;
    make_filter(kAllAreas, any);
    const float extents[3] = {snap_radius, snap_radius, snap_radius};
    const float a[3] = {start.x, start.y, start.z}, b[3] = {to.x, to.y, to.z};
    // The target polygon is looked up over every area: when the mask forbids it, the search
    // ends as near to it as the allowed polygons go.
    dtPolyRef end = 0;
    float end_pos[3];
    if (dtStatusFailed(query_->findNearestPoly(b, extents, &any, &end, end_pos)) || end == 0) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolygons);
    int count = 0;
    // The search uses nodes stored in query_, so although this method is const, two searches on
    // one NavMesh must not run at the same time.
    dtStatus status = query_->findPath(start_polygon, end, a, end_pos, &filter, polys.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    polys.resize(static_cast<std::size_t>(count));
    // A path cut at kMaxPathPolygons does not end in the target polygon, so it also counts as
    // partial.
    const bool reached = polys.back() == end && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    float last[3];
    if (reached) dtVcopy(last, end_pos);
    else query_->closestPointOnPoly(polys.back(), end_pos, last, nullptr);
    out.status = reached ? NavPath::Status::Complete : NavPath::Status::Partial;
    out.polygons.assign(polys.begin(), polys.end());
    out.start = start;
    out.end = {last[0], last[1], last[2]};
    // False covers both a partial path and none at all; out.status tells them apart.
    return reached;
}

std::vector<Vector3> NavMesh::corners(const NavPath& path) const {
    std::vector<Vector3> out;
    if (path.polygons.empty()) return out;
    std::vector<float> points(kMaxPathPolygons * 3);
    int count = 0;
    const float a[3] = {path.start.x, path.start.y, path.start.z}, b[3] = {path.end.x, path.end.y, path.end.z};
    // Pulls the path tight inside its polygons, so points appear where it has to bend. If there
    // are more than the buffer holds, the first kMaxPathPolygons are returned.
    if (dtStatusFailed(query_->findStraightPath(a, b, path.polygons.data(), static_cast<int>(path.polygons.size()),
                                                points.data(), nullptr, nullptr, &count, kMaxPathPolygons)))
        return out;
    for (int i = 0; i < count; ++i) out.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
    return out;
}

}  // namespace engine
