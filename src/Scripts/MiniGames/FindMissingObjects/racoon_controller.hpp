// The raccoon thief: at the bread box beside the table it waits, opens the box, reaches for each target item with
// its telescopic claw in random order, lets the item fall into the box and closes it; it opens and closes the empty
// box while the camera goes in and out. Inside the box a second raccoon slides in and pulls faces at the taps.
#pragma once

#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class AnimationsController;
class AnimationsControllerUI;
namespace engine {
class BoneDriver;
class BoneFollower;
}  // namespace engine

namespace MiniGames::FindMissingObjects {

class InitialItem;

class RacoonController : public MonoSingleton<RacoonController> {
public:
    static constexpr const char* SOUND_PREFIX = "QV-racoon-";
    static constexpr float CLAW_ANIM_STRETCH = 1.5f;
    static constexpr float FALL_STRETCH = 1.54f;
    static constexpr float CHOOSE_SOUND_START = 0.35f;

    float clawHeight = 1.0f;
    float baseClawExtendDuration = 0.35f;
    float baseAimDuration = 0.45f;
    float clawTargetYOffset = 0.2f;
    // The claw's rod, stretched along its x axis from the raccoon's paw towards the item.
    engine::Ref<engine::Object> clawRod;
    // The hand target: the hand's bone follows it while stealing, and it follows the bone otherwise.
    engine::Ref<engine::Object> handIK;
    engine::Ref<engine::BoneDriver> handDriver;
    engine::Ref<engine::BoneFollower> handFollower;
    engine::Ref<AnimationsController> animControl;
    float moveSpeedInBox = 0.45f;
    engine::Ref<engine::Object> racoonUI;
    engine::Ref<engine::Object> initialBoxPos;
    engine::Ref<engine::Object> targetBoxPos;
    engine::Ref<AnimationsControllerUI> animControlUI;

    bool initialAnimFinished = false;
    bool itemsReady = false;
    DifficultyParams difficultyParams;
    std::vector<engine::Ref<InitialItem>> itemsToSteal;

    void Awake() override;
    void Start() override;
    void InitializeParams(const DifficultyParams& params);
    void BeginStealingSequence();
    void OnItemsReadyForSteal(const std::vector<InitialItem*>& items);
    void OpenBreadBox(float duration);
    void CloseBreadBox(float duration);
    void ShowInsideBox();
    void HideFromBox(float duration);
    void ReactToCorrectClick();
    void ReactToWrongClick();
    void OnInitialAnimFinished();
    void StealItems();
    void GrabItem();
    void PerformSteal(std::size_t index);
    void OnAllItemsStolen();
    void SetUIToRandomIdle();
    static std::string ApplyRandomIndex(const std::string& name, int lowest, int highest);
    static std::string ApplyRandomIndexFromPool(const std::string& name, const std::vector<int>& pool);

private:
    void SetHandFollowsObject(bool follows);
    void PlayUI(const std::string& name);
    void StretchClaw(float to, float seconds, std::function<void()> done);
};

}  // namespace MiniGames::FindMissingObjects
