// Baking triangles into a tiled mesh whose tiles keep their layers, so that obstacles can be cut out of a few tiles
// at run time without baking again.
#include "engine/navigation/nav_world.hpp"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Side of a tile in cells, border not counted. Layer sizes are stored in unsigned char header
// fields, so it has to fit in one byte.
constexpr int kTileCells = 48;
// Walkable surfaces above one another that a tile can keep. The capacities of the cache and the
// mesh are computed from it.
constexpr int kLayersPerTile = 4;
constexpr int kMaxObstacles = 512;
// Room for the map's performance tester at its fullest, two hundred walking pets, with their obstacles.
constexpr int kMaxCrowdAgents = 256;
constexpr int kMaxQueryNodes = 4096;
constexpr float kCellsPerRadius = 3.0f;
constexpr float kMinCellSize = 0.05f;
constexpr float kEdgeError = 1.3f;
constexpr float kMaxEdgeCells = 12.0f;
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 20;
constexpr float kCrowdRadiusFactor = 4.0f;
constexpr int kBorderPadCells = 3;

// Layers are small; storing them as they are keeps the bake simple.
struct PlainCompressor : dtTileCacheCompressor {
    // Exactly the input size, from which Detour sizes the output buffer, so compress can ignore
    // the capacity it is given.
    int maxCompressedSize(const int size) override { return size; }
    dtStatus compress(const unsigned char* buffer, const int size, unsigned char* out, const int,
                      int* out_size) override {
        std::memcpy(out, buffer, std::size_t(size));
        *out_size = size;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* in, const int size, unsigned char* buffer, const int max_size,
                        int* out_size) override {
        if (size > max_size) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, in, std::size_t(size));
        *out_size = size;
        return DT_SUCCESS;
    }
};

// The tile cache calls this for each mesh tile it builds, in the bake and again after an obstacle
// changes, so polygon flags keep following the areas.
struct AreaProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i)
            flags[i] = AreaFlags(areas[i]);
    }
};

