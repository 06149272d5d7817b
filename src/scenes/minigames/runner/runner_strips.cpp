// Two strips of scenery that the runner lays out piece by piece when it starts. Far off, the coast runs along the
// horizon from the harbour the ride leaves to the castle point it reaches at the finish. Near by, an old stone bridge
// spans the water early in every ride; under its arches every sound rings.
#include "Scripts/MiniGames/Runner/background_band.hpp"
#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/runner_data.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"

#include <array>

namespace scenes::runner {
namespace rn = MiniGames::Runner;
namespace {
// The coast follows the camera nearly all the way, as far things do; the harbour stands at the left of the first view.
constexpr float kCoastSpeed = 0.85f;
constexpr float kCoastHeight = 0.3f;
constexpr float kCoastStart = -5.5f;
constexpr int kCoastOrder = -75;
// The castle point stands this far ahead of the finish line in the view.
constexpr float kCoastFinishLead = 5.0f;
constexpr std::array kCoastMiddle = {"rn-coast-beach", "rn-coast-huts", "rn-coast-beach", "rn-coast-cliff"};
// The bridge: its feet stand in the water, its deck above the pet's best jump.
constexpr float kBridgeFeet = -2.0f;
constexpr int kBridgeArches = 6;
constexpr int kBridgeOrder = 90;

float Width(const char* sprite) {
    const engine::Sprite* found = engine::Sprites::Find(sprite);
    return found ? found->size().x : 0.0f;
}

// A template holding one picture per name, laid out by the strip when it starts.
engine::Ref<engine::Object> Pieces(engine::Object& holder, const char* name, const std::vector<const char*>& sprites,
                                   int order) {
    engine::Object& made = holder.CreateChild(name);
    int i = 0;
    for (const char* sprite : sprites) {
        engine::Object& piece = made.CreateChild(std::string(sprite) + "_" + std::to_string(i++));
        auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = engine::Sprites::Find(sprite);
        renderer.sortingOrder = order;
    }
    return &made;
}

// The range of the level the ride will play, chosen as the generator chooses it.
float FinishOfPlayedLevel(const rn::RunnerData& data) {
    int n = int(data.levels.size());
    int level = SavedStats::GetStat(rn::LevelGenerator::LEVEL_STAT, 0);
    if (n > rn::LevelGenerator::LEVELS_OFFSET && level >= n)
        level = (level - n) % (n - rn::LevelGenerator::LEVELS_OFFSET) + rn::LevelGenerator::LEVELS_OFFSET;
    if (level < 0 || level >= n) return 0.0f;
    return data.levels[std::size_t(level)].range[1];
}
}  // namespace

void PlaceCoast(engine::Scene& scene, const rn::RunnerData& data) {
    engine::Object& band = scene.Create("Coast");
    band.AddComponent<rn::ScrollingBackground>().movementSpeed = kCoastSpeed;
    engine::Object& templates = scene.Create("CoastTemplates");
    templates.SetActive(false);
    // The strip's middle reaches where the view looks at the coast when the ride stops at the finish.
    float end = (1.0f - kCoastSpeed) * FinishOfPlayedLevel(data) + kCoastFinishLead - Width("rn-coast-castle") / 2;
    float x = kCoastStart + Width("rn-coast-harbour");
    std::vector<const char*> middle;
    for (std::size_t i = 0; x < end; ++i) {
        middle.push_back(kCoastMiddle[i % kCoastMiddle.size()]);
        x += Width(middle.back());
    }
    auto& strip = band.AddComponent<rn::BackgroundController>();
    strip.parent = &band;
    strip.currentX = kCoastStart;
    strip.backgroundHeight = kCoastHeight;
    strip.preLoops = {Pieces(templates, "Harbour", {"rn-coast-harbour"}, kCoastOrder)};
    strip.loops = {Pieces(templates, "Shore", middle, kCoastOrder)};
    strip.postLoops = {Pieces(templates, "CastlePoint", {"rn-coast-castle"}, kCoastOrder)};
}

BridgeSpan PlaceBridge(engine::Scene& scene) {
    engine::Object& bridge = scene.Create("Bridge");
    engine::Object& templates = scene.Create("BridgeTemplates");
    templates.SetActive(false);
    auto& strip = bridge.AddComponent<rn::BackgroundController>();
    strip.parent = &bridge;
    strip.currentX = kBridgeFrom;
    strip.backgroundHeight = kBridgeFeet;
    strip.preLoops = {Pieces(templates, "NearPillar", {"rn-bridge-end"}, kBridgeOrder)};
    strip.loops = {
        Pieces(templates, "Arches", std::vector<const char*>(kBridgeArches, "rn-bridge-arch"), kBridgeOrder)};
    strip.postLoops = {Pieces(templates, "FarPillar", {"rn-bridge-end"}, kBridgeOrder)};
    float length = 2 * Width("rn-bridge-end") + kBridgeArches * Width("rn-bridge-arch");
    return {kBridgeFrom, kBridgeFrom + length};
}

}  // namespace scenes::runner
