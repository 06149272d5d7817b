// The pet beside the tile-match board: every cleared group sends food flying into its bowl, from time to time a
// bubble shows a goal kind it wants, and when it gets that kind or the bowl holds eight pieces it eats, with its
// eating sound. A tap brings hearts and a bark; the win pop-up has a barking pet of its own.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Camera;
class Image;
class RectTransform;
class SkeletonGraphic;
struct Sprite;
}  // namespace engine
class AnimationsControllerUI;
class GoalUIContainer;

namespace MiniGames::Match2 {

class PetParams : public engine::Component {
public:
    engine::Ref<engine::Image> foodBubbleImage;
    engine::Ref<engine::Object> foodBubble;
    engine::Ref<engine::RectTransform> bubbleParticleContainer;
    engine::Ref<engine::AudioSource> petAudioSource;
};

class PetController : public MonoSingleton<PetController> {
public:
    static constexpr int MIN_FOOD_COUNT_BEFORE_EATING = 8;
    static constexpr int MAX_PIECES_PER_KIND = 7;
    static constexpr float OFFSET_ADDITION = 0.03f;
    static constexpr float DOUBLE_TAP = 0.5f;
    static constexpr float EAT_LOOP_TIME = 3.5f;
    static constexpr float EAT_QUIET_TIME = 1.5f;
    static constexpr float EAT_SOUND_START = 0.4f;
    static constexpr float CLICK_START = 2.0f;
    static constexpr float EATING_PARENT_AT = 0.8f;
    static constexpr const char* DEFAULT_PET_SKIN = "retrieverAdult";
    static constexpr const char* DEFAULT_PET_NAME = "Retriever";
    static constexpr const char* DEFAULT_ANIM = "adult01idle2";
    static constexpr const char* WIN_WALK_ANIM = "adult01walk2";
    static constexpr const char* ON_CLICK_ANIM = "adult00idle4";
    static constexpr const char* ON_CLICK_SOUND = "QV-dog-adult00idle4";
    static constexpr const char* EAT_SOUND = "QV-dog-adult00careActivityEatSecond";
    static constexpr const char* EAT_FIRST_ANIMS[2] = {"adult00minigameEatFirst", "adult00minigameEatFirst2"};
    static constexpr const char* EAT_SECOND_ANIM = "adult00minigameEatSecond";
    static constexpr const char* EAT_THIRD_ANIM = "adult00minigameEatThird";

    engine::Ref<engine::SkeletonGraphic> gameAreaPetSkeleton;
    engine::Ref<engine::SkeletonGraphic> gameWonPopupSkeleton;
    engine::Ref<engine::AudioSource> gameWonAudioSource;
    engine::Ref<engine::Object> heartParticles;
    float timeForBubble = 9;
    engine::Ref<engine::Object> foodBubbleParticles;
    float animDuration = 0.7f;
    float targetScale = 0.55f;
    glm::vec2 rotationRange{-30.0f, 30.0f};
    glm::vec2 offsetRange{-16.0f, 16.0f};
    float arcHeight = 160;
    engine::Ref<engine::RectTransform> bowlTarget;
    engine::Ref<engine::RectTransform> foodContainer;
    engine::Ref<engine::RectTransform> petEatingContainer;
    engine::Ref<engine::RectTransform> petDefaultContainer;
    engine::Ref<engine::Camera> gameCam;
    std::vector<engine::Ref<GoalUIContainer>> goalUIContainers;

    bool isEating = false;
    bool shouldEat = false;
    bool wantedFoodEaten = false;
    float bubbleTimer = 0;
    float lastClickTime = -10;
    float lastFoodAddedTime = -10;
    std::string petName;
    const engine::Sprite* wantedFoodSprite = nullptr;
    std::vector<engine::Ref<engine::Object>> spawnedFood;
    std::vector<engine::Ref<engine::Object>> foodInBowl;

    void Start() override;
    void Update() override;

    // `_spawnPos` is the cleared tile's world position; one sprite per cleared kind.
    void SpawnFoodToBowl(glm::vec2 _spawnPos, const std::vector<const engine::Sprite*>& _sprites, int _tilesCleared);
    void OnNewLevel();
    void GraduallyMuteSound(float _duration);
    void UnmuteSound();
    void OnPetClicked();
    void PlayBarkingAnimOnWinScreen();
    void ResetWinScreenSkeleton();
    bool IsClickAnimPlaying() const;
    bool IsFoodWanted(const engine::Sprite* _sprite) const { return wantedFoodSprite && wantedFoodSprite == _sprite; }
    bool BubbleOpen() const;

private:
    void StartEating();
    void FinishEating();
    void ResetEatParams(bool _fullyResetTimer);
    void EnableFoodBubble();
    void DisableFoodBubble();
    void SetParent(const engine::Ref<engine::RectTransform>& parent);
    void Idle();
    glm::vec2 ToFoodSpace(glm::vec2 screen) const;
    const engine::Sprite* GetActiveGoalSprite() const;
    engine::AudioSource* PetSource() const;
    // The controller beside a skeleton, through which every animation of it plays; an error when there is none.
    engine::Ref<AnimationsControllerUI> ControllerOf(const engine::Ref<engine::SkeletonGraphic>& skeleton,
                                                     std::string_view field);

    engine::Ref<PetParams> petParams;
    engine::Ref<AnimationsControllerUI> gameAnimations_;
    engine::Ref<AnimationsControllerUI> winAnimations_;
    int audioTweenId_ = 0;
    // Counts the eating rounds, so that the delayed steps of a round that was reset do nothing.
    int eatRound_ = 0;
};

}  // namespace MiniGames::Match2
