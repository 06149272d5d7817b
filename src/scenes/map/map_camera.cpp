// The map's camera: a rig that shakes, the perspective camera on it that looks down over the meadow and pans from
// side to side, tuned from the map's camera data, and the input module that names the interface's camera.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/camera/camera_tuning.hpp"
#include "shell/camera/perspective_raycaster.hpp"
#include "shell/ui/input_helpers.hpp"

namespace scenes::map {
namespace {
// High over the front of the meadow, looking down at it, so that the hills and the sky fill the top of the view.
constexpr glm::vec3 kEye{0.0f, 6.5f, -12.0f};
constexpr float kTilt = 15.0f;
constexpr float kFieldOfView = 40.0f;
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 120.0f;
constexpr engine::Color kSky = engine::Color::Hex(0xbfe8ff);
constexpr const char* kTuningFile = "map.json";
}  // namespace

void PlaceCamera(engine::Scene& scene) {
    engine::Object& rig = scene.Create("CameraRig");
    rig.AddComponent<CameraShake>();

    engine::Object& eye = scene.Create("Main Camera");
    eye.SetActive(false);
    eye.SetTag("MainCamera");
    eye.transform().SetParent(&rig.transform(), false);
    eye.transform().SetLocalPosition(kEye);
    eye.transform().SetLocalEulerAngles({kTilt, 0.0f, 0.0f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
    camera.clearColor = kSky;
    eye.AddComponent<engine::PhysicsRaycaster>();
    eye.AddComponent<engine::AudioListener>();
    eye.AddComponent<PerspectiveRaycaster>();
    auto& pan = eye.AddComponent<CameraMovementController>();
    pan.cam = camera;
    CameraTuning::Load(engine::io::AssetsFolder() / "data" / "camera" / kTuningFile).ApplyTo(pan);
    eye.SetActive(true);

    engine::Object& interface = scene.Create("UICamera");
    auto& ui = interface.AddComponent<engine::Camera>();
    ui.cullingMask = 0;
    ui.SetEnabled(false);
    auto& input = scene.Create("EventSystem").AddComponent<ExtendedStandaloneInputModule>();
    input.uiCamera = ui;
}

}  // namespace scenes::map
