#include "engine/ui/canvas.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/clipping.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// How finely text on a world canvas is rasterised: screen pixels per canvas unit.
constexpr float kWorldTextDensity = 2.0f;

bool ShowsOwnGraphic(const Object& object) {
    auto* mask = object.GetComponent<Mask>();
    return !mask || !mask->enabled() || mask->showMaskGraphic;
}
}  // namespace

float Canvas::scaleFactor() const {
    if (renderMode == CanvasMode::WorldSpace) return 1.0f;
    float width = std::log2(float(std::max(1, Screen::width())) / scaler.referenceResolution.x);
    float height = std::log2(float(std::max(1, Screen::height())) / scaler.referenceResolution.y);
    return std::exp2(width + (height - width) * std::clamp(scaler.matchWidthOrHeight, 0.0f, 1.0f));
}

Rect Canvas::rootRect() const {
    if (renderMode == CanvasMode::WorldSpace)
        return {-worldSize.x * 0.5f, -worldSize.y * 0.5f, worldSize.x, worldSize.y};
    float scale = scaleFactor();
    return {0, 0, float(Screen::width()) / scale, float(Screen::height()) / scale};
}

bool Canvas::ScreenToCanvas(glm::vec2 screen, glm::vec2& canvas_point) const {
    if (renderMode == CanvasMode::ScreenSpaceOverlay) {
        float scale = scaleFactor();
        canvas_point = {screen.x / scale, (float(Screen::height()) - screen.y) / scale};
        return true;
    }
    const Camera* camera = worldCamera ? worldCamera : Camera::main();
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay(screen);
    glm::mat4 to_local = transform().worldToLocal();
    glm::vec3 origin = glm::vec3(to_local * glm::vec4(ray.origin, 1));
    glm::vec3 direction = glm::vec3(to_local * glm::vec4(ray.direction, 0));
    if (std::abs(direction.z) < 1e-6f) return false;
    float t = -origin.z / direction.z;
    if (t < 0) return false;
    canvas_point = glm::vec2(origin + direction * t);
    return true;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas_point) const {
    if (renderMode == CanvasMode::ScreenSpaceOverlay) {
        float scale = scaleFactor();
        return {canvas_point.x * scale, float(Screen::height()) - canvas_point.y * scale};
    }
    const Camera* camera = worldCamera ? worldCamera : Camera::main();
    if (!camera) return canvas_point;
    return glm::vec2(camera->WorldToScreenPoint(transform().TransformPoint({canvas_point, 0})));
}

void Canvas::LayOut(Transform& node, const Rect& parent) {
    for (Transform* child : node.children()) {
        Object& object = child->object();
        if (!object.activeSelf() || object.GetComponent<Canvas>()) continue;
        Rect inside = parent;
        if (auto* rect = object.GetComponent<RectTransform>()) {
            if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
                fitter->Fit(*rect);
            rect->Apply(parent);
            if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange(*rect);
            inside = rect->rect();
        }
        LayOut(*child, inside);
    }
}

void Canvas::Gather(Transform& node, float alpha, bool blocks, std::optional<Rect> clip, const glm::mat4& matrix) {
    Object& object = node.object();
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
    }
    if (ShowsOwnGraphic(object))
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->enabled()) entries_.push_back({graphic, matrix, clip, alpha, blocks});
    auto* mask = object.GetComponent<RectMask>();
    auto* rect = object.GetComponent<RectTransform>();
    if (mask && mask->enabled() && rect) {
        Rect r = rect->rect();
        glm::vec2 corners[4] = {glm::vec2(matrix * glm::vec4(r.x, r.y, 0, 1)),
                                glm::vec2(matrix * glm::vec4(r.x, r.y + r.height, 0, 1)),
                                glm::vec2(matrix * glm::vec4(r.x + r.width, r.y + r.height, 0, 1)),
                                glm::vec2(matrix * glm::vec4(r.x + r.width, r.y, 0, 1))};
        Rect own = BoundsOf(corners);
        clip = clip ? Intersect(*clip, own) : own;
    }
    for (Transform* child : node.children()) {
        Object& below = child->object();
        if (!below.activeSelf() || below.destroying() || below.GetComponent<Canvas>()) continue;
        Gather(*child, alpha, blocks, clip, matrix * LocalMatrix(*child));
    }
}

