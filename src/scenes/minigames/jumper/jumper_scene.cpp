/*
 * Builds the whole jumper scene in code and wires its parts together, leaving the play itself to
 * the components it adds. Sounds and camera come first, then inactive templates for coins, magnets
 * and platforms, which the level generator receives together with the pet. The level manager is
 * then given the frame, camera, pet and generator, and a full-screen button passes taps to the
 * pet. The order matters because later steps take references to objects made earlier, such as the
 * frame's pop-ups and the pet. Sprite orders are offsets from the platform and pet orders, which
 * keeps the veil and magnet lines between the two.
 */
#include "scenes/minigames/jumper/jumper_scene.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/pet_rig.hpp"

#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Jumper/bunny.hpp"
#include "Scripts/MiniGames/Jumper/coin_gain_animation.hpp"
#include "Scripts/MiniGames/Jumper/collectable.hpp"
#include "Scripts/MiniGames/Jumper/decorations.hpp"
#include "Scripts/MiniGames/Jumper/jumper_pets_skin_controller.hpp"
#include "Scripts/MiniGames/Jumper/level_background.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "Scripts/MiniGames/Jumper/tutorial_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <memory>

namespace scenes::jumper {
namespace {
namespace jp = MiniGames::Jumper;
constexpr const char* kMusic = "music-jumper";
constexpr const char* kDefaultSkin = "tigerCatAdult";
constexpr float kCameraSize = 5.0f;
// Used three times: the camera stands this far in front of the game's plane at z 0, the veil hangs
// this far ahead of the camera, and the coin target is projected at this depth. Changing it in one
// place alone would move those things off the plane.
constexpr float kCameraDistance = 10.0f;
constexpr float kPetScale = 1.5f;
// Dust and magnet lines go one below the pet, the tutorial veil two below, bubbles and hint
// sparkles one above, and the countdown two above.
constexpr int kPetOrder = 500;
// Coins, magnets and the platform's stars use up to three orders above this, still well under the
// veil at 498.
constexpr int kPlatformOrder = 400;
// How long a magnet line shows each of its pictures.
constexpr float kLineFrameSeconds = 0.08f;
// The platform width at which the slab's picture is drawn at scale 1; other widths scale the
// picture by their ratio to it.
constexpr float kPlatformWidth = 2.0f;
constexpr float kPlatformThickness = 0.4f;
const engine::Color kInk = engine::Color::Hex(0x3d2470);
constexpr glm::vec2 kLevelBox{220.0f, 50.0f};
constexpr glm::vec2 kLevelAt{250.0f, -62.0f};
// The veil's picture (16 units a side) stretched over any screen.
constexpr float kVeilScale = 3.0f;
// The small coins that shower from the wallet's coin as a picked-up coin lands: how many, their size and speed.
constexpr int kArrivalCoins = 6;
constexpr float kArrivalCoinSize = 40.0f;
constexpr float kArrivalSpeed = 320.0f;
// The cracked platform's countdown bubble: its size on its canvas, in the world, and its place beside the slab, in
// front of the pet.
constexpr float kBubbleSize = 100.0f;
constexpr float kBubbleWorld = 0.9f;
constexpr glm::vec3 kBubbleAt{1.25f, 0.7f, 0.0f};

}  // namespace

// Outside the unnamed namespace because the backdrop's code calls it too. The picture is a child,
// so callers can shift or scale it without touching the parent's position or colliders.
engine::Object& PlaceSprite(engine::Object& parent, const std::string& name, const char* sprite, int order,
                            float scale) {
    engine::Object& made = parent.CreateChild(name);
    auto& renderer = made.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::TryFind(sprite);
    renderer.sortingOrder = order;
    made.transform().SetLocalScale(glm::vec3(scale));
    return made;
}

namespace {
// Keeps a world point under a picture of the interface, so that coins fly to the wallet's coin on every screen.
class ScreenAnchor : public engine::Component {
public:
    // May stay unset when the interface has no coin icon; the anchor then keeps its position.
    engine::Ref<engine::RectTransform> target;
    // Distance from the camera at which the point is projected. It has to equal the camera's
    // distance from the game's plane for the result to lie on that plane.
    float depth = 10.0f;
    // Recomputed on every late update rather than once, since the same spot of the screen is a
    // different world point as soon as the camera moves.
    void LateUpdate() override {
        engine::Camera* camera = engine::Camera::main();
        if (!camera || !target) return;
        engine::Rect rect = target->screenRect();
        // Middle of the picture on the screen: a rect from (100, 50) with size (40, 40) gives
        // (120, 70).
        glm::vec2 middle = rect.min() + rect.size() * 0.5f;
        glm::vec3 at = camera->ScreenToWorldPoint({middle.x, middle.y, depth});
        // The depth is dropped to 0, the plane where the coins and platforms are.
        transform().SetPosition({at.x, at.y, 0.0f});
    }
};

// The look function fills in the system first and the order is set afterwards, so a preset cannot
// override the layer asked for here.
engine::Object& Particles(engine::Object& holder, const std::string& name, const char* sprite, int order,
                          void (*look)(engine::ParticleSystem&, const engine::Sprite*)) {
    engine::Object& made = holder.CreateChild(name);
    auto& system = made.AddComponent<engine::ParticleSystem>();
    look(system, engine::Sprites::TryFind(sprite));
    system.sortingOrder = order;
    return made;
}

// Makes a new switched-off holder on each call. What is created under it is inactive in the
// hierarchy, so a template neither shows nor plays where it stands.
engine::Object& Templates(engine::Scene& scene) {
    engine::Object& holder = scene.Create("Templates");
    holder.SetActive(false);
    return holder;
}

// The coin's origin is the point it is spawned at, and only its picture is raised by 0.5, so it
// appears above the slab's surface.
engine::Object& CoinTemplate(engine::Object& holder) {
    engine::Object& coin = holder.CreateChild("Coin");
    coin.AddComponent<jp::Collectable>().rewardAmount = 1;
    PlaceSprite(coin, "Visual", "jp-coin", kPlatformOrder + 2, 1.0f).transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    return coin;
}

// A magnet line whose dots run along it, over three pictures.
engine::Object& MagnetLine(engine::Object& holder, const char* name, std::array<const char*, 3> frames) {
    engine::Object& line = holder.CreateChild(name);
    auto& renderer = line.AddComponent<engine::LineRenderer>();
    renderer.width = engine::WidthCurve{{}, 0.18f, 0.18f};
    // Just behind the pet, yet in front of platforms and the tutorial veil.
    renderer.sortingOrder = kPetOrder - 1;
    auto& animation = line.AddComponent<jp::MagnetLineController>();
    animation.lineRend = renderer;
    animation.durationForTextureChange = kLineFrameSeconds;
    for (const char* frame : frames)
        animation.lineTextures.push_back(engine::Sprites::TryFind(frame));
    // Gives the line a picture before the animation first changes it. front() needs at least one
    // entry, which the three-element array guarantees.
    renderer.sprite = animation.lineTextures.front();
    return line;
}

// The two line templates are siblings of the magnet, not its children, so a copy of the magnet
// does not carry lines of its own; the powerup refers to them instead.
engine::Object& MagnetTemplate(engine::Object& holder) {
    engine::Object& line = MagnetLine(holder, "MagnetLine", {"jp-line", "jp-line-2", "jp-line-3"});
    // Over the sea the line is a string of bubbles.
    engine::Object& waterLine =
        MagnetLine(holder, "MagnetLineWater", {"jp-line-water-1", "jp-line-water-2", "jp-line-water-3"});
    engine::Object& magnet = holder.CreateChild("Magnet");
    auto& power = magnet.AddComponent<jp::MagnetPowerup>();
    power.visualGO = PlaceSprite(magnet, "Visual", "jp-magnet", kPlatformOrder + 2, 1.0f);
    power.visualGO->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    power.lineRendTemplate = line;
    power.lineRendWaterTemplate = waterLine;
    return magnet;
}

// Builds the body, collider, picture and stars that the platform kinds have in common. T must
// offer the fields filled in below, and what only one kind needs, such as the countdown, is added
// by the caller afterwards.
template <class T>
engine::Object& PlatformTemplate(engine::Object& holder, const char* name, float width, engine::Object& coin,
                                 engine::Object& magnet) {
    engine::Object& made = holder.CreateChild(name);
    made.SetTag("Platform");
    made.SetLayer(jp::PlatformBase::PLATFORM_LAYER);
    auto& platform = made.AddComponent<T>();
    platform.width = width;
    platform.thickness = kPlatformThickness;
    auto& body = made.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so neither gravity nor the pet's landing pushes the platform; it moves only when
    // code moves it.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& box = made.AddComponent<engine::BoxCollider2D>();
    box.SetSize({width, kPlatformThickness});
    // Hangs the box below the origin, from -0.4 to 0, so the platform's position is its walkable
    // top. Spawned coins and the pet's feet are measured from that height.
    box.offset = {0.0f, -kPlatformThickness * 0.5f};
    // The pet can rise through the slab from below and still land on it from above.
    box.oneWay = true;
    platform.rb = body;
    platform.col = box;
    // The picture is stretched to match the collider: the 2.4 wide goal gets a scale of 2.4 / 2.0
    // = 1.2. The scale is uniform, so a wider slab is drawn thicker too, while the collider's
    // thickness stays 0.4.
    platform.visual = PlaceSprite(made, "Visual", "jp-platform-dirt", kPlatformOrder, width / kPlatformWidth);
    platform.particleGO = PlaceSprite(made, "Stars", "jp-star", kPlatformOrder + 3, 1.0f);
    // The platform itself serves as the spawn point, so collectables start at the middle of its
    // top.
    platform.collectableSpawnPoint = made;
    platform.coinCollectable = coin;
    platform.magnetPowerup = magnet;
    return made;
}

// The cracked platform's countdown: a small bubble over the slab whose ring empties, and the source of its ticking.
void AddCountdown(engine::Object& made, jp::CrackedPlatform& platform) {
    // The bubble pops up from nothing to its own size, so its canvas is scaled to the world inside it.
    engine::Object& bubble = made.CreateChild("TimerBubble");
    bubble.transform().SetLocalPosition(kBubbleAt);
    // The canvas is created in the scene and only then moved under the bubble, which makes it part
    // of the cracked template and of what is copied from it.
    engine::Canvas& canvas = engine::CreateCanvas(made.scene(), "TimerCanvas", engine::CanvasMode::WorldSpace);
    canvas.worldSize = glm::vec2(kBubbleSize);
    canvas.sortingOrder = kPetOrder + 2;
    canvas.transform().SetParent(&bubble.transform(), false);
    // Turns the canvas's 100 units into 0.9 world units, a scale of 0.009. It sits on the canvas
    // and not on the bubble, whose own scale stays free for the pop-up.
    canvas.transform().SetLocalScale(glm::vec3(kBubbleWorld / kBubbleSize));
    engine::RectTransform& ring = engine::CreateElement(canvas, "Ring", glm::vec2(kBubbleSize));
    auto& back = ring.object().AddComponent<engine::Image>();
    back.sprite = engine::Sprites::TryFind("timer_ring_back");
    // Neither ring picture takes touches, so a tap on the bubble still reaches the jump area.
    back.raycastTarget = false;
    engine::RectTransform& fillHolder = engine::CreateElement(ring, "Fill", glm::vec2(kBubbleSize));
    auto& fill = fillHolder.object().AddComponent<engine::Image>();
    fill.sprite = engine::Sprites::TryFind("timer_ring_fill");
    // A radial fill starting at the top lets the countdown show the time left by changing only the
    // fill amount.
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = engine::FillOrigin::Top;
    fill.raycastTarget = false;
    platform.timePopup = bubble;
    platform.timeFillImage = fill;
    // On a child of its own, so that what the sound switches do to the source never touches the platform's timers.
    platform.audioSource = made.CreateChild("Ticking").AddComponent<engine::AudioSource>();
}

// Builds the pet with its physics on the root and its skeleton on a scaled child, so the picture's
// scale of 1.5 does not enlarge the feet's collider.
jp::Bunny& PlacePet(engine::Scene& scene) {
    ScenesManagement* scenes = ScenesManagement::instance();
    // Empty when there is no scenes manager; the skin helpers below are then called with an empty
    // name and the default skin to fall back on.
    std::string skin = scenes ? scenes->GetMiniGamePetSkin() : std::string();
    engine::Object& pet = scene.Create("Pet");
    pet.SetTag("Player");
    auto& bunny = pet.AddComponent<jp::Bunny>();
    auto& body = pet.AddComponent<engine::Rigidbody2D>();
    // Without this a landing on a platform's edge could tip the body over.
    body.SetFreezeRotation(true);
    // The scale is a ratio, so the pet falls at kPetGravity whatever the world's gravity is: 25
    // over a world gravity of -10 gives 2.5. It is worked out once, here, and needs a world
    // gravity that is not zero.
    body.SetGravityScale(kPetGravity / std::abs(engine::Physics2D::gravity().y));
    // No friction and no bounce, so a landing neither drags the pet along by contact nor throws it
    // up again.
    body.sharedMaterial = std::make_shared<engine::PhysicsMaterial2D>(engine::PhysicsMaterial2D{0.0f, 0.0f});
    auto& feet = pet.AddComponent<engine::BoxCollider2D>();
    // The bot's jump model uses the same foot half-width and feet height, so its forecast matches
    // this collider only while both take these values.
    feet.SetSize({bunny.footHalfWidth * 2.0f, kPetFeetHeight});
    // Lifts the box by half its height so that its underside is at the pet's origin, which makes
    // the pet's position the position of its feet.
    feet.offset = {0.0f, kPetFeetHeight * 0.5f};
    bunny.rb = body;
    bunny.floorCollider = feet;
    engine::Object& visual = pet.CreateChild("Rig");
    visual.transform().SetLocalScale(glm::vec3(kPetScale));
    auto& skeleton = visual.AddComponent<engine::SkeletonAnimation>(prefabs::PetRigForSkin(skin));
    skeleton.initialSkin = prefabs::StartSkinOnRig(skin, kDefaultSkin);
    skeleton.sortingOrder = kPetOrder;
    auto& animations = visual.AddComponent<AnimationsController>();
    animations.skeletonAnimation = skeleton;
    auto& skins = pet.AddComponent<JumperPetsSkinController>();
    skins.correspondingScene = int(Scenes::Jumper);
    // The same start skin as the skeleton's, so the controller and the rig agree from the
    // beginning.
    skins.defaultPetSkin = prefabs::StartSkinOnRig(skin, kDefaultSkin);
    skins.skeletonAnimationList.emplace_back(&skeleton);
    bunny.visual = visual;
    engine::Object& effects = Templates(scene);
    // Dust goes behind the pet and the mask's bubbles in front. Both systems live under a
    // switched-off holder and serve as templates.
    bunny.smokeParticles = Particles(effects, "JumpDust", "particle_glow", kPetOrder - 1, engine::particles::DustPuff);
    bunny.bubbleParticles =
        Particles(effects, "MaskBubbles", "particle_glow", kPetOrder + 1, engine::particles::Bubbles);
    bunny.bubbleParticles->transform().SetLocalPosition({0.25f, 1.1f, 0.0f});
    bunny.animController = animations;
    bunny.petsSkinController = skins;
    // The magnet's hum, on a child of its own apart from the pet's tweens.
    auto& hum = pet.CreateChild("PowerupSound").AddComponent<engine::AudioSource>();
    prefabs::AddSceneEffectSource(scene, hum);
    bunny.powerupAudioSource = hum;
    return bunny;
}
}  // namespace

// Entry point that assembles the scene. Keep the order: the templates come before the platforms
// that refer to them, the pet before the generator and tutorial, and the frame's pop-ups before
// the manager that shows them.
void BuildJumperScene(engine::Scene& scene) {
    std::vector<std::string> clips = {"Click",
                                      "QV-jumper-jump",
                                      "QV-jumper-landing",
                                      "QV-jumper-fall",
                                      "QV-jumper-magnet-pickup",
                                      "QV-jumper-magnet-active",
                                      "QV-jumper-magnet-end",
                                      "QV-jumper-timer",
                                      "QV-jumper-platform-crumble-01",
                                      "QV-jumper-platform-crumble-02",
                                      "QV-coins-click",
                                      "QV-coins-collected",
                                      "RZ-bath-star-pop",
                                      "QV-match2-win",
                                      "QV-match2-lose"};
    // Takes the names from the same function that the ambience loops use, so the clips listed here
    // and those played later cannot drift apart.
    for (int i = 0; i < jp::ENVIRONMENT_COUNT; ++i)
        clips.push_back(AmbienceClip(jp::Environment(i)));
    // The list is moved away here, so clips must be added above this line.
    prefabs::PlaceSceneSounds(scene, std::move(clips), kMusic);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();

    engine::Object& eye = scene.Create("Main Camera");
    eye.SetTag("MainCamera");
    // Looks at the game's plane at z 0 from z -10.
    eye.transform().SetPosition({0.0f, 0.0f, -kCameraDistance});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kCameraSize;
    camera.clearColor = engine::Color::Hex(0xffe9c9);

    engine::Object& templates = Templates(scene);
    engine::Object& coin = CoinTemplate(templates);
    engine::Object& magnet = MagnetTemplate(templates);

    engine::Object& holder = scene.Create("JumperManager");
    auto& frame = holder.AddComponent<MiniGames::MiniGameFrame>();
    frame.info = MiniGames::MiniGameInfoOf(Scenes::Jumper);
    // The returned pop-ups are needed further down: the gift bar, the win level text and the
    // double coins controller are all wired from them.
    minigames::FramePopups popups = minigames::PlaceMiniGameFrame(scene, frame, {});

    jp::Bunny& bunny = PlacePet(scene);
    auto& generator = scene.Create("LevelGenerator").AddComponent<jp::LevelGenerator>();
    generator.levels = jp::JumperLevels::Packaged();
    generator.bunny = bunny;
    // Made ahead of the list because it needs the countdown added before the generator receives
    // it.
    engine::Object& cracked = PlatformTemplate<jp::CrackedPlatform>(templates, "Cracked", 2.0f, coin, magnet);
    AddCountdown(cracked, *cracked.GetComponent<jp::CrackedPlatform>());
    // One template for each platform type the generator can be asked for. They share the coin and
    // magnet templates, and the saucer and tutorial slabs take their width from their own class.
    generator.platformsTemplates = {
        {jp::PlatformType::Basic, PlatformTemplate<jp::BasicPlatform>(templates, "Basic", 2.0f, coin, magnet)},
        {jp::PlatformType::Spaceship, PlatformTemplate<jp::SpaceshipPlatform>(
                                          templates, "Saucer", jp::SpaceshipPlatform::PLATFORM_WIDTH, coin, magnet)},
        {jp::PlatformType::Cracked, cracked},
        {jp::PlatformType::Win, PlatformTemplate<jp::WinPlatform>(templates, "Goal", 2.4f, coin, magnet)},
        {jp::PlatformType::Tutorial, PlatformTemplate<jp::TutorialPlatform>(
                                         templates, "Tutorial", jp::TutorialPlatform::PLATFORM_WIDTH, coin, magnet)}};
    // Needs the generator and the templates holder, since it adds its decorations to the holder
    // and hands the finished background to the generator.
    PlaceBackground(scene, generator, templates);
    PlaceAmbience(scene, generator);

    auto& tutorial = scene.Create("Tutorial").AddComponent<jp::TutorialManager>();
    tutorial.bunnyTransform = bunny.object();

    // Sits on the same object as the frame and is filled in stages: the level label, win text and
    // coin target are set further down, once they exist.
    auto& manager = holder.AddComponent<jp::LevelManager>();
    manager.frame = frame;
    manager.giftGainController = *popups.gifts.bar;
    manager.vCam = camera;
    manager.bunny = bunny;
    manager.levelGenerator = generator;

    engine::Canvas& canvas = engine::CreateCanvas(scene, "JumperHud");
    // One below kGameHudOrder, since the tap area covers the whole screen and must not lie over
    // controls placed at that order.
    canvas.sortingOrder = minigames::kGameHudOrder - 1;
    engine::RectTransform& screen = engine::CreateElement(canvas, "TapArea", glm::vec2(0.0f));
    screen.Stretch();
    engine::Ref<jp::Bunny> pet(&bunny);
    // Fully transparent, but still needed: the button has to have a graphic that touches can hit.
    screen.object().AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& tap = screen.object().AddComponent<engine::Button>();
    // The connection is tied to the pet and the callback checks it again, so a tap after the pet
    // is destroyed is ignored.
    tap.onClick.Connect(pet, [pet] {
        if (pet) pet->OnJumpPressed(true);
    });
    engine::Text& level =
        prefabs::hud::Label(screen, "LevelText", "LEVEL 1", 34.0f, kLevelBox, kLevelAt, engine::Color::White(), kInk);
    auto* place = level.object().GetComponent<engine::RectTransform>();
    // Beside the room button, clear of the pause button and the wallet on every screen shape.
    place->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // Set again because the anchors have just changed: the same offset now counts from the
    // top-left corner, 250 to the right and 62 down.
    place->anchoredPosition = kLevelAt;
    manager.currentLevelText = level;
    manager.gameWonLevelText = engine::Ref<engine::Text>(popups.winLevel);
    // The win pop-up's coin counts the reward in as the pop-up opens.
    DoubleCoinsController& bar = *popups.doubleCoins;
    // Added to the coin container itself and given the bar's own coin, text and particles, so it
    // animates the existing pop-up rather than a copy.
    auto& gain = bar.coinsContainer->AddComponent<jp::CoinGainAnimation>();
    gain.coinVisual = bar.coinVisual;
    gain.coinGainText = bar.coinsEarnedText;
    gain.coinParticles = bar.coinsParticles;
    engine::RectTransform& hand =
        prefabs::hud::Picture(screen, "HintHand", "hint_hand", glm::vec2(110.0f), {60.0f, -40.0f});
    hand.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The hand points at the place to tap, so it must let the touch through to the tap area
    // beneath.
    hand.object().GetComponent<engine::Image>()->raycastTarget = false;
    tutorial.hintHand = hand.object();
    // The hints' veil darkens the game around the pet.
    engine::Object& veil = PlaceSprite(eye, "TutorialVeil", "jp-veil", kPetOrder - 2, kVeilScale);
    // As a child of the camera it follows every move, and 10 units ahead of z -10 puts it on the
    // game's plane. Its order of 498 darkens the platforms but leaves the pet and magnet lines
    // bright.
    veil.transform().SetLocalPosition({0.0f, 0.0f, kCameraDistance});
    tutorial.fadeSr = *veil.GetComponent<engine::SpriteRenderer>();
    engine::Object& effects = Templates(scene);
    tutorial.hintParticleTemplate =
        Particles(effects, "HintSparkles", "particle_glow", kPetOrder + 1, engine::particles::Sparkles);
    tutorial.hintParticleTemplate->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    engine::Object& target = scene.Create("CoinTarget");
    auto& anchor = target.AddComponent<ScreenAnchor>();
    // Must match the camera's distance, so that the projected point falls at z 0.
    anchor.depth = kCameraDistance;
    // Found by name, after the frame has been placed. If there is no such icon, the wallet's coin
    // and its shower stay unset and the target keeps its starting position.
    if (engine::Object* coinIcon = engine::Engine::Current().Find("CoinIcon")) {
        anchor.target = *coinIcon->GetComponent<engine::RectTransform>();
        manager.coinUI = *coinIcon;
        // A shower of small coins on the wallet's coin as each picked-up coin lands there.
        manager.coinParticles = prefabs::hud::StarBurstTemplate(*anchor.target, "CoinArrival", "coin_small",
                                                                kArrivalCoins, kArrivalCoinSize, kArrivalSpeed);
    }
    // Set even when no icon was found, so the manager has an object for picked-up coins to fly to.
    manager.collectablesFlyTarget = target;
    PlaceDebugCanvas(scene);
    scenes::prefabs::PlaceMiniGameCheats(scene, scenes::prefabs::MiniGameCheats::Jumper);
}

}  // namespace scenes::jumper
