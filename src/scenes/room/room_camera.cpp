// A room's camera: a rig at the origin that shakes, the perspective camera on it that pans along the wall,
// tuned from the room's camera data, and the input module that names the interface's camera.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/physics3d/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_prefabs.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/camera/camera_tuning.hpp"
#include "shell/camera/perspective_raycaster.hpp"
#include "shell/ui/input_helpers.hpp"

namespace scenes::room {
namespace {
// Above the floor and back from the wall, looking a little down, so that the wall meets the floor about two
// thirds down the screen.
constexpr glm::vec3 kEye{0.0f, 3.4f, -9.5f};
constexpr float kTilt = 8.0f;
constexpr float kFieldOfView = 38.0f;
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 60.0f;
}  // namespace

CameraTuning LoadCameraTuning(const RoomDescription& room) {
    return CameraTuning::Load(engine::io::AssetsFolder() / "data" / "camera" / room.cameraFile);
}

void PlaceCamera(engine::Scene& scene, const RoomDescription& room, const CameraTuning& tuning) {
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
    camera.clearColor = room.wallColour;
    eye.AddComponent<engine::PhysicsRaycaster>();
    eye.AddComponent<engine::AudioListener>();
    eye.AddComponent<PerspectiveRaycaster>();
    auto& pan = eye.AddComponent<CameraMovementController>();
    pan.cam = camera;
    tuning.ApplyTo(pan);
    eye.SetActive(true);

    // The interface is drawn over the screen by no camera of its own; this one only names it for the input module,
    // so it stays switched off.
    engine::Object& interface = scene.Create("UICamera");
    auto& ui = interface.AddComponent<engine::Camera>();
    ui.cullingMask = 0;
    ui.SetEnabled(false);
    auto& input = scene.Create("EventSystem").AddComponent<ExtendedStandaloneInputModule>();
    input.uiCamera = ui;
}

}  // namespace scenes::room
