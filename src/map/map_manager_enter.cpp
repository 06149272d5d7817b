// The dive into a house: the camera flies towards the house along a bent path while the walkers in front of it
// fade, the screen closes part-way and the room's scene loads; and the walkers coming back when the map is shown
// again.
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "map/map_manager.hpp"
#include "map/map_walkable.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

// Starts the walkers' fade and the camera's flight together over the same roomEnterZoomDuration.
// With no camera to fly, the scene load starts at once.
void MapManager::EnterRoom(glm::vec3 _targetPos, const engine::AnimationCurve& _curve, float _curveIntensity,
                           Scenes _sceneToEnter, engine::Transform& _roomTransform) {
    // A second call during the dive would start a second tween on the same camera, so the flag
    // turns it away.
    if (isEnteringRoom) return;
    isEnteringRoom = true;
    FadeOutPets(roomEnterZoomDuration, _roomTransform);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(ENTER_SOUND, ENTER_SOUND_START);
    if (!cam) cam = engine::Ref<engine::Camera>(engine::Camera::main());
    if (!cam) {
        StartRoomLoad(_sceneToEnter);
        return;
    }
    engine::Ref<engine::Object> eye(cam->object());
    glm::vec3 start = eye->transform().position();
    // The tween outlives this call, so the curve is copied; a captured reference could dangle.
    engine::AnimationCurve curve = _curve;
    engine::Ref<MapManager> self(this);
    engine::tween::Value(*eye, 0.0f, 1.0f, roomEnterZoomDuration,
                         [self, eye, start, _targetPos, curve, _curveIntensity, _sceneToEnter](float v) {
                             if (!eye || !self) return;
                             // With v at 0.25, a flight from x 0 to x 8 stands at 2 before the
                             // bend. The clamp keeps an overshooting v from carrying the camera
                             // past the target.
                             glm::vec3 at = start + (_targetPos - start) * std::clamp(v, 0.0f, 1.0f);
                             // The bend is sideways only, and the camera lands on the target's x
                             // only if the curve ends at 0.
                             at.x += curve.Evaluate(v) * _curveIntensity;
                             eye->transform().SetPosition(at);
                             // This holds on every later step too; roomLoadStarted lets just the
                             // first call through.
                             if (v > FADE_START_PROGRESS) self->StartRoomLoad(_sceneToEnter);
                         })
        .OnComplete([self, _sceneToEnter] {
            // Covers a flight in which no step passed FADE_START_PROGRESS.
            if (self) self->StartRoomLoad(_sceneToEnter);
        });
}

void MapManager::StartRoomLoad(Scenes _scene) {
    if (roomLoadStarted) return;
    roomLoadStarted = true;
    ScenesManagement* scenes = ScenesManagement::instance();
    if (!scenes) return;
    engine::Ref<ScenesManagement> changer(scenes);
    scenes->FadeInScreen(SceneName(_scene), true, [changer, _scene] {
        if (changer) changer->LoadScene(_scene, false);
    });
}

void MapManager::FadeOutPets(float _duration, engine::Transform& _refPointTransform) {
    float referenceZ = _refPointTransform.position().z;
    engine::Ref<MapManager> self(this);
    engine::tween::Value(object(), 0.0f, 1.0f, _duration, [self, referenceZ](float v) {
        if (!self) return;
        for (const engine::Ref<engine::Component>& holder : self->activeWalkableList) {
            IMapWalkable* walker = WalkerOf(holder);
            if (!walker) continue;
            float d = referenceZ - walker->GetTransform().position().z;
            if (d <= 0) continue;
            float f = d / self->fadeCof;
            if (f >= 1) continue;
            float target = f > self->fadeHideThreshold ? f : 0.0f;
            walker->SetPetAlpha(1.0f + (target - 1.0f) * v);
        }
    });
}

// Each walker rises from the alpha it has now, so none jumps: one at 0.4 is at 0.7 halfway.
void MapManager::FadeInPets(float _duration) {
    struct Faded {
        engine::Ref<engine::Component> walker;
        float alpha;
    };
    std::vector<Faded> faded;
    for (const engine::Ref<engine::Component>& holder : activeWalkableList)
        if (IMapWalkable* walker = WalkerOf(holder)) faded.push_back({holder, walker->GetPetAlpha()});
    engine::tween::Value(object(), 0.0f, 1.0f, _duration, [faded](float v) {
        for (const Faded& entry : faded)
            if (IMapWalkable* walker = WalkerOf(entry.walker))
                walker->SetPetAlpha(entry.alpha + (1.0f - entry.alpha) * v);
    });
}
