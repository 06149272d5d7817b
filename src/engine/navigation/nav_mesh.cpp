// Queries over the baked surfaces: the nearest point on a mesh, and paths between two points.
#include "engine/navigation/nav_mesh.hpp"

#include "engine/navigation/nav_world.hpp"

#include <limits>

namespace engine {
namespace {
// A longer route is cut off at this many polygons; it then does not end on the target's polygon
// and counts as Partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// How far from the ends of a path the mesh is looked for.
constexpr float kPathReach = 2.0f;

// Only the low 16 bits of the mask survive the cast, so -1 becomes 0xffff and lets every flag
// through, and 5 lets through the flags with bits 0 and 2.
dtQueryFilter FilterOf(int area_mask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(area_mask));
    filter.setExcludeFlags(0);
    return filter;
}
}  // namespace

NavMeshBuildSettings NavMesh::GetSettingsByID(int agent_type_id) {
    auto& all = NavWorld::Get().settings;
    auto found = all.find(agent_type_id);
    // An unknown id gives the default settings with id -1. Handing those to CreateSettings
    // therefore adds a new type instead of changing an existing one.
    return found != all.end() ? found->second : NavMeshBuildSettings{.agentTypeID = -1};
}

NavMeshBuildSettings NavMesh::CreateSettings(NavMeshBuildSettings settings) {
    auto& all = NavWorld::Get().settings;
    // The next id follows the highest one in use: with 0 and 3 present, the new type gets 4. The
    // map is never empty here, as NavWorld's constructor puts in type 0.
    if (settings.agentTypeID < 0) settings.agentTypeID = all.rbegin()->first + 1;
    all[settings.agentTypeID] = settings;
    return settings;
}

bool NavMesh::SamplePosition(glm::vec3 source, NavMeshHit& hit, float max_distance, int area_mask) {
    return SamplePosition(source, hit, max_distance, NavMeshQueryFilter{-1, area_mask});
}

bool NavMesh::SamplePosition(glm::vec3 source, NavMeshHit& hit, float max_distance, const NavMeshQueryFilter& filter) {
    hit = NavMeshHit{};
    // Starting at infinity lets the first surface in reach win; later ones must be strictly
    // nearer, so a tie keeps the earlier surface.
    hit.distance = std::numeric_limits<float>::infinity();
    dtQueryFilter areas = FilterOf(filter.areaMask);
    for (SurfaceData* data : NavWorld::Get().FreshSurfaces(filter.agentTypeID)) {
        dtPolyRef ref = 0;
        glm::vec3 nearest;
        if (!NavWorld::Nearest(*data, source, max_distance, areas, ref, nearest)) continue;
        float distance = glm::distance(nearest, source);
        if (distance >= hit.distance) continue;
        hit = {nearest, distance, true};
    }
    // Without this a miss would hand back the infinite distance used for the comparison.
    if (!hit.hit) hit = NavMeshHit{};
    return hit.hit;
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, int area_mask, NavMeshPath& path) {
    return CalculatePath(from, to, NavMeshQueryFilter{-1, area_mask}, path);
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, const NavMeshQueryFilter& filter, NavMeshPath& path) {
    path.Clear();
    dtQueryFilter areas = FilterOf(filter.areaMask);
    for (SurfaceData* data : NavWorld::Get().FreshSurfaces(filter.agentTypeID)) {
        dtPolyRef start = 0;
        dtPolyRef end = 0;
        glm::vec3 start_at;
        glm::vec3 end_at;
        if (!NavWorld::Nearest(*data, from, kPathReach, areas, start, start_at)) continue;
        // When no polygon is found near the target, `end` stays 0 and the search below runs from
        // the start polygon to itself, which still gives a one-polygon path.
        if (!NavWorld::Nearest(*data, to, kPathReach, areas, end, end_at)) end_at = to;
        dtPolyRef polys[kMaxPathPolys];
        int count = 0;
        data->query->findPath(start, end ? end : start, &start_at.x, &end_at.x, &areas, polys, &count, kMaxPathPolys);
        if (count == 0) return false;
        bool complete = end && polys[count - 1] == end;
        // A path that falls short ends at the point of its last polygon nearest to the target, so
        // the corners lead as far that way as the polygons go.
        if (!complete) data->query->closestPointOnPoly(polys[count - 1], &end_at.x, &end_at.x, nullptr);
        float corners[kMaxCorners * 3];
        int corner_count = 0;
        data->query->findStraightPath(&start_at.x, &end_at.x, polys, count, corners, nullptr, nullptr, &corner_count,
                                      kMaxCorners);
        for (int i = 0; i < corner_count; ++i)
            path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
        return !path.corners.empty();
    }
    return false;
}

}  // namespace engine
