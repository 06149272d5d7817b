#include "engine/physics2d/collider2d.hpp"

#include "engine/core/object.hpp"
#include "engine/physics2d/world2d.hpp"

#include <algorithm>

namespace engine {
namespace {
constexpr float kMinExtent = 1e-4f;
constexpr std::size_t kMinPolygonPoints = 3;

glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec4(p, 0.0f, 1.0f));
}

// Box2D wants convex outlines with some area; anything else becomes the outline's bounding box.
std::vector<b2Vec2> ConvexOrBox(const std::vector<glm::vec2>& points) {
    std::vector<b2Vec2> result;
    for (glm::vec2 p : points)
        result.push_back(ToB2(p));
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        glm::vec2 a = points[i];
        glm::vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if (points.size() >= kMinPolygonPoints && points.size() <= b2_maxPolygonVertices && std::abs(area) > kMinExtent)
        return result;
    glm::vec2 low = points.empty() ? glm::vec2(0.0f) : points[0];
    glm::vec2 high = low;
    for (glm::vec2 p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    high = glm::max(high, low + glm::vec2(kMinExtent));
    return {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
}
}  // namespace

Collider2D::Collider2D() : state_(std::make_unique<Collider2DState>()) {}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger(other.isTrigger),
      oneWay(other.oneWay),
      offset(other.offset),
      sharedMaterial(other.sharedMaterial),
      state_(std::make_unique<Collider2DState>()) {}

Collider2D::~Collider2D() {
    if (Engine::Exists())
        if (auto* world = Engine::Current().Find<World2D>()) world->Unregister(*this);
}

void Collider2D::OnEnable() {
    World2D::Get().Register(*this);
}

void Collider2D::OnDisable() {
    World2D::Get().Release(*this);
}

void Collider2D::ShapeChanged() {
    ++shape_version_;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (state_->built_on && state_->built_on != state_->own_body)
        return reinterpret_cast<Rigidbody2D*>(state_->built_on->GetUserData().pointer);
    return nullptr;
}

Bounds Collider2D::bounds() const {
    World2D::Get().Reconcile();
    float z = transform().position().z;
    if (!state_->fixture) return Bounds{transform().position(), transform().position()};
    Bounds result;
    const b2Shape& shape = *state_->fixture->GetShape();
    // Box2D pads the outlines of polygons and edges with a thin skin; the bounds are those of the outline.
    glm::vec2 skin(shape.GetType() == b2Shape::e_circle ? 0.0f : shape.m_radius);
    for (int i = 0; i < shape.GetChildCount(); ++i) {
        const b2AABB& box = state_->fixture->GetAABB(i);
        glm::vec3 low(FromB2(box.lowerBound) + skin, z);
        glm::vec3 high(FromB2(box.upperBound) - skin, z);
        if (i == 0) result = Bounds{low, high};
        result.Encapsulate(low);
        result.Encapsulate(high);
    }
    return result;
}

int Collider2D::touchingCount() const {
    auto* world = Engine::Current().Find<World2D>();
    return world ? world->TouchingCount(*this) : 0;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    auto* world = Engine::Current().Find<World2D>();
    return world && world->Touching(*this, other);
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    return state_->fixture && state_->fixture->TestPoint(ToB2(point));
}

void World2D::BuildFixture(Collider2D& collider, b2Body& body, const glm::mat4& local) {
    Collider2DState& s = collider.state();
    if (s.fixture) {
        s.fixture->GetBody()->DestroyFixture(s.fixture);
        s.fixture = nullptr;
    }
    Collider2D::Outline outline = collider.MakeOutline();
    for (glm::vec2& p : outline.points)
        p = Apply(local, p + collider.offset);
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2ChainShape chain;
    b2EdgeShape edge;
    b2FixtureDef def;
    switch (outline.kind) {
        case Collider2D::Outline::Kind::Circle: {
            float scale = std::max(glm::length(glm::vec2(local[0])), glm::length(glm::vec2(local[1])));
            circle.m_p = ToB2(outline.points[0]);
            circle.m_radius = std::max(outline.radius * scale, kMinExtent);
            def.shape = &circle;
            break;
        }
        case Collider2D::Outline::Kind::Polygon: {
            auto points = ConvexOrBox(outline.points);
            polygon.Set(points.data(), int(points.size()));
            def.shape = &polygon;
            break;
        }
        case Collider2D::Outline::Kind::Chain:
        case Collider2D::Outline::Kind::Loop: {
            std::vector<b2Vec2> points;
            for (glm::vec2 p : outline.points)
                points.push_back(ToB2(p));
            bool loop = outline.kind == Collider2D::Outline::Kind::Loop && points.size() >= kMinPolygonPoints;
            if (points.size() == 2 && !loop) {
                edge.SetTwoSided(points[0], points[1]);
                def.shape = &edge;
            } else if (loop) {
                chain.CreateLoop(points.data(), int(points.size()));
                def.shape = &chain;
            } else {
                chain.CreateChain(points.data(), int(points.size()), points.front(), points.back());
                def.shape = &chain;
            }
            break;
        }
    }
    def.isSensor = collider.isTrigger;
    def.density = 1.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    s.fixture = body.CreateFixture(&def);
    s.built_on = &body;
    s.built_local = local;
    s.built_shape = collider.shape_version_;
    s.built_trigger = collider.isTrigger;
    s.built_layer = collider.object().layer();
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer)) rb->state().mass_dirty = true;
}

void BoxCollider2D::SetSize(glm::vec2 size) {
    size_ = size;
    ShapeChanged();
}

Collider2D::Outline BoxCollider2D::MakeOutline() const {
    glm::vec2 h = size_ * 0.5f;
    return {Outline::Kind::Polygon, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

Collider2D::Outline CircleCollider2D::MakeOutline() const {
    return {Outline::Kind::Circle, {glm::vec2(0.0f)}, radius_};
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

Collider2D::Outline PolygonCollider2D::MakeOutline() const {
    return {Outline::Kind::Polygon, points_};
}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points, bool closed) {
    if (points.size() < 2) throw std::invalid_argument("an edge needs at least two points");
    points_ = std::move(points);
    closed_ = closed;
    ShapeChanged();
}

Collider2D::Outline EdgeCollider2D::MakeOutline() const {
    return {closed_ ? Outline::Kind::Loop : Outline::Kind::Chain, points_};
}

Object* Collision2D::object() const {
    Collider2D* other = collider.get();
    return other ? &other->object() : nullptr;
}

}  // namespace engine
