// Where and how a room pet performs one of its states: the spot it walks to (fixed, the nearest of several, or asked
// of a room object), the object it acts on, its animation and the way it faces there.
#pragma once

#include "engine/core/handle.hpp"
#include "pets/pet_state.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Object;
}
class ActionPosition;

namespace Pet {

class PetBehaviour;

class PetAction {
public:
    // A dynamic spot counts as walkable when the floor lies within this distance of it.
    static constexpr float DYNAMIC_POSITION_MESH_DISTANCE = 1.0f;

    State type = State::Idling;
    engine::Ref<engine::Object> targetObject;
    std::string animationName;
    glm::vec3 position{0.0f};
    Rotation rotation = Rotation::None;
    bool useDynamicPositions = false;
    std::vector<engine::Ref<engine::Object>> dynamicPositions;
    bool useControllerPosition = false;
    engine::Ref<ActionPosition> actionController;

    State GetActionType() const { return type; }
    engine::Object* GetTargetObject() const;
    const std::string& GetAnimationName() const { return animationName; }
    glm::vec3 GetBasePosition() const { return position; }
    void SetPosition(float _x, float _y, float _z) { position = glm::vec3(_x, _y, _z); }
    // The spot for this pet; for sleep the nearest free bed slot, which is then held for the pet.
    glm::vec3 GetPosition(PetBehaviour& _pet) const;
    // For sleep the nearest free bed slot (held for the pet as above); otherwise none.
    engine::Object* GetTargetTransform(PetBehaviour& _pet) const;
    // For sleep in a held bed slot, the bed's facing; otherwise the action's own.
    Rotation GetRotation(const PetBehaviour& _pet) const;
};

}  // namespace Pet
