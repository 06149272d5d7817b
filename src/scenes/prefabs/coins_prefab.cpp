// The room's coins: a gold coin that is thrown, lands and bobs with its shadow and trail, the same coin for gift-box
// showers, the sparkles where coins appear and at the counter, and the floor they land on.
#include "economy/coins/coin_controller.hpp"
#include "engine/animator/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/rect_transform.hpp"
#include "rooms/custom_shadow.hpp"
#include "scenes/prefabs/economy_parts.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::prefabs {
namespace {
// Builds the coin system of a room: the invisible floor that stops coins, an inactive pair of coin
// templates, two particle bursts, the spawn places and the controller that holds references to
// them. A coin template splits into a physical body, which carries the picture and the trail, and
// a separate shadow told which body to follow. The controller's object stays inactive while it is
// being wired and is switched on as the last step. Callers supply the wallet icon, the camera, the
// spawn spots and the extent of the floor.
constexpr float kCoinRadius = 0.2f;
constexpr float kCoinMass = 1.0f;
// A room coin is collected on its own after this long on the floor or in the air; a gift-box coin sooner.
constexpr float kRoomCoinAutoCollect = 6.0f;
constexpr float kBoxCoinAutoCollect = 1.0f;
// The three push ranges go to the coin as one force range per axis. Sideways is even around 0,
// while up has a positive minimum, so a throw never starts downwards.
constexpr FloatRange kPushSideways{-1.2f, 1.2f};
constexpr FloatRange kPushUp{2.6f, 3.6f};
// Towards the camera, so coins land in front of what made them.
constexpr FloatRange kPushDepth{-1.6f, -0.4f};
constexpr float kBobHeight = 0.12f;
constexpr float kBobSeconds = 0.7f;
// The coin seems to turn: it narrows and widens again.
constexpr float kTurnNarrow = 0.35f;
constexpr float kTurnSeconds = 0.9f;
constexpr float kFlightSeconds = 0.8f;
// How far the flight curve leaves 0 at its lowest point; the sign decides the side.
constexpr float kFlightSwing = -0.6f;
constexpr float kTrailTime = 0.25f;
constexpr float kTrailWidth = 0.14f;
constexpr float kShadowBelow = 0.01f;
// Trail, coin and shadow are layered by these orders: the trail at -1 lies just behind the coins,
// and the shadow at -95 far below both. The bursts use the coin's order plus 3 to show in front.
constexpr int kCoinOrder = 0;
constexpr int kTrailOrder = -1;
constexpr int kShadowOrder = -95;
constexpr float kFloorThickness = 1.0f;
// Coins pass through each other, so that one landing on another still reaches the floor.
constexpr int kCoinsLayer = 8;
// The counter's point lies this far in front of the camera, about as far as the floor's middle, so a flying coin keeps
// its size.
constexpr float kCounterDepth = 8.0f;

const engine::Color kGold = engine::Color::Hex(0xffd23f);
const engine::Color kPaleGold = engine::Color::Hex(0xfff3b0);
const engine::Color kShadowTint{1.0f, 1.0f, 1.0f, 0.45f};

// Builds the turning animation on the first call and shares it between the templates afterwards.
// The width goes from 1 to 0.35 at 0.45 seconds and back to 1 at 0.9; equal first and last keys
// let it loop without a jump.
std::shared_ptr<const engine::AnimatorController> CoinTurn() {
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        engine::AnimationClip turn;
        turn.name = "CoinTurn";
        turn.length = kTurnSeconds;
        turn.Scale({{0.0f, glm::vec3(1.0f)},
                    {kTurnSeconds * 0.5f, glm::vec3(kTurnNarrow, 1.0f, 1.0f)},
                    {kTurnSeconds, glm::vec3(1.0f)}});
        return LoopingController(std::move(turn));
    }();
    return made;
}

