/*
 * Watches the screen size from a single listener object, made at the first subscription and kept
 * across scene loads. ScaleWithAspect and ViewportPosAdjusterEventBased subscribe to its signal,
 * while ViewportPosAdjuster compares its camera's aspect in its own Update. The signal reports
 * changes only, so each subscriber also sets itself up once in Start.
 */
#include "shell/ui/aspect_ratio_listener.hpp"

#include "engine/core/engine.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"

namespace {
constexpr const char* kListenerName = "[AspectRatioListener]";

Resolution PresentResolution() {
    return {engine::Screen::width(), engine::Screen::height(), 0};
}
}  // namespace

void AspectRatioListener::Initialize() {
    if (instance) return;
    engine::Engine& runtime = engine::Engine::Current();
    engine::Object& holder = runtime.activeScene().Create(kListenerName);
    holder.AddComponent<AspectRatioListener>();
    // Awake is what sets instance, and AddAspectChangeCallback dereferences it right after this
    // returns, so the new component has to wake here and not later.
    runtime.FlushWakes();
}

engine::Connection AspectRatioListener::AddAspectChangeCallback(engine::Id owner, AspectCallback callback) {
    Initialize();
    return instance->aspectRatioChangedFloatCallback.Connect(owner, std::move(callback));
}

void AspectRatioListener::RemoveAspectChangeCallback(engine::Connection callback) {
    if (instance) instance->aspectRatioChangedFloatCallback.Disconnect(callback);
}

void AspectRatioListener::Awake() {
    if (instance && instance.get() != this) {
        // A second listener removes its whole object, which leaves the first one and its
        // subscribers in place.
        engine::Destroy(object());
        return;
    }
    instance = engine::Ref<AspectRatioListener>(this);
    engine::Engine::Current().DontDestroyOnLoad(object());
    currentResolution = PresentResolution();
}

void AspectRatioListener::Update() {
    Resolution now = PresentResolution();
    // Sizes are compared, not ratios: going from 1920x1080 to 1280x720 still emits, with the same
    // 1.78 or so.
    if (now.width == currentResolution.width && now.height == currentResolution.height) return;
    Log::Message(Log::ColorTag("Resolution changed!", CustomColors::orange));
    currentResolution = now;
    // A height of zero is stored but not emitted, which avoids the division; the next real size
    // then counts as a change.
    if (now.height > 0) aspectRatioChangedFloatCallback.Emit(float(now.width) / float(now.height));
}

void ScaleWithAspect::Start() {
    if (auto* camera = engine::Camera::main()) transform().SetLocalScale(glm::vec3(scaleModifier * camera->aspect()));
    subscription_ = AspectRatioListener::AddAspectChangeCallback(
        id(), [this](float aspect) { transform().SetLocalScale(glm::vec3(scaleModifier * aspect)); });
}

void ScaleWithAspect::OnDestroy() {
    AspectRatioListener::RemoveAspectChangeCallback(subscription_);
}

// On a 1920x1080 screen, viewport (0.25, 0.75) becomes pixel (480, 270).
void PlaceAtViewport(engine::Transform& transform, const engine::Camera& camera, glm::vec2 viewport) {
    // Viewport y grows upwards; screen pixels grow downwards.
    glm::vec2 pixel(viewport.x * float(engine::Screen::width()), (1.0f - viewport.y) * float(engine::Screen::height()));
    glm::vec3 world = camera.ScreenToWorldPoint(glm::vec3(pixel, 0.0f));
    glm::vec3 position = transform.position();
    transform.SetPosition({world.x, world.y, position.z});
}

void ViewportPosAdjuster::Awake() {
    cam = engine::Camera::main();
}

void ViewportPosAdjuster::Update() {
    // currentAspect starts at 0, so the first update with a camera places the object; later ones
    // do so only when the aspect differs.
    if (!cam || currentAspect == cam->aspect()) return;
    PlaceAtViewport(transform(), *cam, viewportPos);
    currentAspect = cam->aspect();
}

void ViewportPosAdjusterEventBased::OnEnable() {
    subscription_ =
        AspectRatioListener::AddAspectChangeCallback(id(), [this](float) { StartRoutine(PlaceAtEndOfFrame()); });
}

void ViewportPosAdjusterEventBased::OnDisable() {
    AspectRatioListener::RemoveAspectChangeCallback(subscription_);
}

void ViewportPosAdjusterEventBased::Start() {
    StartRoutine(PlaceAtEndOfFrame());
}

engine::Routine ViewportPosAdjusterEventBased::PlaceAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // Looked up on each placement while cam is empty, so a main camera that appears later is still
    // found.
    if (!cam) cam = engine::Camera::main();
    if (cam) PlaceAtViewport(transform(), *cam, viewportPos);
}
