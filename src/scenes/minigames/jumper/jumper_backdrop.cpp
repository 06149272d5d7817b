// The jumper's backdrop as the scene places it: the seven environments' pictures from the ground up to space, the
// drifting things of each (fish in the sea, birds over the meadow, balloons in the garden, clouds in the snow and
// over the rainbow), and the environments' ambience loops, silent until the pet climbs into each.
#include "Scripts/MiniGames/Jumper/decorations.hpp"
#include "Scripts/MiniGames/Jumper/level_background.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/minigames/jumper/jumper_scene.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <cctype>
#include <utility>
#include <vector>

namespace scenes::jumper {
namespace {
namespace jp = MiniGames::Jumper;
constexpr float kSpaceAbove = 1000.0f;
constexpr const char* kAmbiencePrefix = "QV-jumper-ambience-";
constexpr float kAmbienceVolume = 0.35f;
// Particles a layer's field emits every few seconds, and how wide its emitter is (wider than any screen).
constexpr int kSnowflakes = 120;
constexpr int kStars = 160;
constexpr float kFieldWidth = 24.0f;

// Flakes that fall slowly, turning, from all over the band.
void Snowfall(engine::ParticleSystem& system, const engine::Sprite* flake) {
    system.sprites = {flake};
    system.startLifetime = {4.0f, 6.0f};
    system.startSpeed = {0.2f, 0.5f};
    system.startSize = {0.2f, 0.4f};
    system.startRotation = {0.0f, 360.0f};
    system.rotationOverLifetime = {-40.0f, 40.0f};
    system.gravityModifier = 0.02f;
    system.startColor = {engine::Color::Hex(0xffffff, 0.7f), engine::Color::Hex(0xffffff)};
}

// Stars that twinkle where they are born, a little larger than a sparkle.
void Twinkles(engine::ParticleSystem& system, const engine::Sprite* star) {
    engine::particles::Sparkles(system, star);
    system.startSize = {0.25f, 0.5f};
    system.startLifetime = {0.8f, 1.6f};
}

// A particle field over a band: its emitter spans the width, the layer stretches it over the band's height.
engine::Object& ParticleField(engine::Object& templates, const char* name, const char* sprite,
                              void (*look)(engine::ParticleSystem&, const engine::Sprite*)) {
    engine::Object& field = templates.CreateChild(name);
    field.AddComponent<jp::ParticleBackgroundObject>().spawnInCenter = true;
    engine::Object& emitter = field.CreateChild("Particles");
    auto& particles = emitter.AddComponent<engine::ParticleSystem>();
    look(particles, engine::Sprites::TryFind(sprite));
    particles.shape = {.shape = engine::EmitterShape::Box, .scale = {kFieldWidth, 1.0f, 0.0f}};
    particles.prewarm = true;
    particles.maxParticles = 200;
    field.GetComponent<jp::ParticleBackgroundObject>()->particles = particles;
    return field;
}
}  // namespace

void PlaceBackground(engine::Scene& scene, jp::LevelGenerator& generator, engine::Object& templates) {
    engine::Object& holder = scene.Create("Background");
    auto& background = holder.AddComponent<jp::LevelBackground>();
    engine::Object& cloud = templates.CreateChild("Cloud");
    cloud.AddComponent<jp::Cloud>().sizeRange = {0.7f, 1.1f};
    PlaceSprite(cloud, "Visual", "jp-cloud", 0, 1.0f);
    engine::Object& fish = templates.CreateChild("Fish");
    fish.AddComponent<jp::Fish>().sizeRange = {0.5f, 0.8f};
    PlaceSprite(fish, "Visual", "jp-fish", 0, 1.0f);
    engine::Object& bird = templates.CreateChild("Flyer");
    bird.AddComponent<jp::FlyingObject>().sizeRange = {0.6f, 0.9f};
    PlaceSprite(bird, "Visual", "jp-bird", 0, 1.0f);
    engine::Object& balloon = templates.CreateChild("Balloon");
    balloon.AddComponent<jp::AirBalloon>().sizeRange = {0.6f, 0.9f};
    PlaceSprite(balloon, "Visual", "jp-balloon", 0, 1.0f);
    engine::Object& stars = ParticleField(templates, "Stars", "jp-twinkle", Twinkles);
    engine::Object& snow = ParticleField(templates, "Snowflakes", "jp-snowflake", Snowfall);
    struct Layer {
        const char* sprite;
        jp::Environment environment;
        std::vector<jp::AdditionalObject> decorations;
    };
    Layer layers[] = {{"jp-bg-dirt", jp::Environment::Dirt, {}},
                      {"jp-bg-sand", jp::Environment::Sand, {{fish, 4}}},
                      {"jp-bg-grass", jp::Environment::Grass, {{bird, 2}}},
                      {"jp-bg-sanctuary", jp::Environment::Sanctuary, {{balloon, 2}}},
                      {"jp-bg-snow", jp::Environment::Snow, {{cloud, 3}, {snow, kSnowflakes}}},
                      {"jp-bg-rainbow", jp::Environment::Rainbow, {{cloud, 3}}},
                      {"jp-bg-space", jp::Environment::Space, {{stars, kStars}}}};
    for (const Layer& layer : layers) {
        jp::BackgroundParams params;
        params.sprite = layer.sprite;
        params.environment = layer.environment;
        params.sortingOrderAddition = -10;
        params.objects = layer.decorations;
        // Above the last picture it is space all the way.
        if (layer.environment == jp::Environment::Space) params.environmentExtendHeight = kSpaceAbove;
        background.backgroundLayers.push_back(params);
    }
    background.backgroundScale = 1.0f;
    generator.levelBackground = background;
}

std::string AmbienceClip(jp::Environment environment) {
    std::string name(jp::EnvironmentName(environment));
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return kAmbiencePrefix + name;
}

// Each environment's loop plays from the start, silent until the pet climbs into it.
namespace {
class AmbienceLoops : public engine::Component {
public:
    std::vector<std::pair<std::string, engine::Ref<engine::AudioSource>>> loops;
    void Start() override {
        auto* sounds = Sounds::SoundsController::instance();
        if (!sounds) return;
        for (auto& [clip, source] : loops)
            if (source) {
                sounds->PlayOnce(clip, true, source.get(), 0.0f);
                source->SetVolume(0.0f);
            }
    }
};

}  // namespace

void PlaceAmbience(engine::Scene& scene, jp::LevelGenerator& generator) {
    engine::Object& holder = scene.Create("Ambience");
    auto& loops = holder.AddComponent<AmbienceLoops>();
    for (int i = 0; i < jp::ENVIRONMENT_COUNT; ++i) {
        auto environment = jp::Environment(i);
        engine::Object& loop = holder.CreateChild(std::string(jp::EnvironmentName(environment)));
        auto& source = loop.AddComponent<engine::AudioSource>();
        source.SetVolume(0.0f);
        loops.loops.emplace_back(AmbienceClip(environment), engine::Ref<engine::AudioSource>(&source));
        generator.environmentsAmbiences.push_back({environment, source, kAmbienceVolume});
    }
}

}  // namespace scenes::jumper
