// The three room houses on the meadow: each a rig that shows the finished house or its building site, a tap area
// for entering, and a small canvas over it with the timer, the lock button (buy, skip or build, by the house's
// state), the build button and the enter button; sparkles and a burst for a freshly built house, and the hint hand
// that leads a new player into the cats room. The cats room's house is built from the start.
#include "economy/purchasable_info.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "map/map_manager.hpp"
#include "map/map_view_framing.hpp"
#include "map/room_handler.hpp"
#include "map/room_purchasable.hpp"
#include "rooms/hint_hand.hpp"
#include "scenes/map/map_house_parts.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/pet_ui_parts.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_settings.hpp"
#include "shell/ui/pulsate.hpp"

#include <array>
#include <memory>
#include <vector>

namespace scenes::map {
namespace {
constexpr std::array kHouses{
    HouseSpec{RoomsEnum::CatsRoom, Scenes::CatsRoom, "cats", {-7.0f, 0.0f, 9.5f}, 1.5f, true},
    HouseSpec{RoomsEnum::HorsesRoom, Scenes::HorsesRoom, "horses", {4.5f, 0.0f, 10.0f}, -1.0f, false},
    HouseSpec{RoomsEnum::BearsRoom, Scenes::BearsRoom, "bears", {15.5f, 0.0f, 9.0f}, -1.5f, false},
};
constexpr float kHouseScale = 1.35f;
constexpr const char* kRig = "house";
// The tap area covers the house's walls and roof, a little in front of its picture.
constexpr glm::vec3 kTapSize{4.6f, 5.4f, 0.6f};
// The roof's eaves reach this far to either side of the house's middle, a little past its walls.
constexpr float kEavesHalfWidth = 2.45f;
// The cats' ears at the top of the roof reach nearly this far; the rest keeps a little air between them and the
// counter.
constexpr float kEarsHalfWidth = 1.9f;
constexpr glm::vec3 kTapCentre{0.0f, 2.7f, -0.3f};
// The canvas over the house: canvas units are pixels at 720 lines for a house at the middle of the meadow.
constexpr float kWorldPerCanvasUnit = 0.016f;
constexpr glm::vec2 kCanvasSize{400.0f, 300.0f};
constexpr float kCanvasHeight = 6.3f;
constexpr int kCanvasOrder = 3;
constexpr float kButtonSize = 120.0f;
constexpr glm::vec2 kTimerBar{260.0f, 58.0f};
constexpr float kTimerTextSize = 36.0f;
constexpr glm::vec2 kTimerIcon{70.0f, 70.0f};
constexpr float kTimerIconX = -150.0f;
// The camera's dive ends in front of the door, a little above it.
constexpr glm::vec3 kDiveFromHouse{0.0f, 2.2f, -4.5f};
constexpr float kSparklesPerSecond = 10.0f;
constexpr glm::vec3 kSparklesAt{0.0f, 3.0f, -0.4f};
constexpr glm::vec3 kBurstAt{0.0f, 2.5f, -0.5f};
constexpr int kBurstCount = 60;
// The hint hand points down at the cats-room house's door from above it.
constexpr float kHandSize = 150.0f;
constexpr glm::vec2 kFingertip{0.25f, 0.95f};
constexpr glm::vec3 kHandAt{0.4f, 2.0f, -0.8f};
constexpr float kHandScale = 0.016f;
// The interface's width at the screen's sides, in lines of a 720-line screen: the room buttons down the left, the
// counter at the top right and the pause button under it.
constexpr float kLeftInterface = 150.0f;
constexpr float kCounter = 300.0f;
constexpr float kPauseButton = 160.0f;

std::shared_ptr<const PurchasableInfoSO> PriceOf(RoomsEnum room) {
    for (const std::shared_ptr<PurchasableInfoSO>& info : GameSettings::Packaged().rooms)
        if (info && info->room == room) return info;
    auto fallback = std::make_shared<PurchasableInfoSO>();
    fallback->useRoomAsName = true;
    fallback->room = room;
    return fallback;
}

engine::Object& Button(engine::RectTransform& parent, std::string name, const char* disc, const char* icon,
                       bool pulse) {
    engine::Button& button =
        prefabs::hud::RoundButton(parent, std::move(name), disc, icon, kButtonSize, glm::vec2(0.5f), glm::vec2(0.0f));
    if (pulse) button.object().AddComponent<Pulsate>().autoStart = true;
    return button.object();
}

void OnClick(engine::Object& button, RoomHandler& house, void (RoomHandler::*action)()) {
    engine::Ref<RoomHandler> held(house);
    if (auto* press = button.GetComponent<engine::Button>())
        press->onClick.Connect(engine::Ref<engine::Button>(press), [held, action] {
            if (held) ((*held).*action)();
        });
}

void PlaceCanvas(engine::Scene& scene, RoomHandler& house, const HouseSpec& spec) {
    engine::Canvas& canvas =
        engine::CreateCanvas(scene, HouseName(spec) + "HouseCanvas", engine::CanvasMode::WorldSpace);
    canvas.worldSize = kCanvasSize;
    canvas.sortingOrder = kCanvasOrder;
    canvas.transform().SetParent(&house.transform(), false);
    canvas.transform().SetLocalPosition({0.0f, kCanvasHeight / kHouseScale, -0.5f});
    canvas.transform().SetLocalScale(kWorldPerCanvasUnit / kHouseScale);
    engine::RectTransform& root = engine::CreateElement(canvas, "Root", kCanvasSize);

    engine::RectTransform& timer = engine::CreateElement(root, "Timer", kTimerBar);
    prefabs::pet_ui::TimerBar bar =
        prefabs::pet_ui::Bar(timer, "Build", "bar_fill_yellow", glm::vec2(0.0f), kTimerBar, kTimerTextSize);
    prefabs::hud::Picture(timer, "TimerIcon", "icon_timer", kTimerIcon, {kTimerIconX, 0.0f});
    house.timerCanvas = engine::Ref<engine::Object>(timer.object());
    house.timerBarImage = engine::Ref<engine::Image>(bar.fill);
    house.timerText = engine::Ref<engine::Text>(bar.text);

    engine::RectTransform& buttons = engine::CreateElement(root, "Buttons", kCanvasSize, {0.0f, -90.0f});
    engine::Object& locked = Button(buttons, "LockedRoomButton", "button_yellow", "icon_lock", false);
    OnClick(locked, house, &RoomHandler::LockedRoomButtonClicked);
    engine::Object& build = Button(buttons, "BuildButton", "button_green", "map_icon_hammer", true);
    OnClick(build, house, &RoomHandler::OnBuildRoomButtonClicked);
    engine::Object& enter = Button(buttons, "RoomButton", "button_green", "icon_play", false);
    OnClick(enter, house, &RoomHandler::HouseClicked);
    house.lockedRoomButton = engine::Ref<engine::Object>(locked);
    house.roomBuildingButton = engine::Ref<engine::Object>(build);
    house.roomButton = engine::Ref<engine::Object>(enter);
    locked.SetActive(!spec.builtByDefault);
    enter.SetActive(spec.builtByDefault);
    build.SetActive(false);
    timer.object().SetActive(!spec.builtByDefault);
    if (!spec.builtByDefault) timer.transform().SetLocalPosition({0.0f, 40.0f, 0.0f});
}

engine::Object& Sparkles(engine::Scene& scene, RoomHandler& house, std::string name) {
    engine::Object& sparkles = scene.Create(std::move(name), &house.transform());
    sparkles.transform().SetLocalPosition(kSparklesAt);
    auto& glitter = sparkles.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(glitter, engine::Sprites::Find("map_sparkle"));
    glitter.rateOverTime = kSparklesPerSecond;
    sparkles.SetActive(false);
    return sparkles;
}

void PlaceParticles(engine::Scene& scene, RoomHandler& house) {
    house.sparkleParticles = engine::Ref<engine::Object>(Sparkles(scene, house, "BuiltSparkles"));

    engine::Object& container = scene.Create("BuildBurstContainer", &house.transform());
    container.transform().SetLocalPosition(kBurstAt);
    engine::Object& burst = scene.Create("BuildBurst", &container.transform());
    auto& confetti = burst.AddComponent<engine::ParticleSystem>();
    engine::particles::Confetti(confetti, engine::Sprites::Find("particle_confetti_rect"));
    confetti.sprites = {engine::Sprites::Find("particle_confetti_rect"), engine::Sprites::Find("particle_star"),
                        engine::Sprites::Find("particle_confetti_round"), engine::Sprites::Find("map_sparkle")};
    confetti.looping = false;
    confetti.rateOverTime = 0;
    confetti.bursts = {{0.0f, kBurstCount}};
    burst.SetActive(false);
    house.transitionParticles = engine::Ref<engine::Object>(burst);
    house.transitionParticlesContainer = engine::Ref<engine::Object>(container);
}

// The hand over the cats-room house, hidden until the start screen's play button shows it to a new player.
engine::Object& PlaceHintHand(engine::Scene& scene, RoomHandler& house) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "CatsRoomHintHandCanvas", engine::CanvasMode::WorldSpace);
    canvas.worldSize = glm::vec2(kHandSize * 3.0f);
    canvas.sortingOrder = kCanvasOrder + 1;
    canvas.transform().SetParent(&house.transform(), false);
    canvas.transform().SetLocalPosition(kHandAt);
    canvas.transform().SetLocalScale(kHandScale);
    engine::RectTransform& hand = engine::CreateElement(canvas, "CatsRoomHintHand", glm::vec2(kHandSize));
    hand.pivot = kFingertip;
    auto& picture = hand.object().AddComponent<engine::Image>();
    picture.sprite = engine::Sprites::Find("hint_hand");
    picture.raycastTarget = false;
    hand.object().AddComponent<HintHand>().activated = true;
    return canvas.object();
}

