// The bears room's scratcher: a tall post with several spots around it, in groups, each spot for one kind of play.
// A pet asking where to stand gets a free spot of the group nearest to it, kept under its name until it gives the
// spot back, so two pets never share a spot or an action. While any spot is held the scratcher takes no taps.
#pragma once

#include "rooms/action_position.hpp"

#include <string>
#include <vector>

namespace engine {
class Collider;
class Object;
}  // namespace engine

class ScratcherController : public ActionPosition {
public:
    enum class Action { None = 0, Toy = 1, Scratch = 2, Jump1 = 3, Jump2 = 4 };

    struct ActionPosition {
        Action action = Action::None;
        engine::Ref<engine::Object> bonePosition;
    };
    struct SeparatedPosition {
        engine::Ref<engine::Object> distanceMeasurePoint;
        std::vector<ActionPosition> actionPositions;
    };
    struct TakenAction {
        TakenAction(Action _action, std::string _petName) : action(_action), petName(std::move(_petName)) {}
        Action action = Action::None;
        std::string petName;
    };

    std::vector<SeparatedPosition> separatedPositions;
    engine::Ref<engine::Collider> clickCollider;
    std::vector<TakenAction> takenActions;
    std::vector<Action> takenActionsEnum;

    static ScratcherController* instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    // The spot where this pet plays; the first ask assigns it one. With no free spot anywhere the pet stays where it
    // is and nothing is assigned.
    glm::vec3 GetPosition(Pet::PetBehaviour& pet) override;
    glm::vec3 GetPosition(const engine::Object& _pet);
    glm::vec3 GetPositionByAction(Action _action) const;
    Action GetPetAction(const engine::Object& _petTransform) const;
    void OnScratcherActionFinished(const engine::Object& _petTransform);
    std::vector<const ActionPosition*> FindAvailableActions(const engine::Object& _petTransform,
                                                            const SeparatedPosition& _separatedPosition) const;

private:
    bool ActionTaken(Action _action) const;
    static inline engine::Ref<ScratcherController> instance_;
};
