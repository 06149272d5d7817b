// Where the shell and the economy reach the room's pets, shelf and map. Those parts install their answers
// when they exist in a scene; until then every call does nothing and every question gets the plain answer, so a
// scene without pets (a mini-game, the intro) runs the same code.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <utility>

namespace engine {
class Object;
}  // namespace engine

struct RoomHooks {
    // The room's pets: advance egg, sleep and age timers by seconds away (pause, start screen, rewarded ad).
    static inline std::function<void(double seconds)> updatePetTimersBy;
    // Let go of any pet that is being dragged.
    static inline std::function<void()> stopDraggingPet;
    // Every room pet drops what it is doing (the start screen came up).
    static inline std::function<void()> resetRoomPetActions;
    // The pet chosen for the next mini-game: its name and skin, empty when none.
    static inline std::function<std::pair<std::string, std::string>()> miniGamePetNameAndSkin;
    // Puts pets that are due to sleep into bed and saves every pet's record.
    static inline std::function<void()> savePets;
    // Makes the scene's fresh pet lists before the pets wake (the wallet's controller wakes first).
    static inline std::function<void()> preparePetLists;
    // The pet that walked to the arcade goes back to the room.
    static inline std::function<void()> removePetFromArcade;
    // The pets' tutorial progress; the stat "tutorial_progress" when no pets answer.
    static inline std::function<int()> tutorialProgress;
    // Saves the scene's shelf items.
    static inline std::function<void()> saveShelf;

    // Level gifts and gift boxes reach the pets and the room items' drag controllers through these.
    // Whether this object (or a parent) is a room pet that is being carried.
    static inline std::function<bool(const engine::Object& object)> isDraggedPet;
    // A room item's drag controller takes its present placement as where it belongs (its offset from its body and its
    // full size); a level gift calls it before it shrinks the item it reveals. Installed by the items' controllers.
    static inline std::function<void(engine::Object& item)> resetDragPlacement;

    static void UpdatePetTimersBy(double seconds) { Call(updatePetTimersBy, seconds); }
    static void StopDraggingPet() { Call(stopDraggingPet); }
    static void ResetRoomPetActions() { Call(resetRoomPetActions); }
    static std::pair<std::string, std::string> MiniGamePetNameAndSkin() {
        return miniGamePetNameAndSkin ? miniGamePetNameAndSkin() : std::pair<std::string, std::string>{};
    }
    static void SavePets() { Call(savePets); }
    static void PreparePetLists() { Call(preparePetLists); }
    static void RemovePetFromArcade() { Call(removePetFromArcade); }
    static int TutorialProgress();
    static void SaveShelf() { Call(saveShelf); }
    static bool IsDraggedPet(const engine::Object& object) { return isDraggedPet && isDraggedPet(object); }
    static void ResetDragPlacement(engine::Object& item) {
        if (resetDragPlacement) resetDragPlacement(item);
    }

    // Forgets every answer (a scene that installed them is gone, or a test starts).
    static void Clear();

private:
    template <class F, class... A>
    static void Call(const F& hook, A... args) {
        if (hook) hook(args...);
    }
};
