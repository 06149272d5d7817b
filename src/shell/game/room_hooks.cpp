/*
 * Answers the tutorial progress from the installed hook, or else from the saved stat, and empties
 * the hooks together.
 */
#include "shell/game/room_hooks.hpp"

#include "framework/persistence/saved_stats.hpp"

int RoomHooks::TutorialProgress() {
    if (tutorialProgress) return tutorialProgress();
    return SavedStats::GetStat("tutorial_progress", 0);
}

// A hook added to the struct needs a line here, or its callable outlives the scene.
void RoomHooks::Clear() {
    updatePetTimersBy = nullptr;
    stopDraggingPet = nullptr;
    resetRoomPetActions = nullptr;
    miniGamePetNameAndSkin = nullptr;
    savePets = nullptr;
    preparePetLists = nullptr;
    removePetFromArcade = nullptr;
    tutorialProgress = nullptr;
    saveShelf = nullptr;
    isDraggedPet = nullptr;
    resetDragPlacement = nullptr;
}
