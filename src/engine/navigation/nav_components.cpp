// Surfaces, sources and obstacles as components: what they hand to the navigation runtime.
#include "engine/core/object.hpp"
#include "engine/navigation/nav_world.hpp"

#include <recastnavigation/Recast.h>

namespace engine {
namespace {
// This is compared with a length: a box face whose centre lies nearer than this to the box's
// middle takes its direction from the object's up axis.
constexpr float kWalkableNormalY = 1e-3f;

// Adds a triangle facing `outward`, as Recast judges slopes by the winding.
void AddTriangle(BakeInput& input, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, unsigned char area) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    // Swapping b and c reverses the winding. A degenerate triangle has a zero normal, so the dot
    // product is 0 and it goes in as it is.
    if (glm::dot(normal, outward) < 0) std::swap(b, c);
    // Vertices are flat floats, three to a point, and triangles share none. The second triangle of
    // the first quad finds 9 floats, so it gets indices 3, 4 and 5.
    int first = int(input.vertices.size() / 3);
    for (glm::vec3 v : {a, b, c})
        input.vertices.insert(input.vertices.end(), {v.x, v.y, v.z});
    input.triangles.insert(input.triangles.end(), {first, first + 1, first + 2});
    input.areas.push_back(area);
}

// Splits the quad along the diagonal from q[0] to q[2], so the corners must come in order around
// its edge.
void AddQuad(BakeInput& input, const glm::vec3 (&q)[4], glm::vec3 outward, unsigned char area) {
    AddTriangle(input, q[0], q[1], q[2], outward, area);
    AddTriangle(input, q[0], q[2], q[3], outward, area);
}

// Walkable areas keep their number plus one in the mesh; 0 is Recast's "nothing here".
unsigned char MeshArea(int area) {
    // Area 0 becomes 1 and area 2 becomes 3, so no walkable area is taken for RC_NULL_AREA.
    return area == NavMesh::kNotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}
}  // namespace

BakeInput CollectSources(const NavMeshSurface& surface) {
    BakeInput input;
    for (NavMeshSource* source : Engine::Current().FindAll<NavMeshSource>()) {
        if (!source->isActiveAndEnabled() || !((surface.layerMask >> source->object().layer()) & 1u)) continue;
        const Transform& t = source->transform();
        glm::vec3 h = source->size * 0.5f;
        glm::vec3 c = source->center;
        unsigned char area = MeshArea(source->area);
        auto at = [&](float x, float y, float z) { return t.TransformPoint(c + glm::vec3(x, y, z)); };
        if (source->shape == NavMeshSource::Shape::Plane) {
            glm::vec3 q[4] = {at(-h.x, 0, -h.z), at(h.x, 0, -h.z), at(h.x, 0, h.z), at(-h.x, 0, h.z)};
            AddQuad(input, q, t.TransformDirection({0, 1, 0}), area);
            continue;
        }
        glm::vec3 middle = t.TransformPoint(c);
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f}) {
                int u = (axis + 1) % 3;
                int v = (axis + 2) % 3;
                glm::vec3 q[4];
                const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int k = 0; k < 4; ++k) {
                    glm::vec3 local(0.0f);
                    local[axis] = side * h[axis];
                    local[u] = corners[k][0] * h[u];
                    local[v] = corners[k][1] * h[v];
                    q[k] = at(local.x, local.y, local.z);
                }
                // The face's centre minus the box's middle, both in world space, so the direction
                // also holds for a turned or mirrored object.
                glm::vec3 outward = (q[0] + q[2]) * 0.5f - middle;
                // Sides of a flat box have no outward direction worth trusting; up faces matter most.
                if (glm::length(outward) < kWalkableNormalY) outward = t.TransformDirection({0, side, 0});
                AddQuad(input, q, outward, area);
            }
    }
    return input;
}

NavMeshSurface::NavMeshSurface() = default;

// The copy gets no baked data, so hasData() is false and enabling it does nothing until
// BuildNavMesh is called on it.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other), agentTypeID(other.agentTypeID), layerMask(other.layerMask) {}

// At teardown the engine or its NavWorld may already be gone, so both are checked first.
NavMeshSurface::~NavMeshSurface() {
    if (Engine::Exists())
        if (auto* world = Engine::Current().Find<NavWorld>()) world->Drop(*this);
}

void NavMeshSurface::BuildNavMesh() {
    NavWorld::Get().Build(*this);
}

void NavMeshSurface::RemoveData() {
    NavWorld::Get().Drop(*this);
    data_.reset();
}

bool NavMeshSurface::hasData() const {
    return data_ != nullptr;
}

void NavMeshSurface::OnEnable() {
    // OnDisable took the surface off the runtime's list, and obstacles that changed since then
    // passed it by, so it is baked afresh instead of being listed again with its old data.
    if (data_) NavWorld::Get().Build(*this);
}

void NavMeshSurface::OnDisable() {
    NavWorld::Get().Drop(*this);
}

void NavMeshObstacle::OnEnable() {
    NavWorld::Get().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    NavWorld::Get().Remove(*this);
}

NavMeshObstacle::~NavMeshObstacle() {
    if (Engine::Exists())
        if (auto* world = Engine::Current().Find<NavWorld>()) world->Remove(*this);
}

}  // namespace engine
