// The horses room's first horse: it follows its own short needs sequence until the room reaches its third level,
// and offers the developer skip to the end of the room's tutorial.
#pragma once

#include "pets/horse.hpp"

namespace Room::Pet {

class TutorialHorse : public ::Pet::Horse {
public:
    static constexpr const char* PROGRESS_STAT = "tutorial_progress";
    // The step that the skip writes: past every step of the cats' tutorial.
    static constexpr int SKIPPED_PROGRESS = 8;
    static constexpr int SKIP_XP = 5000;

    std::vector<NeedsData> tutorialNeedsSequence;

    std::vector<NeedsData>& GetNeedsSequence() override;
    // The developer's skip: a grown horse, the room at its tutorial's end level with its gifts open, reloaded.
    void FinishTutorial();
};

}  // namespace Room::Pet
