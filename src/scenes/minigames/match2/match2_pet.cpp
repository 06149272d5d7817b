// The tile game's pet corner: the chosen pet on the left of the board with its bowl, its wish bubble and the food
// that flies in, on a canvas of its own.
#include "Scripts/MiniGames/Common/particle_burst.hpp"
#include "Scripts/MiniGames/Match2/pet_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/minigames/match2/match2_parts.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/prefabs/pet_rig.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/skins/base_pets_skin_controller.hpp"

namespace scenes::minigames::match2 {
namespace {
constexpr glm::vec2 kCornerSize{330.0f, 330.0f};
constexpr glm::vec2 kCornerAt{190.0f, 200.0f};
constexpr glm::vec2 kPetSize{300.0f, 300.0f};
constexpr glm::vec2 kBowlSize{150.0f, 84.0f};
constexpr glm::vec2 kBowlAt{70.0f, -130.0f};
constexpr glm::vec2 kBubbleSize{150.0f, 130.0f};
constexpr glm::vec2 kBubbleAt{95.0f, 170.0f};
constexpr glm::vec2 kWishSize{80.0f, 80.0f};
constexpr int kHearts = 8;
constexpr float kHeartSize = 44.0f;
constexpr float kHeartSpeed = 260.0f;
constexpr int kPetOrder = 9;
constexpr int kHeartPuffs = 3;
constexpr float kHeartPuffGap = 0.2f;
}  // namespace

// Builds the corner and hands back plain pointers to parts that live in the scene, so they must
// not be used after the scene is gone. The rig only picks the skeleton here; the caller connects
// the tap, the controller and the skins.
PetCorner PlacePetCorner(engine::Scene& scene, const std::string& rig) {
    PetCorner made;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "PetCanvas");
    canvas.sortingOrder = kPetOrder;
    engine::RectTransform& screen = engine::CreateElement(canvas, "PetScreen", glm::vec2(0.0f));
    screen.Stretch();
    // The group sits on the full-screen element, so it governs the corner and the flying food
    // together.
    made.group = &screen.object().AddComponent<engine::CanvasGroup>();
    engine::RectTransform& corner = engine::CreateElement(screen, "PetCorner", kCornerSize, glm::vec2(0.0f));
    corner.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // Measured from the bottom left of the screen: a 330 wide corner centred at 190 spans 25 to
    // 355 across, and 35 to 365 up.
    corner.anchoredPosition = kCornerAt;
    // The eating spot lies 20 units to the right of the standing one. The pet starts under the
    // standing spot, and both are returned so that it can be moved between them.
    engine::RectTransform& eating = engine::CreateElement(corner, "PetEating", kPetSize, {20.0f, 0.0f});
    engine::RectTransform& standing = engine::CreateElement(corner, "PetDefault", kPetSize, glm::vec2(0.0f));
    prefabs::AddPicture(corner, "Bowl", "match2_bowl", kBowlSize, kBowlAt);
    engine::RectTransform& petSpot = engine::CreateElement(standing, "Pet", kPetSize, glm::vec2(0.0f));
    auto& pet = petSpot.object().AddComponent<engine::SkeletonGraphic>(rig);
    pet.initialAnimation = match2::kIdle;
    pet.loop = true;
    auto& tap = petSpot.object().AddComponent<engine::Button>();
    auto& params = petSpot.object().AddComponent<MiniGames::Match2::PetParams>();
    // The voice must stay on the same object as the skeleton: the scene's builder looks for it
    // there when it sets up the animations' sounds.
    auto& voice = petSpot.object().AddComponent<engine::AudioSource>();
    prefabs::AddSceneEffectSource(scene, voice);
    params.petAudioSource = voice;
    engine::RectTransform& bubble = prefabs::AddPicture(corner, "FoodBubble", "match2_bubble", kBubbleSize, kBubbleAt);
    // The wish is a child of the bubble, so it moves and hides with it.
    engine::RectTransform& wish = prefabs::AddPicture(bubble, "Wish", "Item1", kWishSize, {0.0f, 8.0f});
    wish.object().GetComponent<engine::Image>()->preserveAspect = true;
    params.foodBubble = bubble.object();
    params.foodBubbleImage = *wish.object().GetComponent<engine::Image>();
    params.bubbleParticleContainer = bubble;
    made.hearts = &prefabs::hud::StarBurstTemplate(corner, "Hearts", "match2_heart", kHearts, kHeartSize, kHeartSpeed);
    // A tap brings a shower of three puffs; quick taps bring one each.
    if (auto* hearts = made.hearts->GetComponent<engine::ParticleSystem>()) {
        // The puffs leave at 0, 0.2 and 0.4 seconds. The duration grows by 3 * 0.2 = 0.6 so that
        // the system is still running when the later ones are due.
        hearts->duration += kHeartPuffs * kHeartPuffGap;
        // White leaves the heart picture in its own colours.
        hearts->startColor = engine::MinMaxColor(engine::Color::White());
        for (engine::Burst& burst : hearts->bursts) {
            burst.cycles = kHeartPuffs;
            burst.interval = kHeartPuffGap;
        }
    }
    made.bubbleBurst =
        &prefabs::hud::StarBurstTemplate(corner, "BubbleBurst", "particle_star", kHearts, kHeartSize, kHeartSpeed);
    // The food's container covers the whole screen, not just the corner, which leaves room for a
    // flight from the board to the bowl.
    engine::RectTransform& food = engine::CreateElement(screen, "Food", glm::vec2(0.0f));
    food.Stretch();
    made.pet = &pet;
    made.tap = &tap;
    // The bowl is found by the name it was given above, so the two names must change together.
    made.bowl = corner.transform().Find("Bowl")->object().GetComponent<engine::RectTransform>();
    made.food = &food;
    made.eating = &eating;
    made.standing = &standing;
    return made;
}

}  // namespace scenes::minigames::match2
