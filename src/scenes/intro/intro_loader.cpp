// What the player sees of the intro: the animated title on a soft sky, and the progress bar that the animation
// brings in, with the loader and the scene selector that choose and load the first scene behind it.
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/intro/intro_scene.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/startup/loader.hpp"
#include "shell/startup/progress_bar.hpp"
#include "shell/startup/scene_selector.hpp"

namespace scenes {
namespace {
// The intro rig's unit is 400 pixels of a 720-line screen; the view shows 1.8 units, from below the logo's foot to
// above the perched owl.
constexpr float kCameraDistance = -10.0f;
constexpr float kViewHalfHeight = 0.9f;
constexpr float kViewCentreY = 0.6f;
const engine::Color kSky = engine::Color::Hex(0xe6f2ff);
// The sky is drawn at 100 pixels a unit; the rig's unit is four times that.
constexpr float kSkyScale = 0.25f;
constexpr float kSkyDepth = 1.0f;

constexpr const char* kIntroRig = "intro";
constexpr const char* kFirstAnimation = "intro";
constexpr const char* kIntroClip = "QV-intro-jingle";
constexpr const char* kSkySprite = "intro_sky";

constexpr glm::vec2 kBarSize{520.0f, 52.0f};
constexpr float kBarFromBottom = 62.0f;
// The fill sits inside the frame's rim.
constexpr glm::vec2 kFillInset{10.0f, 9.0f};

// A kit bar part that lets taps through.
engine::RectTransform& AddBarPart(engine::RectTransform& parent, std::string name, const char* sprite, glm::vec2 size) {
    engine::RectTransform& part = prefabs::AddPanel(parent, std::move(name), sprite, size);
    part.object().GetComponent<engine::Image>()->raycastTarget = false;
    return part;
}

ProgressBar& PlaceProgressBar(engine::Scene& scene, engine::Object*& holder) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "LoaderCanvas");
    engine::RectTransform& root = engine::CreateElement(canvas, "Bar", glm::vec2(0.0f));
    root.Stretch();
    engine::RectTransform& frame = AddBarPart(root, "ProgressBar", "bar_frame", kBarSize);
    frame.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    frame.anchoredPosition = {0.0f, kBarFromBottom};
    engine::RectTransform& track = engine::CreateElement(frame, "Track", glm::vec2(0.0f));
    track.Stretch();
    track.sizeDelta = -2.0f * kFillInset;
    engine::RectTransform& fill = AddBarPart(track, "Fill", "bar_fill_green", glm::vec2(0.0f));
    fill.Stretch();
    auto& bar = frame.object().AddComponent<ProgressBar>();
    bar.fill = fill;
    holder = &frame.object();
    return bar;
}
}  // namespace

void PlaceIntroLoader(engine::Scene& scene) {
    engine::Object& eye = scene.Create("Main Camera");
    eye.transform().SetPosition({0.0f, kViewCentreY, kCameraDistance});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    camera.clearColor = kSky;

    engine::Object& sky = scene.Create("Sky");
    sky.transform().SetPosition({0.0f, kViewCentreY, kSkyDepth});
    sky.transform().SetLocalScale(kSkyScale);
    sky.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprites::Find(kSkySprite);

    engine::Object& figure = scene.Create("Intro");
    auto& animation = figure.AddComponent<engine::SkeletonAnimation>(kIntroRig);
    animation.initialAnimation = kFirstAnimation;
    animation.loop = false;

    engine::Object* barHolder = nullptr;
    ProgressBar& bar = PlaceProgressBar(scene, barHolder);

    engine::Object& loading = scene.Create("Loader");
    // The selector names the scene before the loader's routine first looks at it.
    auto& selector = loading.AddComponent<SceneSelector>();
    auto& loader = loading.AddComponent<Loader>();
    selector.loader = loader;
    loader.intro_animation = animation;
    loader.progressBar = bar;
    loader.progressBarHolder = engine::Ref<engine::Object>(barHolder);
    loader.audioPlayer = loading.AddComponent<engine::AudioSource>();
    loader.intro = engine::Audio::Current().Load(kIntroClip);
}

}  // namespace scenes