const std::vector<Canvas::Entry>& Canvas::Rebuild() {
    entries_.clear();
    LayOut(transform(), rootRect());
    for (Transform* child : transform().children()) {
        Object& below = child->object();
        if (!below.activeSelf() || below.destroying() || below.GetComponent<Canvas>()) continue;
        Gather(*child, 1.0f, true, std::nullopt, LocalMatrix(*child));
    }
    return entries_;
}

template <class Emit>
void Canvas::Build(Emit emit) {
    float density = renderMode == CanvasMode::WorldSpace ? kWorldTextDensity : scaleFactor();
    UiMesh mesh;
    for (const Entry& entry : Rebuild()) {
        mesh.Clear();
        entry.graphic->Populate(mesh, entry.graphic->rectTransform().rect(), density);
        if (mesh.indices.empty() || entry.alpha <= 0) continue;
        for (Vertex& v : mesh.vertices) {
            v.position = glm::vec3(entry.matrix * glm::vec4(v.position, 1));
            if (entry.alpha < 1) v.color = glm::u8vec4(glm::round(glm::vec4(v.color) * entry.alpha));
        }
        if (entry.clip) ClipMesh(mesh, *entry.clip);
        if (mesh.indices.empty()) continue;
        emit(*entry.graphic, mesh);
    }
}

void Canvas::DrawOverlay(DrawContext& context, int& order) {
    float scale = scaleFactor();
    float height = float(Screen::height());
    Build([&](Graphic& graphic, UiMesh& mesh) {
        for (Vertex& v : mesh.vertices)
            v.position = {v.position.x * scale, height - v.position.y * scale, 0};
        DrawItem item;
        item.texture = graphic.texture();
        item.material = graphic.material;
        item.mask = graphic.maskInteraction;
        item.writesMask = graphic.writesMask;
        item.key.order = order++;
        item.vertices = mesh.vertices;
        item.indices = mesh.indices;
        context.Submit(item);
    });
}

void Canvas::Draw(DrawContext& context) {
    if (renderMode != CanvasMode::WorldSpace) return;
    const glm::mat4& to_world = transform().localToWorld();
    Build([&](Graphic& graphic, UiMesh& mesh) {
        for (Vertex& v : mesh.vertices)
            v.position = glm::vec3(to_world * glm::vec4(v.position, 1));
        DrawItem item;
        item.texture = graphic.texture();
        item.material = graphic.material;
        item.mask = graphic.maskInteraction != MaskInteraction::None ? graphic.maskInteraction : maskInteraction;
        item.writesMask = graphic.writesMask;
        item.key.layer = sortingLayer();
        item.key.order = sortingOrder;
        item.vertices = mesh.vertices;
        item.indices = mesh.indices;
        context.Submit(item);
    });
}

Bounds Canvas::bounds() const {
    Bounds b;
    if (renderMode != CanvasMode::WorldSpace) return b;
    Rect r = rootRect();
    b.min = b.max = transform().TransformPoint({r.x, r.y, 0});
    b.Encapsulate(transform().TransformPoint({r.x + r.width, r.y, 0}));
    b.Encapsulate(transform().TransformPoint({r.x, r.y + r.height, 0}));
    b.Encapsulate(transform().TransformPoint({r.x + r.width, r.y + r.height, 0}));
    return b;
}

void Canvas::Awake() {
    Engine::Current().Get<CanvasService>();
}

void Canvas::OnEnable() {
    Engine::Current().Get<CanvasService>().Add(*this);
}

void Canvas::OnDisable() {
    if (auto* service = Engine::Current().Find<CanvasService>()) service->Remove(*this);
}

}  // namespace engine