// Makes one coin under the given parent and returns its root, which groups the body and the
// shadow. The room coin and the gift-box coin differ here in their name and in the time until they
// are collected.
engine::Object& MakeCoinTemplate(engine::Object& parent, std::string name, float autoCollect) {
    engine::Object& root = parent.CreateChild(std::move(name));
    engine::Object& body = root.CreateChild("CoinBody");
    body.SetLayer(kCoinsLayer);
    auto& rb = body.AddComponent<engine::Rigidbody>();
    rb.SetMass(kCoinMass);
    // Collisions may push the coin but not spin it, so its flat picture does not tip over.
    rb.SetConstraints(engine::kFreezeRotation);
    body.AddComponent<engine::SphereCollider>().SetRadius(kCoinRadius);
    auto& coin = body.AddComponent<Coin>();
    coin.autoCollectTimer = autoCollect;
    coin.forceRangeX = kPushSideways;
    coin.forceRangeY = kPushUp;
    coin.forceRangeZ = kPushDepth;
    coin.floatAmplitude = kBobHeight;
    coin.floatDuration = kBobSeconds;
    coin.rb = engine::Ref<engine::Rigidbody>(&rb);

    // The picture has its own child object, so the animation narrows that alone and leaves the
    // body's collider and trail at full size.
    engine::Object& visual = body.CreateChild("Visual");
    auto& sprite = visual.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = engine::Sprites::Find("coin_world");
    sprite.sortingOrder = kCoinOrder;
    coin.visualSp = engine::Ref<engine::SpriteRenderer>(&sprite);
    visual.AddComponent<engine::Animator>().controller = CoinTurn();

    auto& trail = body.AddComponent<engine::TrailRenderer>();
    trail.time = kTrailTime;
    trail.width = {{}, kTrailWidth, 0.0f};
    trail.startColor = kPaleGold;
    // The same gold with no opacity, so the trail fades out instead of ending in a hard edge.
    trail.endColor = kGold.WithAlpha(0.0f);
    trail.sortingOrder = kTrailOrder;
    coin.trailRenderer = engine::Ref<engine::TrailRenderer>(&trail);

    // A sibling of the body, not its child: as a child it would be carried along with the coin
    // into the air. It gets the body as a reference to follow instead.
    engine::Object& shadowObject = root.CreateChild("Shadow");
    auto& shadowSprite = shadowObject.AddComponent<engine::SpriteRenderer>();
    shadowSprite.sprite = engine::Sprites::Find("coin_shadow");
    shadowSprite.sortingOrder = kShadowOrder;
    shadowSprite.color = kShadowTint;
    auto& shadow = shadowObject.AddComponent<CustomShadow>();
    shadow.parentTransform = engine::Ref<engine::Object>(&body);
    shadow.offset = {0.0f, kShadowBelow, 0.0f};
    shadow.sr = engine::Ref<engine::SpriteRenderer>(&shadowSprite);
    // Lying on the floor.
    shadowObject.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    coin.customShadow = engine::Ref<CustomShadow>(&shadow);
    return root;
}

// Sets up a single puff of particles. The speed and size pairs are the lowest and highest values,
// drawn in between for a particle.
void Burst(engine::ParticleSystem& system, float count, glm::vec2 speed, glm::vec2 size, float radius) {
    system.looping = false;
    // Nothing plays when the object becomes active; the burst has to be started by whoever holds
    // the system.
    system.playOnAwake = false;
    system.duration = 0.1f;
    // With no steady rate, the particles come from the one burst at time 0. They live 0.45 to 0.8
    // seconds, well beyond the system's duration of 0.1.
    system.rateOverTime = 0.0f;
    system.bursts = {{.time = 0.0f, .count = count}};
    system.startLifetime = {0.45f, 0.8f};
    system.startSpeed = {speed.x, speed.y};
    system.startSize = {size.x, size.y};
    system.startRotation = {0.0f, 360.0f};
    system.rotationOverLifetime = {-180.0f, 180.0f};
    system.startColor = {kPaleGold, kGold};
    system.gravityModifier = 0.15f;
    // Particles already in the air stay where they are when the emitter is moved to another coin.
    system.simulationSpace = engine::SimulationSpace::World;
    system.shape = {.shape = engine::EmitterShape::Sphere, .radius = radius};
    system.sprites = {engine::Sprites::Find("coin_glint"), engine::Sprites::Find("particle_star")};
    system.sizeOverLifetimeEnabled = true;
    system.sizeOverLifetime = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    system.sortingOrder = kCoinOrder + 3;
}
}  // namespace

