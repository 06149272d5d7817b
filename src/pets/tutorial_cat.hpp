// The first cat of the game, which teaches a child who cannot read: pointing hands show how to hatch it, drag it,
// tap its need bubble and pet it; arrows and gift hands lead to the bed and the arcade. It follows its own short
// needs sequence until the tutorial's last step, and each step's entry runs once per room visit.
#pragma once

#include "pets/cat.hpp"

class GiftItem;

namespace Room::Pet {

class TutorialCat : public ::Pet::Cat {
public:
    using State = ::Pet::State;

    static constexpr const char* PROGRESS_STAT = "tutorial_progress";
    static constexpr const char* FINISHED_EVENT_STAT = "finished_tutorial_event_sent";
    static constexpr float CRADLE_HAND_DELAY = 4.0f;
    static constexpr float HAND_DELAY = 8.0f;
    static constexpr float PETTING_HAND_DELAY = 4.0f;
    static constexpr float GIFT_HINT_SECONDS = 60.0f;
    static constexpr int TOP_UP_COINS = 50;
    // Where the arrows point, and where the cat walks, for the bed and the arcade steps.
    static constexpr glm::vec3 BED_HINT_POSITION{-14.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 ARCADE_HINT_POSITION{1.5f, 0.0f, 0.0f};
    static constexpr float BED_WALK_X = -11.6f;
    static constexpr glm::vec2 BED_WALK_Z{3.0f, 5.0f};
    // The steps at which the room gets its one experience point.
    static constexpr int FIRST_XP_STEP = 1;
    static constexpr int SECOND_XP_STEP = 4;

    std::vector<NeedsData> tutorialNeedsSequence;
    engine::Ref<engine::Object> dragTutorialHand;
    engine::Ref<engine::Object> tapTutorialHand;
    engine::Ref<engine::Object> petTutorialHand;
    engine::Ref<engine::Object> cradleTapTutorialHand;
    engine::Ref<GiftItem> bedGiftBox;
    engine::Ref<GiftItem> arcadeGiftBox;
    int tutorialHandCallId = 0;
    int prevTutorialIndex = -1;
    bool draggingLearned = false;
    bool tappingLearned = false;

    // Reads the saved step before the record is applied, which asks the step how long the cat sleeps.
    void Awake() override;
    void UpdateTutorial() override;
    bool TutorialFinished() override { return tutorialProgress > 6; }
    bool SetFullSleepTimer() override { return tutorialProgress >= 5; }
    void SetTappingLearned() override;
    void ActivatePettingTutorialHand() override;
    void DisableTutorialHands() override;
    void IncreaseTutorialStep() override;
    void SetDraggingLearned() override;
    bool CanSleepDuringTutorial() override { return tutorialProgress == 3 || tutorialProgress > 5; }
    std::vector<NeedsData>& GetNeedsSequence() override;

    void ShowTutorialHandIfNeeded();
    // The developer's skip: a grown cat, the room at its tutorial's end level with its gifts open, reloaded.
    void FinishTutorial();

private:
    void ShowHandLater(engine::Ref<engine::Object> _hand, float _delay);
    void GiveStepXpOnce(int _step);
    void EnterStep(int _step);
};

// Keeps a tutorial hand above what it points at (a pet that walks and turns) without turning with it.
class TutorialHandAnchor : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    glm::vec3 offset{0.0f};

    void LateUpdate() override;
};

}  // namespace Room::Pet
