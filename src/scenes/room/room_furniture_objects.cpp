// A room's furniture as room objects: each piece with an action offers it to the pets through a trigger with
// a matching highlight, bowls and the tub send the pet that needs them when tapped, the bed gets its six slots and
// its jump, the tub its sponge, the shelf its places, and the toys become items the player carries about.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_state.hpp"
#include "rooms/bath_sponge.hpp"
#include "rooms/bed_anim_controller.hpp"
#include "rooms/bed_controller.hpp"
#include "rooms/highlight_controller.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/room_object.hpp"
#include "rooms/room_object_taps.hpp"
#include "rooms/shelf.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_furniture.hpp"
#include "scenes/room/room_furniture_items.hpp"
#include "scenes/room/room_toy_parts.hpp"
#include "shell/animation/animations_controller.hpp"

#include <cmath>

namespace scenes::room {
namespace {
// A room object's trigger reaches this far in front of the piece (where pets stand and are dropped) and this far
// behind it.
constexpr float kActionReachFront = 2.4f;
constexpr float kActionReachBack = 0.4f;
// The sponge's press area, in the tub's own units.
constexpr glm::vec3 kSpongePressSize{0.45f, 0.3f, 0.4f};
// Items on the shelf stand a little in front of its boards.
constexpr float kShelfDepthShift = -0.12f;
constexpr int kShelfPlaces = 6;
constexpr int kBedSlots = 6;
// Sleepers draw over the bed; the right-hand places face left, towards the ladder.
constexpr int kSleeperOrder = 1;
constexpr Pet::Rotation kSlotFacing[kBedSlots] = {Pet::Rotation::Right, Pet::Rotation::Right, Pet::Rotation::Left,
                                                  Pet::Rotation::Right, Pet::Rotation::Right, Pet::Rotation::Left};

// The box around what the piece draws, in the piece's own units.
struct LocalBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};

LocalBox BoxOf(engine::Object& piece) {
    auto* renderer = piece.GetComponent<engine::Renderer>();
    if (!renderer) return {};
    engine::Bounds bounds = renderer->bounds();
    glm::vec3 scale = piece.transform().lossyScale();
    glm::vec3 at = piece.transform().position();
    glm::vec3 size = bounds.size() / glm::abs(scale);
    glm::vec3 center = (bounds.center() - at) / scale;
    return {{center.x, center.y, 0.0f}, {std::abs(size.x), size.y, 0.0f}};
}

engine::BoxCollider& Trigger(engine::Object& piece, const std::string& name, const LocalBox& box) {
    float scale = std::abs(piece.transform().lossyScale().z);
    float reach = (kActionReachFront + kActionReachBack) / scale;
    engine::Object& holder = piece.CreateChild(name);
    holder.SetLayer(kRoomTriggerLayer);
    auto& trigger = holder.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.SetSize({box.size.x, box.size.y, reach});
    trigger.SetCenter({box.center.x, box.center.y, (kActionReachBack - kActionReachFront) * 0.5f / scale});
    return trigger;
}

// A picture's outline: the same picture behind it, drawn wider in the outline's colour.
ActionHighlight SpriteOutline(engine::Object& piece) {
    auto* picture = piece.GetComponent<engine::SpriteRenderer>();
    if (!picture) return {};
    engine::Object& holder = piece.CreateChild("Outline");
    auto& outline = holder.AddComponent<engine::SpriteRenderer>();
    outline.sprite = picture->sprite;
    outline.flipX = picture->flipX;
    outline.sortingOrder = picture->sortingOrder - 1;
    outline.material.kind = engine::MaterialKind::Outline;
    outline.material.outlineWidth = ActionObjectsHighlighter::MAX_OUTLINE_WIDTH;
    holder.SetActive(false);
    return {engine::Ref<engine::SpriteRenderer>(&outline)};
}

ActionObject& MakeActionObject(const RoomDescription& room, engine::Object& piece, const FurniturePiece& data) {
    LocalBox box = BoxOf(piece);
    engine::BoxCollider& area = Trigger(piece, "ActionArea", box);
    ActionObject* own = room.makeActionObject ? room.makeActionObject(area.object(), data) : nullptr;
    ActionObject& action = own ? *own : area.object().AddComponent<ActionObject>();
    action.type = *Pet::StateByName(data.action);
    action.minStageRequired = data.minStage == "Child" ? Pet::Stage::Child : Pet::Stage::Adult;

    engine::BoxCollider& highlightArea = Trigger(piece, "Highlight", box);
    auto& highlight = highlightArea.object().AddComponent<HighlightController>();
    highlight.roomObject = engine::Ref<RoomObject>(&action);
    if (auto* skeleton = piece.GetComponent<engine::SkeletonAnimation>()) {
        highlight.meshRend = engine::Ref<engine::Renderer>(skeleton);
        highlight.customMaterials = true;
    } else if (ActionHighlight outline = SpriteOutline(piece); outline.spriteRenderer) {
        highlight.highlights.push_back(outline);
    }
    return action;
}

// An animation controller on the piece's skeleton with a sound source; one it already has is kept.
AnimationsController& Animations(engine::Object& piece) {
    if (auto* found = piece.GetComponent<AnimationsController>()) return *found;
    auto& source = piece.AddComponent<engine::AudioSource>();
    auto& control = piece.AddComponent<AnimationsController>();
    control.audioSources.emplace_back(&source);
    return control;
}

// A marker on a bone of the piece's own skeleton; a piece drawn as a picture has no bones to follow.
engine::Object& OnPieceBone(engine::Object& piece, const std::string& name, const std::string& bone) {
    auto* skeleton = piece.GetComponent<engine::SkeletonAnimation>();
    return skeleton ? OnBone(piece, *skeleton, name, bone) : piece.CreateChild(name);
}

void MakeBed(engine::Object& bed) {
    auto& slots = bed.AddComponent<BedController>();
    for (int i = 0; i < kBedSlots; ++i) {
        std::string name = "slot" + std::to_string(i);
        slots.bedSlots.push_back(
            {.slot = engine::Ref<engine::Object>(&OnPieceBone(bed, name, name)), .sortOrder = kSleeperOrder});
        slots.bedRotations.push_back(kSlotFacing[i]);
    }
    auto& jump = bed.AddComponent<BedAnimController>();
    jump.animControl = engine::Ref<AnimationsController>(&Animations(bed));
}

void MakeSponge(engine::Object& bath) {
    auto* skeleton = bath.GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) return;
    engine::Object& sponge = OnPieceBone(bath, "Sponge", "sponge");
    auto& driver = sponge.AddComponent<engine::BoneDriver>();
    driver.skeletonRenderer = engine::Ref<engine::SkeletonAnimation>(skeleton);
    driver.boneName = "sponge";
    driver.SetEnabled(false);
    sponge.AddComponent<engine::BoxCollider>().SetSize(kSpongePressSize);
    auto& source = sponge.AddComponent<engine::AudioSource>();
    auto& brush = sponge.AddComponent<BathSponge>();
    brush.spongeAudioSource = engine::Ref<engine::AudioSource>(&source);
}