RoomHandler& PlaceHouse(engine::Scene& scene, const HouseSpec& spec) {
    engine::Object& holder = scene.Create(HouseName(spec) + "House");
    holder.transform().SetPosition(spec.at);
    holder.transform().SetLocalScale(kHouseScale);
    auto& house = holder.AddComponent<RoomHandler>();
    house.room = spec.room;
    house.sceneToEnter = spec.scene;
    house.builtByDefault = spec.builtByDefault;
    house.camZoomPos = spec.at + kDiveFromHouse;
    house.curve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    house.curveIntensity = spec.curveIntensity;

    engine::Object& art = scene.Create("HouseArt", &holder.transform());
    auto& skeleton = art.AddComponent<engine::SkeletonAnimation>(kRig);
    skeleton.initialSkin = std::string(spec.skinStem) + RoomHandler::HOUSE_SKIN_WORD;
    auto& source = art.AddComponent<engine::AudioSource>();
    auto& control = art.AddComponent<AnimationsController>();
    control.skeletonAnimation = skeleton;
    control.audioSources.emplace_back(&source);
    house.houseAnimControl = control;

    engine::Object& built = scene.Create("RoomContainer", &holder.transform());
    engine::Object& tap = scene.Create("HouseTapArea", &built.transform());
    auto& area = tap.AddComponent<engine::BoxCollider>();
    area.SetSize(kTapSize);
    area.SetCenter(kTapCentre);
    house.roomContainer = engine::Ref<engine::Object>(built);

    auto& purchase = holder.AddComponent<RoomPurchasable>();
    purchase.purchasableInfo = PriceOf(spec.room);
    engine::Ref<RoomHandler> held(house);
    purchase.onSuccessfulPurchase.Connect(engine::Ref<RoomPurchasable>(purchase), [held] {
        if (held) held->OnSuccessfulBuy();
    });
    house.roomPurchasable = purchase;

    PlaceCanvas(scene, house, spec);
    PlaceParticles(scene, house);
    if (!spec.builtByDefault) {
        PlaceBuyPopup(scene, house, spec);
        PlaceSkipPopup(scene, house, spec);
    }
    return house;
}