// One overload for each Recast type, so that every early return in AddTile frees through the
// matching function.
struct Deleters {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Rasterises one tile and adds its layers to the cache.
bool AddTile(SurfaceData& data, const rcConfig& base, const BakeInput& input, int tx, int ty, rcContext& context) {
    rcConfig cfg = base;
    // The tile's box is grown by the border on each side, so that neighbouring geometry shapes its
    // edges too. With cells of 0.25 and a border of 6, tile 1 runs from 12 - 1.5 = 10.5 to 24 +
    // 1.5 = 25.5 from the origin: 15 units, which are the 60 cells of cfg.width.
    float tile = float(cfg.tileSize) * cfg.cs;
    cfg.bmin[0] += float(tx) * tile - float(cfg.borderSize) * cfg.cs;
    cfg.bmin[2] += float(ty) * tile - float(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = base.bmin[0] + float(tx + 1) * tile + float(cfg.borderSize) * cfg.cs;
    cfg.bmax[2] = base.bmin[2] + float(ty + 1) * tile + float(cfg.borderSize) * cfg.cs;
    std::unique_ptr<rcHeightfield, Deleters> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
    int vertex_count = int(input.vertices.size() / 3);
    // One area per triangle, so the number of areas is the number of triangles.
    int triangle_count = int(input.areas.size());
    if (!rcRasterizeTriangles(&context, input.vertices.data(), vertex_count, input.triangles.data(), input.areas.data(),
                              triangle_count, *solid, cfg.walkableClimb))
        return false;
    // This filter makes low steps walkable and the next two take spans away, so it goes first; run
    // later, it could bring back spans they had removed.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);
    std::unique_ptr<rcCompactHeightfield, Deleters> compact(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) return false;
    // Pulls the walkable area back from walls and drops by the agent's radius, so that paths can
    // be planned for its centre alone.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact)) return false;
    std::unique_ptr<rcHeightfieldLayerSet, Deleters> layers(rcAllocHeightfieldLayerSet());
    if (!rcBuildHeightfieldLayers(&context, *compact, cfg.borderSize, cfg.walkableHeight, *layers)) return false;
    for (int i = 0; i < std::min(layers->nlayers, kLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header;
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* tile_data = nullptr;
        int tile_size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(data.compressor.get(), &header, layer.heights, layer.areas, layer.cons,
                                                 &tile_data, &tile_size)))
            return false;
        // With DT_COMPRESSEDTILE_FREE_DATA the cache owns tile_data once addTile succeeds. After a
        // failure the buffer still belongs to this function and is freed below.
        if (dtStatusFailed(data.cache->addTile(tile_data, tile_size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(tile_data);
            return false;
        }
    }
    return true;
}

void SetAvoidanceQualities(dtCrowd& crowd) {
    struct Quality {
        unsigned char divs, rings, depth;
    };
    // Rows go from the fewest velocity samples to the most. An agent picks its row by index
    // through its obstacleAvoidanceType.
    const Quality qualities[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = qualities[i].divs;
        params.adaptiveRings = qualities[i].rings;
        params.adaptiveDepth = qualities[i].depth;
        crowd.setObstacleAvoidanceParams(i, &params);
    }
}
}  // namespace

SurfaceData::SurfaceData() {
    // Accepts every flag bit and refuses none, yet a polygon whose flags are 0 still fails,
    // because Detour wants at least one included bit.
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
}

// The crowd and the query point into the mesh, so they are freed before it. The allocator,
// compressor and process are members and outlive this body, and so the cache that refers to them.
SurfaceData::~SurfaceData() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(cache);
    dtFreeNavMesh(mesh);
}

// Null when there are no triangles or a checked step fails; what was built so far is then released
// with data. The order is fixed: layers fill the cache, mesh tiles are built from the cache, and
// the query and the crowd are set up on that mesh.
std::unique_ptr<SurfaceData> Bake(const NavMeshBuildSettings& settings, const BakeInput& input) {
    if (input.areas.empty()) return nullptr;
    float bmin[3];
    float bmax[3];
    rcCalcBounds(input.vertices.data(), int(input.vertices.size() / 3), bmin, bmax);
    rcConfig cfg{};
    // A radius of 0.75 gives cells of 0.25 and, below, a walkableRadius of 3. A radius of 0.12
    // would give 0.04 and is held at 0.05, which bounds the size of the grid.
    cfg.cs = std::max(settings.agentRadius / kCellsPerRadius, kMinCellSize);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Height rounds up and climb rounds down, so rounding errs towards less walkable space: with
    // ch at 0.125, a climb of 0.4 is 3.2 cells and becomes 3.
    cfg.walkableHeight = int(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(kMaxEdgeCells * float(cfg.walkableRadius));
    cfg.maxSimplificationError = kEdgeError;
    cfg.minRegionArea = kMinRegionCells;
    cfg.mergeRegionArea = kMergeRegionCells;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = kTileCells;
    // Wider than the erosion radius, so that erosion from the raster's outer rim stays inside the
    // border. A radius of 3 cells gives a border of 6 and a raster 48 + 12 = 60 cells wide.
    cfg.borderSize = cfg.walkableRadius + kBorderPadCells;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    bmax[1] += settings.agentHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    int grid_w = 0;
    int grid_h = 0;
    rcCalcGridSize(bmin, bmax, cfg.cs, &grid_w, &grid_h);
    // Rounds up, so a partly filled tile counts: 100 cells need (100 + 47) / 48 = 3 tiles.
    int tiles_x = (grid_w + cfg.tileSize - 1) / cfg.tileSize;
    int tiles_y = (grid_h + cfg.tileSize - 1) / cfg.tileSize;

    auto data = std::make_unique<SurfaceData>();
    data->settings = settings;
    data->alloc = std::make_unique<dtTileCacheAlloc>();
    data->compressor = std::make_unique<PlainCompressor>();
    data->process = std::make_unique<AreaProcess>();
    dtTileCacheParams cache_params{};
    rcVcopy(cache_params.orig, bmin);
    cache_params.cs = cfg.cs;
    cache_params.ch = cfg.ch;
    cache_params.width = cfg.tileSize;
    cache_params.height = cfg.tileSize;
    // The cache takes height, radius and climb in world units, where rcConfig above holds them in
    // cells.
    cache_params.walkableHeight = settings.agentHeight;
    cache_params.walkableRadius = settings.agentRadius;
    cache_params.walkableClimb = settings.agentClimb;
    cache_params.maxSimplificationError = kEdgeError;
    cache_params.maxTiles = tiles_x * tiles_y * kLayersPerTile;
    cache_params.maxObstacles = kMaxObstacles;
    data->cache = dtAllocTileCache();
    if (dtStatusFailed(
            data->cache->init(&cache_params, data->alloc.get(), data->compressor.get(), data->process.get())))
        return nullptr;
    // Tile and polygon indices share 22 bits of a 32-bit reference, leaving 10 for the salt that
    // Detour requires. For 10 by 10 tiles, 400 layers round up to 512: 9 bits for tiles and 13 for
    // polygons, or 8192 in each tile. The cap of 14 keeps 8 bits for polygons.
    int tile_bits = std::min(int(dtIlog2(dtNextPow2(unsigned(tiles_x * tiles_y * kLayersPerTile)))), 14);
    dtNavMeshParams mesh_params{};
    rcVcopy(mesh_params.orig, bmin);
    mesh_params.tileWidth = float(cfg.tileSize) * cfg.cs;
    mesh_params.tileHeight = float(cfg.tileSize) * cfg.cs;
    mesh_params.maxTiles = 1 << tile_bits;
    mesh_params.maxPolys = 1 << (22 - tile_bits);
    data->mesh = dtAllocNavMesh();
    if (dtStatusFailed(data->mesh->init(&mesh_params))) return nullptr;
    rcContext context(false);
    for (int y = 0; y < tiles_y; ++y)
        for (int x = 0; x < tiles_x; ++x)
            if (!AddTile(*data, cfg, input, x, y, context)) return nullptr;
    for (int y = 0; y < tiles_y; ++y)
        for (int x = 0; x < tiles_x; ++x)
            data->cache->buildNavMeshTilesAt(x, y, data->mesh);
    data->query = dtAllocNavMeshQuery();
    if (dtStatusFailed(data->query->init(data->mesh, kMaxQueryNodes))) return nullptr;
    data->crowd = dtAllocCrowd();
    // The second argument is the largest agent radius the crowd should expect, four times the
    // baked one; Detour also sizes its search box for placing agents from it.
    if (!data->crowd->init(kMaxCrowdAgents, settings.agentRadius * kCrowdRadiusFactor, data->mesh)) return nullptr;
    SetAvoidanceQualities(*data->crowd);
    return data;
}

}  // namespace engine
