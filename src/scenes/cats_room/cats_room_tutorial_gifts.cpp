// The bed and the arcade machine stand in the cats room from the start, hidden inside the level gifts that the
// tutorial's first and fourth steps hand out; each present has a pointing hand, and the opened arcade machine brings
// up the mini-games when it is tapped, as the arcade button does.
#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_visual.hpp"
#include "economy/gifts/gift_item.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/tutorial_cat.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/hud/panels_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::cats_room {
namespace {
using Room::Pet::TutorialCat;

// The paper around each piece: its shape, size (in the wrapping's own sizes, 0.5 as drawn), scale and look, big
// enough to hide the piece and plainly a present; and where the present's hand points, from the piece's foot.
struct PieceWrapping {
    GiftBoxVisual::Shape shape;
    float width;
    float height;
    float scale;
    const char* pattern;
    const char* bow;
    const char* colour;
    glm::vec3 handAt;
};
constexpr PieceWrapping kBedWrapping{GiftBoxVisual::Shape::shapeSquare,
                                     1.0f,
                                     0.7f,
                                     4.6f,
                                     "patternDots",
                                     "bowLoops",
                                     "colorPresetLilac",
                                     {0.6f, 2.0f, -0.6f}};
constexpr PieceWrapping kArcadeWrapping{GiftBoxVisual::Shape::shapeSquare,
                                        0.45f,
                                        1.0f,
                                        3.4f,
                                        "patternStars",
                                        "bowPuff",
                                        "colorPresetCoral",
                                        {0.2f, 2.6f, -0.6f}};

// A tap on the arcade machine opens the mini-games pop-up, as the arcade button on the screen's edge does.
class ArcadeMachineTap : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override {
        if (CameraMovementController::cameraListening || GameManager::InputShouldBeBlocked()) return;
        PanelsController* panels = PanelsController::instance();
        if (!panels) return;
        if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot("Click");
        panels->OnGameviewBlockingPanelOpen();
        panels->SetMiniGamesPanel(true);
    }
};

GiftItem* GiftNamed(engine::Scene& scene, std::string_view name) {
    engine::Object* gift = scene.Find(name, true);
    return gift ? gift->GetComponent<GiftItem>() : nullptr;
}

// The level gift holds a piece of furniture that stands in the room: the gift sits where the piece stands, and the
// piece grows out of the paper to its own size when the gift opens.
GiftItem* WrapFurniture(engine::Scene& scene, std::string_view giftName, std::string_view pieceName,
                        const PieceWrapping& look) {
    GiftItem* gift = GiftNamed(scene, giftName);
    engine::Object* piece = scene.Find(pieceName, true);
    if (!gift || !piece) return gift;
    gift->transform().SetPosition(piece->transform().position());
    gift->item = *piece;
    gift->itemScale = piece->transform().localScale();
    gift->scaleItemOnAllAxis = true;
    gift->hideTutorialArrowHintGiftIcon = true;
    if (GiftBoxVisual* paper = gift->giftBoxVisual.get()) {
        paper->shape = look.shape;
        paper->width = look.width;
        paper->height = look.height;
        paper->scale = look.scale;
        paper->patternSkin = look.pattern;
        paper->bowSkin = look.bow;
        paper->colorAnim = look.colour;
        paper->ribbonSkin.clear();
    }
    engine::Object& hand = TutorialHand(scene, std::string(giftName) + "HintHand");
    engine::Transform& canvas = *hand.transform().parent()->parent();
    canvas.SetParent(&gift->transform(), false);
    canvas.SetLocalPosition(look.handAt);
    gift->hintHand = hand;
    // Hidden from the start, so that nothing of it shows or answers before its level.
    piece->SetActive(false);
    return gift;
}

// The machine answers below the top of its picture, so that the window's curtain behind it still opens there.
constexpr float kArcadeTapHeight = 0.85f;
constexpr float kArcadeTapDepth = 0.1f;

void MakeArcadeTappable(engine::Scene& scene) {
    engine::Object* machine = scene.Find("ArcadeMachine", true);
    auto* picture = machine ? machine->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!picture) return;
    engine::Bounds bounds = picture->bounds();
    glm::vec3 scale = glm::abs(machine->transform().lossyScale());
    glm::vec3 size = bounds.size() / scale;
    glm::vec3 middle = (bounds.center() - machine->transform().position()) / scale;
    middle.y -= size.y * (1.0f - kArcadeTapHeight) * 0.5f;
    auto& area = machine->AddComponent<engine::BoxCollider>();
    area.SetSize({size.x, size.y * kArcadeTapHeight, kArcadeTapDepth});
    area.SetCenter(middle);
    machine->AddComponent<ArcadeMachineTap>();
}

// A player whose tutorial went past a step has what that step handed out, though an older version of the room
// stood the bed and the arcade there unwrapped from the start: the bed comes with the first step's experience and
// is opened by the nap; the arcade comes with the fourth step's and is opened by the visit to the mini-games.
void MarkReachedGifts(engine::Scene& scene) {
    engine::Object* holder = scene.Find("GiftBoxController", true);
    GiftBoxController* gifts = holder ? holder->GetComponent<GiftBoxController>() : nullptr;
    if (!gifts) return;
    int step = SavedStats::GetStat(TutorialCat::PROGRESS_STAT, 0);
    if (step >= TutorialCat::FIRST_XP_STEP)
        gifts->reachedItems.push_back({kBedGiftName, step >= TutorialCat::SECOND_XP_STEP});
    if (step >= TutorialCat::SECOND_XP_STEP)
        gifts->reachedItems.push_back({kArcadeGiftName, step > TutorialCat::SECOND_XP_STEP});
}
}  // namespace

TutorialGifts PlaceTutorialGifts(engine::Scene& scene) {
    TutorialGifts gifts;
    gifts.bed = WrapFurniture(scene, kBedGiftName, "Bed", kBedWrapping);
    gifts.arcade = WrapFurniture(scene, kArcadeGiftName, "ArcadeMachine", kArcadeWrapping);
    MakeArcadeTappable(scene);
    MarkReachedGifts(scene);
    return gifts;
}

}  // namespace scenes::cats_room
