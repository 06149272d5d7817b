// The frame's table: each game's analytics label, play stat and ad events, and where its flow differs.
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"

#include <array>

namespace MiniGames {
namespace {
const std::array<MiniGameInfo, 6> kGames = {{
    {.scene = Scenes::Match2,
     .label = "Match2",
     .playStat = "match2_play_times",
     .interstitialEvent = "start_match2",
     .continueEvent = "match2_additional_moves",
     .levelsInPlace = true,
     .gameOverWhenNoAd = true},
    // The ball-throw game pays its consolation when the last ball is spent.
    {.scene = Scenes::BubbleShooter,
     .label = "Bubble Shooter",
     .playStat = "bubble_shooter_play_times",
     .interstitialEvent = "start_bubble_shooter",
     .continueEvent = "bubble_shooter_additional_moves",
     .consolation = 0},
    // The hidden-cat search cannot be lost.
    {.scene = Scenes::FindCats,
     .label = "Find Cats",
     .playStat = "find_bunnies_play_times",
     .interstitialEvent = "start_find_bunnies",
     .consolation = 0},
    // The runner pays the coins of its run instead.
    {.scene = Scenes::Runner,
     .label = "Runner",
     .playStat = "runner_play_times",
     .interstitialEvent = "start_runner",
     .continueEvent = "runner_additional_lives",
     .pausesForInterstitial = true,
     .consolation = 0},
    {.scene = Scenes::Jumper,
     .label = "Jumper",
     .playStat = "jumper_play_times",
     .interstitialEvent = "start_jumper",
     .continueEvent = "jumper_additional_life"},
    {.scene = Scenes::FindMissingObjects,
     .label = "Trash Panda",
     .playStat = "trash_panda_play_times",
     .interstitialEvent = "start_trash_panda",
     .continueEvent = "trash_panda_additional_lives",
     .pausesForInterstitial = true},
}};
}  // namespace

const MiniGameInfo& MiniGameInfoOf(Scenes _scene) {
    for (const MiniGameInfo& game : kGames)
        if (game.scene == _scene) return game;
    return kGames.front();
}

}  // namespace MiniGames
