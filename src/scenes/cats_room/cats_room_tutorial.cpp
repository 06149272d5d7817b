// The cats room's tutorial: the tutorial cat's own short needs sequence, its four pointing hands (on the cradle, and
// over the cat for dragging, for tapping its bubble and for petting it) and the wrapped bed and arcade it leads to.
#include "economy/gifts/gift_item.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "pets/tutorial_cat.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/hint_hand.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "shell/animation/animations_controller.hpp"

namespace scenes::cats_room {
namespace {
using Room::Pet::TutorialCat;
using Room::Pet::TutorialHandAnchor;
using State = Pet::State;

// Canvas units per world unit of the hands' little canvases.
constexpr float kCanvasScale = 0.01f;
constexpr float kHandSize = 150.0f;
// On the pet's own canvas, in its units.
constexpr float kBubbleHandSize = 110.0f;
// The picture's fingertip, from its bottom left.
constexpr glm::vec2 kFingertip{0.233f, 0.918f};
// Over everything that stands in the room.
constexpr int kHandOrder = 40;
// Where each hand's fingertip rests: on the cradle, on the cat's back, on its bubble, on its head in close-up.
constexpr glm::vec3 kCradleTouch{-0.08f, 0.82f, -0.3f};
// The cradle's hand points down at the egg from its upper left, clear of the timers of this egg and the one above.
constexpr float kCradleHandTurn = -140.0f;
constexpr glm::vec3 kDragTouch{0.0f, 1.6f, -0.6f};
constexpr glm::vec3 kBubbleTouch{0.0f, 3.1f, -0.6f};
constexpr glm::vec3 kHeadTouch{0.0f, 1.6f, -0.6f};
// The drag hand sweeps sideways to say "move it".
constexpr float kDragSweep = 60.0f;
constexpr float kDragSweepSeconds = 0.7f;

// The first needs: a meal and a drink (the care the child learns), a nap in the bed, then after the arcade a bath
// and a meal that close the tutorial.
std::vector<NeedsData> TutorialNeeds() {
    return {{State::Eating, 6.0f, 0.0f},
            {State::Drinking, 8.0f, 0.0f},
            {State::Sleeping, 10.0f, 0.0f},
            {State::Bathing, 20.0f, 0.0f},
            {State::Eating, 30.0f, 0.0f}};
}

// The pointing hand itself, its fingertip on its parent's middle; hidden until the cat shows it.
engine::Object& HandElement(engine::Object& parent, const std::string& name, float size) {
    engine::RectTransform& hand = engine::CreateElement(parent, name, glm::vec2(size));
    hand.pivot = kFingertip;
    auto& picture = hand.object().AddComponent<engine::Image>();
    picture.sprite = engine::Sprites::Find("hint_hand");
    picture.raycastTarget = false;
    hand.object().AddComponent<HintHand>();
    hand.object().SetActive(false);
    return hand.object();
}

engine::Object& Hand(engine::Scene& scene, const std::string& name, bool sweep) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, name + "Canvas", engine::CanvasMode::WorldSpace);
    canvas.worldSize = glm::vec2(kHandSize * 4.0f);
    canvas.sortingOrder = kHandOrder;
    canvas.transform().SetLocalScale(glm::vec3(kCanvasScale));
    engine::RectTransform& slide = engine::CreateElement(canvas, name + "Sweep", glm::vec2(kHandSize));
    engine::Object& hand = HandElement(slide.object(), name, kHandSize);
    if (sweep)
        engine::tween::MoveLocalX(slide.transform(), kDragSweep, kDragSweepSeconds)
            .Ease(engine::Ease::InOutSine)
            .Loop(engine::tween::kInfinite, engine::LoopType::Yoyo);
    return hand;
}

// A hand that floats over a moving target without turning with it.
engine::Object& HandOver(engine::Scene& scene, const std::string& name, engine::Object& target, glm::vec3 touch,
                         bool sweep) {
    engine::Object& hand = Hand(scene, name, sweep);
    engine::Object& canvas = hand.transform().parent()->parent()->object();
    auto& anchor = canvas.AddComponent<TutorialHandAnchor>();
    anchor.target = target;
    anchor.offset = touch;
    canvas.transform().SetPosition(target.transform().position() + touch);
    return hand;
}

}  // namespace

engine::Object& TutorialHand(engine::Scene& scene, const std::string& name) {
    return Hand(scene, name, false);
}

void PlaceTutorial(engine::Scene& scene) {
    TutorialGifts gifts = PlaceTutorialGifts(scene);
    TutorialCat* cat = nullptr;
    for (const auto& held : scene.objects())
        if ((cat = held->GetComponent<TutorialCat>())) break;
    if (!cat) return;
    // The room's pet data may tune the sequence; these steps stand in when it does not.
    if (cat->tutorialNeedsSequence.empty()) cat->tutorialNeedsSequence = TutorialNeeds();
    engine::Object& body = cat->object();
    cat->dragTutorialHand = HandOver(scene, "DragTutorialHand", body, kDragTouch, true);
    // The tapping hand rests on the need bubble itself, and shows only while the bubble does.
    engine::Object* ui = cat->petUiModule ? &cat->petUiModule->object() : nullptr;
    engine::Transform* bubble = ui ? ui->transform().Find("Root/NeedTagHolder") : nullptr;
    cat->tapTutorialHand = bubble ? HandElement(bubble->object(), "TapTutorialHand", kBubbleHandSize)
                                  : HandOver(scene, "TapTutorialHand", body, kBubbleTouch, false);
    cat->petTutorialHand = HandOver(scene, "PetTutorialHand", body, kHeadTouch, false);
    // Once the egg is ready, a hand rests on its hatch button too, and shows whenever the button does.
    engine::Transform* hatch = ui ? ui->transform().Find("Root/HatchButton") : nullptr;
    if (hatch) HandElement(hatch->object(), "HatchTutorialHand", kBubbleHandSize).GetComponent<HintHand>()->Activate();
    // Nothing hides the cradle's hand: it goes with the cradle when the egg has hatched.
    if (cat->cradleAnimationsController) {
        engine::Object& cradle = cat->cradleAnimationsController->object();
        engine::Object& hand = Hand(scene, "CradleTapTutorialHand", false);
        engine::Transform& canvas = *hand.transform().parent()->parent();
        canvas.SetParent(&cradle.transform(), false);
        canvas.SetLocalPosition(kCradleTouch);
        hand.transform().SetLocalEulerAngles({0.0f, 0.0f, kCradleHandTurn});
        canvas.SetLocalScale(glm::vec3(kCanvasScale) / glm::abs(cradle.transform().localScale()));
        cat->cradleTapTutorialHand = hand;
    }
    if (gifts.bed) cat->bedGiftBox = engine::Ref<GiftItem>(gifts.bed);
    if (gifts.arcade) cat->arcadeGiftBox = engine::Ref<GiftItem>(gifts.arcade);
}

}  // namespace scenes::cats_room
