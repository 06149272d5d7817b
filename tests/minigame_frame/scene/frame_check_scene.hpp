// A mini-game of one tap, built only for the tests, that stands on the shared frame as a real game would: one goal
// (a star), one turn, a tap on the star wins and a tap on the cloud spends the turn and loses. The chosen pet watches.
#pragma once

#include "Scripts/MiniGames/Common/mini_game_base_manager.hpp"
#include "scenes/minigames/common/frame_popups.hpp"

#include <string>

namespace engine {
class Scene;
class Text;
}  // namespace engine
class GoalUIContainer;

namespace frame_check {

// The check stands in for the tile game's scene, entered from that game's card.
inline constexpr Scenes kScene = Scenes::Match2;

class FrameCheckManager : public MiniGames::MiniGameBaseManager<FrameCheckManager> {
public:
    static constexpr int REWARD = 15;
    static constexpr int TURNS = 1;
    static constexpr int EXTRA_TURNS = 1;
    static constexpr const char* LEVEL_STAT = "frame_check_level";
    // The done goal celebrates before the win pop-up opens, as a real game's last move plays out.
    static constexpr float WIN_DELAY = 0.8f;

    engine::Ref<GoalUIContainer> goal;
    engine::Ref<engine::Text> turnsText;
    int turnsLeft = TURNS;
    int currentLevel = 0;

    void Start() override;
    void OnNextLevelClicked() override;
    void OnStarTapped();
    void OnCloudTapped();

private:
    void StartLevel();
    void Win();

    bool winning_ = false;
    void ShowTurns();
};

// The scene, and what it placed.
struct FrameCheck {
    FrameCheckManager* manager = nullptr;
    MiniGames::MiniGameFrame* frame = nullptr;
    scenes::minigames::FramePopups popups;
    engine::Button* star = nullptr;
    engine::Button* cloud = nullptr;
};
FrameCheck BuildFrameCheck(engine::Scene& scene);
void BuildFrameCheckScene(engine::Scene& scene);

}  // namespace frame_check
