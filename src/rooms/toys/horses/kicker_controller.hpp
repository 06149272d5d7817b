// The horses room's kicker: a punching post on a spring that wobbles when tapped and takes a horse's kicks. A foal,
// a young horse and a grown one each stand at their own distance from it, so the hooves meet the pad.
#pragma once

#include "engine/input/pointer.hpp"
#include "rooms/action_position.hpp"

class AnimationsController;
namespace engine {
class Collider;
class Transform;
}  // namespace engine

class KickerController : public ActionPosition, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float MIX_DURATION = 0.25f;
    static constexpr int CLICK_WOBBLES = 4;
    // Age blends up to these stand at the first and the second spot; older horses at the third.
    static constexpr float FIRST_SPOT_MAX_AGE = 0.2f;
    static constexpr float SECOND_SPOT_MAX_AGE = 0.4f;

    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    engine::Ref<engine::Object> walkPos1;
    engine::Ref<engine::Object> walkPos2;
    engine::Ref<engine::Object> walkPos3;
    bool sequenceStarted = false;
    float clickTime = 0;

    // The room's kicker, or null.
    static KickerController* instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    glm::vec3 GetPosition(Pet::PetBehaviour& pet) override;
    void SetToIdle();
    void OnClick();
    void StartSequence();
    // The post's answer to the horse's kick number `index`, from 1.
    void PlaySequence(int index);
    void FinishSequence(bool wasCanceled);
    engine::Transform& GetSortingGroupTransform() const;

private:
    static inline engine::Ref<KickerController> instance_;
};
