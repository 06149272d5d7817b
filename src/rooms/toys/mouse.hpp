// The cats room's toy mouse. It waits hidden in its house; when the house opens it rides out onto the floor to a
// random spot, draws the nearest free cat into a chase and steers it, may be caught by a pouncing cat (more likely
// far from home), and rides home again, where the house closes over it.
#pragma once

#include "pets/navmesh_movable.hpp"

#include <glm/glm.hpp>

class AnimationsController;
namespace Pet {
class Cat;
}
namespace engine {
class SortingGroup;
class Transform;
}  // namespace engine

class Mouse : public NavmeshMovable {
public:
    // Seconds of ride in or out of the house per unit of distance.
    static constexpr float HOUSE_RIDE_SECONDS_PER_UNIT = 1.85f;
    // The floor must lie this near the place inside the house.
    static constexpr float HOUSE_EXIT_SEARCH_RADIUS = 2.0f;
    static constexpr float CAT_STOPPING_DISTANCE = 0.1f;
    static constexpr float RETURN_STOPPING_DISTANCE = 0.1f;
    // Catch thresholds: a draw above the threshold is a catch.
    static constexpr float RETURNING_CATCH_THRESHOLD = 0.2f;
    static constexpr float NEAR_HOME_CATCH_THRESHOLD = 0.7f;
    static constexpr float CATCH_THRESHOLD_GAIN = 0.5f;
    static constexpr float CAUGHT_BEFORE_PENALTY = 0.3f;

    float catJumpDistance = 1.2f;
    float moveTargetRadius = 2.0f;
    float moveCatchChanceRadius = 5.0f;
    float houseNoCatchRadius = 1.0f;
    engine::Ref<engine::Object> moveTarget;
    engine::Ref<engine::Object> returnTarget;
    engine::Ref<engine::Object> insideHouseTransform;
    engine::Ref<engine::Object> sortingGroupTransform;
    engine::Ref<engine::Object> houseSortingGroupTransform;
    engine::Ref<engine::Object> containerTransform;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<AnimationsController> animControl;

    float positionUpdateWaitSeconds = 0.05f;
    bool isActive = false;
    bool isReturning = false;
    bool wasCaught = false;
    glm::vec3 inHouseScale{1.0f};
    glm::vec3 target{0.0f};
    engine::Ref<engine::Object> containerTransformParent;
    engine::Ref<Pet::Cat> assignedCat;
    engine::RoutineHandle petPositionUpdateRoutine;

    void Awake() override;
    void Update() override;

    // Shown inside the house, still, drawn with it; `cat` (or none) becomes the first chaser.
    void PrepareForSequence(Pet::Cat* cat);
    // Rides out of the house onto the floor, then runs.
    void StartSequence();
    void StartMoving();
    // A cat let go of it: on towards where it was riding.
    void ContinueMoveSequence();
    void ReturnToHouse();
    // Back inside at once, hidden, the house closed; a cat that held it is let go.
    void ResetMouseOnCancelAction();
    bool ShouldCatch() const;
    // Draws whether a pounce catches it now.
    bool CanBeCatched();
    void PlayCoughtAnim();
    void PlayIdleAnim();
    void PlayRideAnim();
    glm::vec3 GetInsideHousePosition() const;
    engine::Transform& GetSortingGroupTransform() const;
    void TryAssignCatToChase();

    // Where the ride out of the house ends: the floor near the house, else the spot in front of it.
    glm::vec3 HouseExitPoint() const;
    // The threshold a draw must exceed for a catch, at the mouse's present distance from home.
    float CatchThreshold() const;

protected:
    void TargetReachedActions() override;

private:
    engine::Routine PetPositionUpdate();
    void RideBetween(glm::vec3 from, glm::vec3 to, glm::vec3 fromScale, glm::vec3 toScale,
                     std::function<void()> arrived);
    float DistanceHome() const;
};
