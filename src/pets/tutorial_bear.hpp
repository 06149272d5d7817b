// The first bear of the bears room: a bear that follows its own short needs sequence until the room reaches the
// level that ends the bears' tutorial, and the regular one after.
#pragma once

#include "pets/bear.hpp"

#include <vector>

namespace Room::Pet {

class TutorialBear : public ::Pet::Bear {
public:
    std::vector<NeedsData> tutorialNeedsSequence;

    std::vector<NeedsData>& GetNeedsSequence() override {
        return TutorialFinished() || tutorialNeedsSequence.empty() ? needsSequence : tutorialNeedsSequence;
    }
};

}  // namespace Room::Pet
