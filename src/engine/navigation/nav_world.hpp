// The navigation runtime: agent types, baked surfaces with their tile caches and crowds, and the per-frame step that
// carves obstacles, moves the crowds and writes agents back into their objects.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <map>
#include <memory>

namespace engine {

struct SurfaceData {
    SurfaceData();
    ~SurfaceData();
    SurfaceData(const SurfaceData&) = delete;
    SurfaceData& operator=(const SurfaceData&) = delete;

    NavMeshBuildSettings settings;
    std::unique_ptr<dtTileCacheAlloc> alloc;
    std::unique_ptr<dtTileCacheCompressor> compressor;
    std::unique_ptr<dtTileCacheMeshProcess> process;
    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    // Carved obstacles and the crowd members that stand for obstacles that do not carve, by obstacle.
    std::map<std::uint64_t, dtObstacleRef> carved;
    std::map<std::uint64_t, int> blockers;
    // Carving has changed tiles that are not rebuilt yet.
    bool stale = false;
};

// Makes a surface's data from triangles; null when there is nothing to walk on.
struct BakeInput {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};
std::unique_ptr<SurfaceData> Bake(const NavMeshBuildSettings& settings, const BakeInput& input);
// The triangles of the active sources that a surface takes.
BakeInput CollectSources(const NavMeshSurface& surface);
// Flags of a poly in an area; an area mask selects polys by these.
inline unsigned short AreaFlags(unsigned char area) {
    return area == 0 ? 0 : static_cast<unsigned short>(1u << (area - 1));
}

class NavWorld : public Service {
public:
    explicit NavWorld(Engine& engine);
    ~NavWorld() override;

    static NavWorld& Get() { return Engine::Current().Get<NavWorld>(); }

    std::map<int, NavMeshBuildSettings> settings;

    void Build(NavMeshSurface& surface);
    void Drop(NavMeshSurface& surface);
    std::vector<SurfaceData*> Surfaces(int agent_type) const;
    // The surfaces with every carving change rebuilt, for a query that must see them.
    std::vector<SurfaceData*> FreshSurfaces(int agent_type);

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool Place(NavMeshAgent& agent, glm::vec3 position);
    SurfaceData* SurfaceOf(const NavMeshAgent& agent) const;
    const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;

    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

    // Rebuilds up to `tiles` of the tiles that carving changed (all of them by default), before a query that must
    // see the surface as its obstacles stand.
    static void Rebuild(SurfaceData& data, int tiles = kAllTiles);
    static constexpr int kAllTiles = 256;

    // Nearest mesh point within the distance; false when none.
    static bool Nearest(SurfaceData& data, glm::vec3 point, float max_distance, const dtQueryFilter& filter,
                        dtPolyRef& ref, glm::vec3& nearest);

private:
    void Update();
    void SyncAgent(NavMeshAgent& agent);
    void Settle(NavMeshAgent& agent);
    void Carve(NavMeshObstacle& obstacle, SurfaceData& data);
    void Uncarve(std::uint64_t key, SurfaceData& data);
    // Marks the surface's carved tiles for rebuilding.
    void Refresh(SurfaceData& data);

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::vector<Ref<NavMeshSurface>> surfaces_;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;
};

std::uint64_t KeyOf(Id id);

}  // namespace engine
