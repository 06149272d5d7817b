/*
 * Builds one room's wardrobe from the data file: cabinet and podium rigs, the triggers in front of
 * the cabinet, and the controllers that run the dressing. PlaceWardrobe drives everything else
 * here and hands its results to the dress-up controller, the pets and the shop. Pets, shop and HUD
 * canvases are looked up in the scene as it stands, so they have to be there before the call.
 * Clothes cells and their skeleton attachments are tied together by item name alone. The object
 * holding the controllers stays inactive until all their references are filled in.
 */
#include "scenes/wardrobe/wardrobe_scene.hpp"

#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/highlight_controller.hpp"
#include "rooms/room_geometry.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_furniture_items.hpp"
#include "scenes/wardrobe/wardrobe_parts.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "wardrobe/dress_up_object.hpp"
#include "wardrobe/dressup_controller.hpp"
#include "wardrobe/dressup_ui_controller.hpp"

namespace scenes::wardrobe {
namespace {
// The order matters: attachments are made rig by rig in this order, and a clothes cell takes the
// first copy that bears its name.
constexpr const char* kRigs[] = {"cat", "horse", "bear"};
constexpr const char* kTemplateSkin = "clothes";
constexpr const char* kPicturePrefix = "clothes-";
// The clothes are drawn at the pets' own density, as the stand-ins they replace.
constexpr float kClothesUnitsPerPixel = 1.0f / 200.0f;
// Behind the pets: a pet standing on the podium is drawn over it.
constexpr int kPodiumOrder = -1;
// How far before the cabinet a carried pet is over it.
constexpr float kDropReach = 2.4f;
// The HUD's parts that make way for the wardrobe.
constexpr const char* kHiddenWhileDressing[] = {"HudCanvas", "WardrobeButtonCanvas", "PauseCanvas", "HintsCanvas"};

// Sets the controller's skeleton reference by hand, because PlaceWardrobe and DropToOpen read it
// directly, before the controller has had any call that would make it look the skeleton up.
AnimationsController& Rig(engine::Scene& scene, const char* name, const char* rig, glm::vec3 at, float scale) {
    engine::Object& holder = scene.Create(name);
    holder.transform().SetPosition(at);
    holder.transform().SetLocalScale(glm::vec3(scale));
    auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>(rig);
    auto& controller = holder.AddComponent<AnimationsController>();
    controller.skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(&skeleton);
    return controller;
}

// A trigger before the cabinet, over the floor where pets are put down.
engine::Object& FrontTrigger(engine::Object& cabinet, const std::string& name, glm::vec3 size, glm::vec3 middle,
                             float scale) {
    engine::Object& holder = cabinet.CreateChild(name);
    holder.SetLayer(room::kRoomTriggerLayer);
    auto& trigger = holder.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    // The trigger is a child of the scaled cabinet, so the world reach is divided by the scale: at
    // scale 0.5 the depth is 4.8 local units, which is 2.4 in the world.
    trigger.SetSize({size.x, size.y, kDropReach / scale});
    // Moved forward by half its depth, the box runs from the cabinet's own plane to the full reach
    // along negative z.
    trigger.SetCenter({middle.x, middle.y, -kDropReach * 0.5f / scale});
    return holder;
}

// A pet carried onto the cabinet and let go there is dressed first, and while it is held over the cabinet the
// cabinet shows its outline, as the room's other action objects do.
void DropToOpen(engine::Object& cabinet, engine::SkeletonAnimation& skeleton, float scale) {
    // The triggers take their size from the skeleton's bounds, so it must be set up first; if that
    // fails, the cabinet gets neither of them.
    if (!skeleton.Initialize()) return;
    engine::Bounds bounds = skeleton.bounds();
    // Turns world bounds into the cabinet's local units; a width of 3 at scale 0.5 becomes 6. The
    // scale must not be zero, and the conversion holds because Rig gives the cabinet no rotation.
    glm::vec3 size = bounds.size() / scale;
    glm::vec3 middle = (bounds.center() - cabinet.transform().position()) / scale;
    auto& dressUp = FrontTrigger(cabinet, "ActionArea", size, middle, scale).AddComponent<DressUp::DressUpObject>();
    auto& highlight = FrontTrigger(cabinet, "Highlight", size, middle, scale).AddComponent<HighlightController>();
    // The highlight sits on a trigger of its own, the same size as the drop area, and has to be
    // told which room object it speaks for and which renderer it outlines.
    highlight.roomObject = engine::Ref<RoomObject>(&dressUp);
    highlight.meshRend = engine::Ref<engine::Renderer>(&skeleton);
    highlight.customMaterials = true;
}

// The first shop in scene order, or null; the caller then leaves the clothes out of any shop list.
ShopController* SceneShop(engine::Scene& scene) {
    for (const auto& held : scene.objects())
        if (auto* shop = held->GetComponent<ShopController>()) return shop;
    return nullptr;
}

// Every room pet of the scene, owned or still waiting to be bought.
std::vector<Pet::PetBehaviour*> ScenePets(engine::Scene& scene) {
    std::vector<Pet::PetBehaviour*> pets;
    for (const auto& held : scene.objects())
        if (auto* pet = held->GetComponent<Pet::PetBehaviour>()) pets.push_back(pet);
    return pets;
}
}  // namespace

// A list that doesn't hold exactly three numbers gives the origin, so a position left out of the
// data puts its object at 0, 0, 0 and raises no error.
glm::vec3 Vec(const std::vector<float>& v) {
    return v.size() == 3 ? glm::vec3(v[0], v[1], v[2]) : glm::vec3(0.0f);
}

// Makes one attachment per rig and item, all items of one rig before those of the next: 3 rigs and
// 12 items give 36. Copies for different rigs share the name and picture and differ in the
// skeleton they belong to.
std::vector<std::shared_ptr<const SkeletonSlotAttachment>> MakeAttachments(const WardrobeData& data) {
    std::vector<std::shared_ptr<const SkeletonSlotAttachment>> made;
    for (const char* rig : kRigs) {
        std::shared_ptr<const engine::SkeletonData> skeleton = engine::Rigs::Find(rig);
        // A rig that isn't found adds no copies, and the next one found then supplies the copies
        // the cells take.
        if (!skeleton) continue;
        for (const RowSpec& row : data.rows)
            for (const ClothesSpec& spec : row.items) {
                auto item = std::make_shared<SkeletonSlotAttachment>();
                item->name = spec.name;
                item->skeletonDataAsset = skeleton;
                item->skinTemplateName = kTemplateSkin;
                item->unitsPerPixel = kClothesUnitsPerPixel;
                SkeletonAttachmentInfo picture;
                // An item named "hat" uses the picture "clothes-hat" on every rig.
                picture.SetSpritePath(kPicturePrefix + spec.name);
                // The row decides the slot, so all items of a row go to the same place on the pet.
                picture.SetSkinSlotName(row.place);
                picture.skeletonDataAsset = skeleton;
                item->attachments.push_back(picture);
                made.push_back(std::move(item));
            }
    }
    return made;
}

void PlaceWardrobe(engine::Scene& scene, RoomsEnum room) {
    WardrobeData data = WardrobeData::Load(WardrobeData::DefaultFile());
    const RoomSpec* spec = data.Room(std::string(RoomName(room)));
    // Checked before anything is created, so a room without wardrobe data is left as it was.
    if (!spec || data.rows.empty()) {
        engine::log::Error("The room {} has no wardrobe in {}", RoomName(room), WardrobeData::FILE_NAME);
        return;
    }
    prefabs::AddSceneClips(scene, {"QV-dressup-item-on", "QV-dressup-item-off", "QV-dressup-approved", "Click"});
    AnimationsController& cabinet = Rig(scene, "Wardrobe", "wardrobe", Vec(spec->wardrobe), spec->wardrobeScale);
    DropToOpen(cabinet.object(), *cabinet.skeletonAnimation, spec->wardrobeScale);
    AnimationsController& podium = Rig(scene, "Podium", "podium", Vec(spec->podium), room_geometry::PET_SCALE);
    podium.skeletonAnimation->sortingOrder = kPodiumOrder;
    podium.skeletonAnimation->initialAnimation = "dressupIdle";
    podium.object().SetActive(false);

    engine::Object& holder = scene.Create("DressupController");
    // Kept inactive while the two controllers are filled in, so neither is active with references
    // still empty.
    holder.SetActive(false);
    auto& wardrobe = holder.AddComponent<DressUp::DressupController>();
    auto& popup = holder.AddComponent<DressUp::DressupUIController>();
    wardrobe.podium = podium.skeletonAnimation;
    wardrobe.wardrobeAnimationsController = engine::Ref<AnimationsController>(&cabinet);
    wardrobe.attachments = MakeAttachments(data);
    wardrobe.dressUpCamPos = Vec(spec->camera);
    wardrobe.zoomPos = Vec(spec->zoom);
    wardrobe.roomCamPos = Vec(spec->roomCamera);
    wardrobe.exitPodiumPosLeft = Vec(spec->waitLeft);
    wardrobe.exitPodiumPosRight = Vec(spec->waitRight);
    // The link goes both ways: the controller lists the pet, and the pet gets the skeleton and
    // controller of the one podium they all share.
    for (Pet::PetBehaviour* pet : ScenePets(scene)) {
        wardrobe.pets.emplace_back(pet);
        pet->podiumRenderer = podium.skeletonAnimation;
        pet->podiumAnimationsController = engine::Ref<AnimationsController>(&podium);
    }
    // A canvas this scene doesn't have is skipped.
    for (const char* name : kHiddenWhileDressing)
        if (engine::Object* hidden = scene.Find(name, true)) wardrobe.disableDuringDressUp.emplace_back(hidden);

    std::vector<std::vector<Purchases::ClothesPurchasable*>> cells = PlaceRows(scene, data, wardrobe);
    // A cell names its item by the first rig's copy; the wardrobe finds the copy of the pet's own rig by that name.
    for (const auto& row : cells)
        for (Purchases::ClothesPurchasable* item : row)
            for (const std::shared_ptr<const SkeletonSlotAttachment>& made : wardrobe.attachments)
                if (made->name == item->object().name()) {
                    // Stopping at the first match is what picks the first rig's copy. The cell's
                    // object name has to equal the item's name in the data; without a match the
                    // attachment isn't set.
                    item->attachment = made;
                    break;
                }
    PlacePricePointers(scene, data, *spec, cells, wardrobe, popup);
    PlaceNotAcquiredPopup(scene, popup);
    PlaceBadge(scene, cells);
    if (ShopController* shop = SceneShop(scene))
        for (const auto& row : cells)
            for (Purchases::ClothesPurchasable* item : row)
                shop->clothes.emplace_back(item);
    // Has to stay last, after the cells, price pointers, pop-up and pets are in place.
    holder.SetActive(true);
}

}  // namespace scenes::wardrobe
