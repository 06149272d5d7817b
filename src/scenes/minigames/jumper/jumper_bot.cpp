// The jumper's bot for scripted runs: it taps the screen when the pet, standing still on its platform, would land
// on the row above if it jumped now; the careless one, once off the starting platform, taps when it would miss.
#include "Scripts/MiniGames/Jumper/bunny.hpp"
#include "Scripts/MiniGames/Jumper/jump_planner.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "scenes/minigames/jumper/jumper_scene.hpp"

namespace scenes::jumper {
namespace {
namespace jp = MiniGames::Jumper;
// Aim for the platform's middle part, not its very edge.
constexpr float kMargin = 0.35f;
constexpr const char* kTapArea = "TapArea";
}  // namespace

std::optional<std::string> BotTap(bool careless) {
    jp::LevelManager* manager = jp::LevelManager::instance();
    jp::LevelGenerator* generator = jp::LevelGenerator::instance();
    jp::Bunny* bunny = manager ? manager->bunny.get() : nullptr;
    if (!manager || !generator || !bunny || !manager->InputAllowed()) return std::nullopt;
    if (!bunny->isTouchingGround || bunny->gameOver || bunny->shouldMoveToCenter) return std::nullopt;
    glm::vec2 feet = bunny->Position();
    // The lowest row above the pet that still has a platform to land on.
    for (const jp::PlatformRow& row : generator->GetPlatformRows()) {
        std::vector<jp::PlatformMotion> motions;
        for (const auto& platform : row.platforms)
            if (platform && platform->object().activeInHierarchy() && platform->Top() > feet.y + 0.01f)
                motions.push_back(jp::MotionOf(*platform));
        if (motions.empty()) continue;
        jp::JumpModel model{bunny->force, bunny->Gravity(), bunny->footHalfWidth, kPetFeetHeight};
        // The careless bot leaves the starting platform well (a miss from there only lands on it again), then jumps
        // just when it would miss.
        bool miss = careless && bunny->landedPlatform && !bunny->landedPlatform->isBase;
        bool lands = jp::JumpLands(model, feet, motions, engine::Time::fixedDelta(), miss ? 0.0f : kMargin);
        if (lands != miss) return std::string(kTapArea);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace scenes::jumper
