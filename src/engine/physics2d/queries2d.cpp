// Rays, overlaps and the collision settings of the 2D world.
#include "engine/core/object.hpp"
#include "engine/physics2d/world2d.hpp"

#include <algorithm>

namespace engine {
namespace {
// Keeps the end point finite when a caller passes an infinite distance.
constexpr float kLongestRay = 1e5f;

// Objects moved, switched or reshaped since the last step reach Box2D through Reconcile, so the
// queries that read fixtures start here.
World2D& Ready() {
    World2D& world = World2D::Get();
    world.Reconcile();
    return world;
}

// The test shared by the ray and overlap queries. Layer 3 passes a mask of 8, since 8 >> 3 leaves
// the lowest bit set.
bool Accepts(const World2D& world, b2Fixture* fixture, std::uint32_t mask) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider->isActiveAndEnabled()) return false;
    if (fixture->IsSensor() && !world.queries_hit_triggers) return false;
    return (mask >> collider->object().layer()) & 1u;
}

struct RayQuery : b2RayCastCallback {
    const World2D* world;
    std::uint32_t mask;
    bool all;
    std::vector<RaycastHit2D> hits;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Box2D steers the cast by the returned value: -1 passes over this fixture, 1 goes on with
        // the full ray, and a fraction cuts the ray off there.
        if (!Accepts(*world, fixture, mask)) return -1.0f;
        hits.push_back({ColliderOf(fixture), FromB2(point), FromB2(normal), 0.0f, fraction});
        return all ? 1.0f : fraction;
    }
};

struct AreaQuery : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

// Gives candidates, not answers: Box2D compares its enlarged boxes, so callers test the exact
// shape afterwards. A shape with several children can be listed once for each.
std::vector<b2Fixture*> Near(World2D& world, glm::vec2 low, glm::vec2 high) {
    AreaQuery query;
    b2AABB box;
    box.lowerBound = ToB2(low);
    box.upperBound = ToB2(high);
    world.world().QueryAABB(&query, box);
    return query.found;
}
}  // namespace

glm::vec2 Physics2D::gravity() {
    return FromB2(World2D::Get().world().GetGravity());
}

void Physics2D::SetGravity(glm::vec2 gravity) {
    World2D::Get().world().SetGravity(ToB2(gravity));
}

bool Physics2D::queriesHitTriggers() {
    return World2D::Get().queries_hit_triggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    World2D::Get().queries_hit_triggers = hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                std::uint32_t layer_mask) {
    World2D& world = Ready();
    // A zero direction cannot be normalized.
    if (glm::length(direction) == 0) return {};
    direction = glm::normalize(direction);
    float length = std::min(distance, kLongestRay);
    RayQuery query;
    query.world = &world;
    query.mask = layer_mask;
    query.all = true;
    // Box2D needs a ray of some length; with a distance of 0 only shapes around the origin can be
    // hit.
    if (length > 0) world.world().RayCast(&query, ToB2(origin), ToB2(origin + direction * length));
    // Box2D does not report shapes that contain the start; those are hit at once.
    for (b2Fixture* fixture : Near(world, origin, origin)) {
        if (!Accepts(world, fixture, layer_mask) || !fixture->TestPoint(ToB2(origin))) continue;
        Collider2D* collider = ColliderOf(fixture);
        // A hit the ray reported for this collider gives way to the one at distance 0, so the
        // collider is not listed twice.
        std::erase_if(query.hits, [collider](const RaycastHit2D& hit) { return hit.collider == collider; });
        query.hits.push_back({collider, origin, -direction, 0.0f, 0.0f});
    }
    // Fractions run from 0 to 1 along the capped length: 0.25 of a ray of length 20 is a distance
    // of 5.
    for (RaycastHit2D& hit : query.hits)
        hit.distance = hit.fraction * length;
    std::sort(query.hits.begin(), query.hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    return query.hits;
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, std::uint32_t layer_mask) {
    auto hits = RaycastAll(origin, direction, distance, layer_mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// Takes the first match in the order of Box2D's tree, which says nothing about depth.
Collider2D* Physics2D::OverlapPoint(glm::vec2 point, std::uint32_t layer_mask) {
    World2D& world = Ready();
    for (b2Fixture* fixture : Near(world, point, point))
        if (Accepts(world, fixture, layer_mask) && fixture->TestPoint(ToB2(point))) return ColliderOf(fixture);
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, std::uint32_t layer_mask) {
    World2D& world = Ready();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(ToB2(center), b2Rot(0.0f));
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : Near(world, center - glm::vec2(radius), center + glm::vec2(radius))) {
        if (!Accepts(world, fixture, layer_mask)) continue;
        Collider2D* collider = ColliderOf(fixture);
        // A chain can appear among the candidates several times, once per child whose box is near.
        if (std::find(found.begin(), found.end(), collider) != found.end()) continue;
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        for (int i = 0; i < fixture->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), i, at, xf)) {
                found.push_back(collider);
                break;
            }
    }
    return found;
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, std::uint32_t layer_mask) {
    auto found = OverlapCircleAll(center, radius, layer_mask);
    return found.empty() ? nullptr : found.front();
}

// The key ignores order, so swapping a and b addresses the same entry. Refilter makes Box2D ask
// the filter again about contacts that already exist; without it a touching pair would keep its
// old answer.
void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    World2D& world = World2D::Get();
    auto key = PairKey(a.id(), b.id());
    if (ignore)
        world.ignored.insert(key);
    else
        world.ignored.erase(key);
    for (Collider2D* collider : {&a, &b})
        if (collider->state().fixture) collider->state().fixture->Refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    return World2D::Get().ignored.contains(PairKey(a.id(), b.id()));
}

void Physics2D::IgnoreLayerCollision(int layer_a, int layer_b, bool ignore) {
    World2D& world = World2D::Get();
    // Filter reads a single row, so both halves are written: ignoring layers 2 and 5 clears bit 5
    // of row 2 and bit 2 of row 5. Layers have to lie in 0 to 31.
    auto set = [&](int row, int column) {
        if (ignore)
            world.layer_matrix[row] &= ~(1u << column);
        else
            world.layer_matrix[row] |= 1u << column;
    };
    set(layer_a, layer_b);
    set(layer_b, layer_a);
    world.RefilterAll();
}

// Tests the registered colliders one by one, each on the plane of its own z. Triggers are found
// whatever `queries_hit_triggers` says, and the results are not sorted by distance.
std::vector<std::pair<Collider2D*, float>> World2D::Pick(const Ray& ray, float reach, std::uint32_t mask) {
    Reconcile();
    std::vector<std::pair<Collider2D*, float>> found;
    // A ray parallel to the x/y planes has no crossing point, and the division below would be by
    // zero.
    if (ray.direction.z == 0) return found;
    for (auto& ref : colliders_) {
        Collider2D* collider = ref.get();
        if (!collider || !collider->state().fixture || !collider->isActiveAndEnabled()) continue;
        if (!((mask >> collider->object().layer()) & 1u)) continue;
        // From z -10 with a direction z of 0.5, a collider at z 0 is met at 20. Negative values
        // lie behind the origin.
        float along = (collider->transform().position().z - ray.origin.z) / ray.direction.z;
        if (along < 0 || along > reach) continue;
        if (collider->state().fixture->TestPoint(ToB2(glm::vec2(ray.At(along))))) found.emplace_back(collider, along);
    }
    return found;
}

bool Physics2D::GetIgnoreLayerCollision(int layer_a, int layer_b) {
    return !((World2D::Get().layer_matrix[layer_a] >> layer_b) & 1u);
}

}  // namespace engine
