// What a scripted run reads of the map's pets and the raccoon, and the developer's hooks that start one of the
// raccoon's scenes at once, on the map or at the cats room's window.
#include "scenes/map/map_scripted_values.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/render/camera.hpp"
#include "map/map_manager.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "map/raccoon/racoon_behaviour.hpp"
#include "map/raccoon/racoon_room_controller.hpp"
#include "map/raccoon/trashcan_controller.hpp"
#include "pets/effects/invisibility_controller_base.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>

namespace scenes::map {
namespace {
using State = MapPetBehaviour::MapPetState;
// A pet counts as on the ground within this distance of it.
constexpr float kGroundSlack = 0.6f;

// Looks through the pets, switched-off ones included, and returns the first of the breed, or null
// when there is none.
MapPetBehaviour* MapPet(std::string_view breed) {
    for (MapPetBehaviour* pet : engine::Engine::Current().FindAll<MapPetBehaviour>(true))
        if (pet->BreedName() == breed) return pet;
    return nullptr;
}

std::optional<double> PetValue(std::string_view key) {
    // The key is cut at its first underscore: "pug_x" asks for x of the breed "pug". Without an
    // underscore the whole key is the breed, and a breed name that held one could not be found.
    std::size_t cut = key.find('_');
    MapPetBehaviour* pet = MapPet(key.substr(0, cut));
    if (!pet) return std::nullopt;
    std::string_view what = cut == std::string_view::npos ? std::string_view() : key.substr(cut + 1);
    // A bare breed gives the state as the enum's number, or -1 while the pet is inactive. The
    // questions below make no such check and answer for an inactive pet too.
    if (what.empty()) return pet->object().activeInHierarchy() ? double(pet->currentState) : -1.0;
    if (what == "free") return pet->IsBusy() ? 0.0 : 1.0;
    // The comparison covers both conditions: a pet reacts while it has the zoomies or while its
    // idle animation has not finished.
    if (what == "reacting") return pet->IsState({State::Zoomies}) || !pet->idleAnimFinishedPlaying ? 1.0 : 0.0;
    if (what == "trick") return pet->performingSpecialAction ? 1.0 : 0.0;
    if (what == "x") return pet->transform().position().x;
    return std::nullopt;
}

// The counts take in active pets only, unlike the lookup by breed. An unknown key, or camera_x
// without a main camera, gives no value.
std::optional<double> MapWideValue(std::string_view key) {
    if (key == "talking") {
        int talking = 0;
        for (MapPetBehaviour* pet : engine::Engine::Current().FindAll<MapPetBehaviour>(false))
            if (pet->IsState({State::PerformingAction})) ++talking;
        return talking;
    }
    if (key == "lost") {
        // Pets off the walkable ground, or walking and stuck for longer than a walk allows.
        int lost = 0;
        for (MapPetBehaviour* pet : engine::Engine::Current().FindAll<MapPetBehaviour>(false)) {
            engine::NavMeshHit hit;
            glm::vec3 at = pet->transform().position();
            bool onGround = engine::NavMesh::SamplePosition(at, hit, kGroundSlack, engine::NavMesh::kAllAreas);
            // A pet that is both off the ground and stuck still counts once. The stuck count
            // matters only while the pet walks, and it must exceed the limit; reaching it is not
            // enough.
            if (!onGround || (pet->isWalking && pet->stuckCount > MapPetBehaviour::GIVE_UP_STUCK_FINDINGS)) ++lost;
        }
        return lost;
    }
    if (key == "invisible") {
        InvisibilityControllerBase* invisibility = InvisibilityControllerBase::instance();
        return invisibility && invisibility->IsInvisible() ? 1.0 : 0.0;
    }
    if (key == "camera_x") {
        engine::Camera* camera = engine::Camera::main();
        if (camera) return camera->transform().position().x;
    }
    return std::nullopt;
}

// Each key also requires its object to exist, so with no raccoon on the map a raccoon key falls
// through the window checks and ends without a value instead of reading an empty list.
std::optional<double> RacoonValue(std::string_view key) {
    auto racoons = engine::Engine::Current().FindAll<RacoonBehaviour>(true);
    if (key == "intrashcan" && !racoons.empty()) return racoons.front()->IsInTrashcan() ? 1.0 : 0.0;
    if (key == "shown" && !racoons.empty()) return racoons.front()->object().activeInHierarchy() ? 1.0 : 0.0;
    if (key == "reacting" && !racoons.empty() && racoons.front()->animControl) {
        const RacoonBehaviour& racoon = *racoons.front();
        // Whether it reacts is judged by the name of the animation on track 0, looked up in the
        // raccoon's own list of reactions; a reaction added there is recognised here too.
        std::string playing = racoon.animControl->GetCurrentAnimationName(0);
        bool reacting = std::find(racoon.REACTION_ANIM_NAMES.begin(), racoon.REACTION_ANIM_NAMES.end(), playing) !=
                        racoon.REACTION_ANIM_NAMES.end();
        return reacting ? 1.0 : 0.0;
    }
    auto windows = engine::Engine::Current().FindAll<RacoonRoomController>(true);
    if (key == "window_played" && !windows.empty()) return windows.front()->sequencesPlayed;
    if (key == "reacting_window" && !windows.empty() && windows.front()->animControl) {
        const RacoonRoomController& window = *windows.front();
        std::string playing = window.animControl->GetCurrentAnimationName(0);
        return std::find(window.REACTION_ANIM_NAMES.begin(), window.REACTION_ANIM_NAMES.end(), playing) !=
                       window.REACTION_ANIM_NAMES.end()
                   ? 1.0
                   : 0.0;
    }
    return std::nullopt;
}

// Brings the raccoon to a known start before it plays a scene, whatever it was doing. It is
// activated and reset first, then the flags that mark it as in the can or in mid-jump are cleared
// on both objects.
void StartRacoonScene(RacoonBehaviour& racoon, int scene) {
    racoon.object().SetActive(true);
    racoon.ResetBehaviour();
    racoon.isInTrashcan = false;
    if (TrashcanController* can = racoon.trashcanController.get()) {
        can->jumpSequenceIsPlaying = false;
        // Puts the can back to its looping idle, so that no animation of an interrupted scene
        // stays on it.
        if (can->animControl) can->animControl->SetAnimation("idle", 0).SetLoop(true);
    }
    // Full opacity again, in case an earlier scene was cut off while the raccoon was faded.
    if (racoon.animControl) racoon.animControl->SetAlpha(1.0f);
    switch (scene) {
        case 1:
            racoon.StartTrashcanJumpSequence1();
            break;
        case 2:
            racoon.StartTrashcanJumpSequence2();
            break;
        case 3:
            racoon.StartTrashcanJumpSequence3();
            break;
        // Every number other than 1, 2 and 3 plays the fourth scene, 0 and negative ones included.
        default:
            racoon.StartTrashcanJumpSequence4();
            break;
    }
}
}  // namespace

std::optional<double> ScriptedValue(std::string_view kind, std::string_view key) {
    if (kind == "mappet") return PetValue(key);
    if (kind == "map") return MapWideValue(key);
    if (kind == "racoon") return RacoonValue(key);
    return std::nullopt;
}

// True means that the hook found its object and started the run; an unknown kind or key, or a
// missing object, gives false and changes nothing.
bool SetScriptedValue(std::string_view kind, std::string_view key, double value) {
    if (kind != "racoon") return false;
    if (key == "scene") {
        auto racoons = engine::Engine::Current().FindAll<RacoonBehaviour>(true);
        if (racoons.empty()) return false;
        // The fraction is dropped, so 2.9 starts scene 2.
        StartRacoonScene(*racoons.front(), int(value));
        return true;
    }
    if (key == "window") {
        auto windows = engine::Engine::Current().FindAll<RacoonRoomController>(true);
        if (windows.empty()) return false;
        // Pending delayed calls are dropped first, so that none of them cuts into the run started
        // here. The value passed in is not read.
        windows.front()->CancelInvoke();
        windows.front()->PlayWalkSequence();
        return true;
    }
    return false;
}

}  // namespace scenes::map