CoinController& BuildCoins(engine::Scene& scene, engine::Camera& camera, const WalletParts& wallet,
                           std::span<const CoinSpawnSpot> spots, float floorHalfWidth, float floorNear,
                           float floorFar) {
    // Applies to the whole layer and not just to these templates, so other bodies put on layer 8
    // would pass through one another too.
    engine::Physics::IgnoreLayerCollision(kCoinsLayer, kCoinsLayer);
    engine::Object& floor = scene.Create("CoinsFloor");
    floor.SetTag(Coin::GROUND_TAG);
    // Sunk by half its thickness, so the top surface lies at y = 0. With near -2 and far 4 the
    // centre is at z 1 and the depth is 6; far must be greater than near, or the box gets no valid
    // depth.
    floor.transform().SetPosition({0.0f, -kFloorThickness / 2, (floorNear + floorFar) / 2});
    floor.AddComponent<engine::BoxCollider>().SetSize({floorHalfWidth * 2, kFloorThickness, floorFar - floorNear});

    engine::Object& holder = scene.Create("CoinController");
    // Off until the references, templates and spawn places are in, so the controller does not
    // start half wired.
    holder.SetActive(false);
    auto& controller = holder.AddComponent<CoinController>();
    controller.cam = engine::Ref<engine::Camera>(&camera);
    controller.counterDepth = kCounterDepth;
    controller.coinUI = engine::Ref<engine::RectTransform>(&wallet.coinIcon);
    controller.coinBarAnimator =
        engine::Ref<engine::Animator>(wallet.coinIcon.object().GetComponent<engine::Animator>());
    controller.animDuration = kFlightSeconds;
    // The curve is 0 at both ends and -0.6 at 45% of its length, so the swing has died away at the
    // end. The tangents are smoothed afterwards because that works from the finished keys.
    controller.curve = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.45f, kFlightSwing, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    controller.curve.SmoothTangents();
    auto& source = holder.AddComponent<engine::AudioSource>();
    controller.audioSource = engine::Ref<engine::AudioSource>(&source);

    engine::Object& templates = holder.CreateChild("CoinTemplates");
    // Switched off separately, since the holder is switched on at the end and the templates must
    // stay dormant as patterns to copy.
    templates.SetActive(false);
    controller.coinPrefab = engine::Ref<engine::Object>(&MakeCoinTemplate(templates, "Coin", kRoomCoinAutoCollect));
    controller.coinsFromBoxPrefab =
        engine::Ref<engine::Object>(&MakeCoinTemplate(templates, "BoxCoin", kBoxCoinAutoCollect));

    auto& spawnBurst = holder.CreateChild("CoinSpawnParticles").AddComponent<engine::ParticleSystem>();
    Burst(spawnBurst, 14, {1.0f, 2.4f}, {0.08f, 0.2f}, 0.15f);
    controller.coinSpawnParticles = engine::Ref<engine::ParticleSystem>(&spawnBurst);
    auto& counterBurst = holder.CreateChild("CoinParticles").AddComponent<engine::ParticleSystem>();
    Burst(counterBurst, 8, {0.3f, 0.8f}, {0.04f, 0.09f}, 0.03f);
    controller.coinParticles = engine::Ref<engine::ParticleSystem>(&counterBurst);

    // One place and one entry per spot, in the order given; an empty span leaves no spawn places.
    // Spots with the same action state share an object name, but the entries refer to the objects
    // themselves.
    for (const CoinSpawnSpot& spot : spots) {
        engine::Object& place = holder.CreateChild("CoinSpawn" + std::to_string(spot.actionState));
        place.transform().SetPosition(spot.position);
        controller.spawnParams.push_back(
            {.spawnTransform = engine::Ref<engine::Object>(&place), .actionState = spot.actionState});
    }
    AddSceneEffectSource(scene, source);
    holder.SetActive(true);
    return controller;
}

}  // namespace scenes::prefabs
