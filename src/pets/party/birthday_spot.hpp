// One guest's place at a birthday party: where it stands and faces, and the six animations it plays through the
// party's guest steps. Spots are taken in list order while the party lasts.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "pets/pet_state.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class BirthdaySpot : public engine::Component {
public:
    // The party's guest steps; a spot must name an animation for each.
    static constexpr int GUEST_STEPS = 6;

    Pet::Rotation rotation = Pet::Rotation::Right;
    std::vector<std::string> animationsSequence;

    glm::vec3 GetPosition() const { return transform().position(); }
    Pet::Rotation GetRotation() const { return rotation; }
    // The guest's animation for a step (0 to 5).
    const std::string& GetAnimationName(int _step) const { return animationsSequence.at(std::size_t(_step)); }
    bool IsOccupied() const { return occupied; }
    void SetOccupied(bool _occupied) { occupied = _occupied; }

private:
    bool occupied = false;
};