// The view starts with the houses clear of the interface, whatever the window's shape.
void FrameTheHouses(engine::Scene& scene, const std::vector<RoomHandler*>& houses) {
    engine::Object* eye = scene.Find("Main Camera");
    if (!eye) return;
    auto& framing = eye->AddComponent<MapViewFraming>();
    framing.cam = engine::Ref<engine::Camera>(eye->GetComponent<engine::Camera>());
    framing.pan = engine::Ref<CameraMovementController>(eye->GetComponent<CameraMovementController>());
    for (RoomHandler* house : houses)
        framing.houses.emplace_back(&house->object());
    framing.houseHalfWidth = kEavesHalfWidth * kHouseScale;
    framing.roofHalfWidth = kEarsHalfWidth * kHouseScale;
    framing.leftClearance = kLeftInterface;
    framing.rightClearance = kCounter;
    framing.rightEavesClearance = kPauseButton;
}
}  // namespace

std::string HouseName(const HouseSpec& spec) {
    return std::string(RoomName(spec.room));
}

void PlaceHouses(engine::Scene& scene) {
    MapManager* map = nullptr;
    if (engine::Object* found = scene.Find("MapManager")) map = found->GetComponent<MapManager>();
    ShopController* shop = nullptr;
    if (engine::Object* found = scene.Find("ShopController")) shop = found->GetComponent<ShopController>();
    std::vector<RoomHandler*> placed;
    for (const HouseSpec& spec : kHouses) {
        RoomHandler& house = PlaceHouse(scene, spec);
        placed.push_back(&house);
        if (shop) shop->rooms.emplace_back(house.roomPurchasable.get());
        if (!map) continue;
        map->rooms.emplace_back(house);
        if (spec.room != RoomsEnum::CatsRoom) continue;
        engine::Object& hand = PlaceHintHand(scene, house);
        map->catsRoomHintHand = engine::Ref<engine::Object>(hand);
        map->catsRoomParticles = engine::Ref<engine::Object>(Sparkles(scene, house, "CatsRoomHintParticles"));
    }
    FrameTheHouses(scene, placed);
}

}  // namespace scenes::map
