// The chef (the player's pet by the table and, during the search, inside the bread box) and the difficulty of each
// level definition: the raccoon's timing for it and the base of its reward.
#pragma once

#include "Scripts/MiniGames/FindMissingObjects/level_rules.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class AnimationsController;
class AnimationsControllerUI;
namespace engine {
class Text;
}

namespace MiniGames::FindMissingObjects {

struct DifficultyParams {
    Difficulty difficulty = Difficulty::Easy;
    // The raccoon's wait at the start of a stage, and what is added to its aim and claw times.
    float timeBeforeSteal = 0;
    float bonusAimDuration = 0;
    float bonusExtendDuration = 0;
};

class DifficultyController : public MonoSingleton<DifficultyController> {
public:
    std::vector<Difficulty> difficultyList;
    DifficultyParams tutorialDifficulty;
    std::vector<DifficultyParams> difficultyParams;
    engine::Ref<engine::Text> levelDifficultyText;

    Difficulty GetLevelDifficulty(int levelIndex) const;
    DifficultyParams GetDifficultyParams(int levelIndex);
};

class CatController : public MonoSingleton<CatController> {
public:
    static constexpr const char* DEFAULT_ANIM = "adult00minigameChefIdle";
    static constexpr const char* DEFAULT_ANIM_UI = "adult00minigameChefIdle";
    static constexpr float FADE_SECONDS = 0.1f;

    engine::Ref<AnimationsController> animControl;
    engine::Ref<AnimationsControllerUI> animControlUI;
    engine::Ref<engine::Object> catUI;
    engine::Ref<engine::Object> initialBoxPos;
    engine::Ref<engine::Object> targetBoxPos;
    float moveSpeedInBox = 0.5f;
    bool reactingToSteal = false;

    void Awake() override;
    // Both chefs stand grown up, without the kitten's diaper and pacifier.
    void Start() override;
    void ShowInsideBox();
    void HideFromBox(float duration);
    void ResetGameAreaPetParams();
    void ReactToCorrectClick();
    void ReactToWrongClick();
    void ReactToStolenItems();
    void PlayJuicerAnimation();
    void PlayGameWonAnimation();
    void FadeOut();
    void FadeIn();
    static std::string ApplyRandomIndex(const std::string& name, int lowest, int highest);

private:
    void PlayUI(const std::string& name);
    void Fade(float from, float to);
};

}  // namespace MiniGames::FindMissingObjects