void MakeShelf(engine::Scene& scene, engine::Object& holder) {
    holder.SetLayer(kShelfLayer);
    LocalBox box = BoxOf(holder);
    auto& area = holder.AddComponent<engine::BoxCollider>();
    area.SetSize({box.size.x, box.size.y, kShelfAreaDepth});
    area.SetCenter(box.center);
    auto& shelf = holder.AddComponent<Shelf>();
    for (int i = 0; i < kShelfPlaces; ++i) {
        std::string bone = "place" + std::to_string(i);
        shelf.placePoints.emplace_back(&OnPieceBone(holder, "Place" + std::to_string(i), bone));
        shelf.individualRacksHeightOffsets.push_back(0.0f);
    }
    shelf.zOffset = kShelfDepthShift;
    engine::Object& items = scene.Create("ShelfItems");
    shelf.itemsReparentTransform = engine::Ref<engine::Object>(&items);
}
}  // namespace

void MakeRoomObjects(engine::Scene& scene, const RoomDescription& room, const FurnitureLayout& layout) {
    scene.Create("ActionObjectsHighlighter").AddComponent<ActionObjectsHighlighter>();
    KeepAreaCollidersApart();
    LetTapsThroughTriggers(scene);
    prefabs::AddSceneClips(scene, {ObjectDragController::DEFAULT_DROP_SOUND,
                                   ObjectDragController::DEFAULT_SHELF_DROP_SOUND, BathSponge::BRUSHING_SOUND});
    for (const FurniturePiece& data : layout.pieces) {
        engine::Object* piece = scene.Find(data.name, true);
        if (!piece) continue;
        if (data.role == "shelf") MakeShelf(scene, *piece);
        if (data.role == "bed") MakeBed(*piece);
        if (data.role == "bath") MakeSponge(*piece);
        ActionObject* action = data.action.empty() ? nullptr : &MakeActionObject(room, *piece, data);
        if (action && data.needTap) {
            auto& tap = piece->AddComponent<NeedObjectOnClick>();
            tap.needActionObject = engine::Ref<ActionObject>(action);
        }
        if (data.draggable) MakeCarriedItem(scene, *piece, data, action);
    }
}

}  // namespace scenes::room
