// One goal counter of a mini-game's HUD: the picture of what is to be collected and how many are still wanted; once
// done, a checkmark, a burst and a pulse, and the picture fades back. The level manager resets its counters for each
// level, the board sets their numbers after every move and the pet reads the open goals' pictures.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <functional>

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine
class Popup;

class GoalUIContainer : public engine::Component {
public:
    static constexpr float SCORE_CHANGE_DURATION = 0.5f;
    static constexpr float ANIM_DURATION = 0.4f;
    // The pulse: how much the picture grows and each half's time; the faded picture's alpha.
    static constexpr float PULSE_SCALE = 1.3f;
    static constexpr float PULSE_HALF_DURATION = 0.2f;
    static constexpr float FADED_ALPHA = 0.6f;
    // The child that marks an open goal.
    static constexpr const char* OUTLINE_NAME = "Outline";
    static constexpr const char* DONE_SOUND = "QV-minigame-goal-done";

    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Image> checkmark;
    engine::Ref<engine::Object> amountObject;
    engine::Ref<engine::Text> goalAmountText;
    engine::Ref<engine::Object> particles;
    engine::Ref<Popup> popup;
    engine::Ref<engine::Object> outline;
    int previousGoalAmount = 0;
    bool goalCompleted = false;

    void Awake() override;

    void PrepareForLevel();
    void SetThumbnailSprite(const engine::Sprite* _sprite);
    void SetAmountText(int _amount);
    void GoalCompleted();
    bool IsCompleted() const { return goalCompleted; }
    const engine::Sprite* GetGoalSprite() const;
    void DisableOutline();
    void PulsateThumbnailOnce(std::function<void()> _onComplete);
    void FadeThumbnailOut();

private:
    void CountTo(int _from, int _to, float _delay);
    void Burst();

    int countId_ = 0;
    glm::vec3 thumbnailScale_{1.0f};
};
