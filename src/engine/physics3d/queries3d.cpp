// Rays and the collision settings of the 3D world.
#include "engine/core/object.hpp"
#include "engine/physics3d/world3d.hpp"

#include <algorithm>

namespace engine {
namespace {
// The default distance is infinite, which would give Bullet no usable end point, so rays are cut
// at this length and find nothing beyond it.
constexpr float kLongestRay = 1e5f;

// Gathers all hits of one ray in the order Bullet meets them; RaycastAll sorts them afterwards.
struct RayQuery : btCollisionWorld::RayResultCallback {
    const World3D* world = nullptr;
    std::uint32_t mask = Physics::kAllLayers;
    btVector3 from;
    btVector3 to;
    std::vector<RaycastHit3D> hits;

    // Bullet shortens the ray to the fraction returned here. Returning the untouched
    // m_closestHitFraction keeps the full length, so colliders behind the first hit are found too.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
        // For a compound shape Bullet passes the child's index in m_triangleIndex. Without shape
        // info -1 is passed on, which Resolve accepts for a collider with an object of its own.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = world->Resolve(result.m_collisionObject, child);
        if (!collider || !collider->isActiveAndEnabled()) return m_closestHitFraction;
        if (collider->isTrigger && !world->queries_hit_triggers) return m_closestHitFraction;
        if (!((mask >> collider->object().layer()) & 1u)) return m_closestHitFraction;
        btVector3 normal = normal_in_world
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        btVector3 point = from.lerp(to, result.m_hitFraction);
        // The last field holds the fraction of the ray for now; RaycastAll turns it into a
        // distance.
        hits.push_back({collider, FromBt(point), FromBt(normal.normalized()), result.m_hitFraction});
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }
};
}  // namespace

glm::vec3 Physics::gravity() {
    return World3D::Get().gravity;
}

void Physics::SetGravity(glm::vec3 gravity) {
    World3D& world = World3D::Get();
    world.gravity = gravity;
    world.world().setGravity(ToBt(gravity));
    // Bodies are flagged to ignore the world's gravity, so the call above does not reach them.
    // Refilter without objects runs Configure on each body in the world, which copies the new
    // value in.
    world.Refilter();
}

bool Physics::queriesHitTriggers() {
    return World3D::Get().queries_hit_triggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    World3D::Get().queries_hit_triggers = hit;
}

std::vector<RaycastHit3D> Physics::RaycastAll(const Ray& ray, float max_distance, std::uint32_t layer_mask) {
    World3D& world = World3D::Get();
    world.Reconcile();
    // A zero direction cannot be normalized, so it counts as hitting nothing.
    if (glm::length(ray.direction) == 0) return {};
    glm::vec3 direction = glm::normalize(ray.direction);
    float length = std::min(max_distance, kLongestRay);
    RayQuery query;
    query.world = &world;
    query.mask = layer_mask;
    query.from = ToBt(ray.origin);
    query.to = ToBt(ray.origin + direction * length);
    // The ray test first goes through Bullet's bounding boxes, which must match the poses that
    // Reconcile may just have changed.
    world.world().updateAabbs();
    world.world().rayTest(query.from, query.to, query);
    // A fraction of 0.25 on a ray 40 long becomes a distance of 10.
    for (RaycastHit3D& hit : query.hits)
        hit.distance *= length;
    std::sort(query.hits.begin(), query.hits.end(),
              [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
    return query.hits;
}

// Collects and sorts all hits and keeps the first. On a miss `hit` is overwritten with an empty
// one, so no earlier result remains in it.
bool Physics::Raycast(const Ray& ray, RaycastHit3D& hit, float max_distance, std::uint32_t layer_mask) {
    auto hits = RaycastAll(ray, max_distance, layer_mask);
    hit = hits.empty() ? RaycastHit3D{} : hits.front();
    return !hits.empty();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    World3D& world = World3D::Get();
    // The key is the same for (a, b) and (b, a), so either order undoes the other.
    auto key = PairKey3D(a.id(), b.id());
    if (ignore)
        world.ignored.insert(key);
    else
        world.ignored.erase(key);
    // Pairs that overlap already would keep their old answer from the filter until these objects
    // are added again.
    world.Refilter(&a.object(), &b.object());
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return World3D::Get().ignored.contains(PairKey3D(a.id(), b.id()));
}

void Physics::IgnoreLayerCollision(int layer_a, int layer_b, bool ignore) {
    World3D& world = World3D::Get();
    // Filter reads a single row, picked by whichever object comes first, so both rows must agree:
    // ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    auto set = [&](int row, int column) {
        if (ignore)
            world.layer_matrix[row] &= ~(1u << column);
        else
            world.layer_matrix[row] |= 1u << column;
    };
    set(layer_a, layer_b);
    set(layer_b, layer_a);
    world.Refilter();
}

bool Physics::GetIgnoreLayerCollision(int layer_a, int layer_b) {
    return !((World3D::Get().layer_matrix[layer_a] >> layer_b) & 1u);
}

}  // namespace engine
