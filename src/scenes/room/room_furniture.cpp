/*
 * Turns a room's furniture data into standing objects. PlaceRoomFurniture loads the JSON layout,
 * which has to pass Check whole, builds one scene object for each piece, then hands the same
 * layout to MakeRoomObjects, which finds those objects again by name. PlacePiece relies on the
 * checks and indexes the position without testing it. A fault in the data is reported and leaves
 * an empty layout, so the room then gets none of these pieces.
 */
#include "scenes/room/room_furniture.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_state.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_furniture_tap.hpp"
#include "scenes/room/room_pieces.hpp"

#include <fmt/format.h>

#include <set>

namespace engine::io {
// The quoted keys are the data format: renaming one breaks existing furniture files, while the
// member behind it can be renamed freely.
template <>
struct JsonRecord<scenes::room::FurniturePiece> {
    static auto fields() {
        using P = scenes::room::FurniturePiece;
        return Fields(Field("name", &P::name), Field("rig", &P::rig), Field("sprite", &P::sprite),
                      Field("skin", &P::skin), Field("position", &P::position), Field("facing", &P::facing),
                      Field("idle", &P::idle), Field("tap", &P::tap), Field("tapSound", &P::tapSound),
                      Field("clips", &P::clips), Field("orderOffset", &P::orderOffset), Field("scale", &P::scale),
                      Field("action", &P::action), Field("minStage", &P::minStage), Field("needTap", &P::needTap),
                      Field("role", &P::role), Field("draggable", &P::draggable), Field("shelfSize", &P::shelfSize));
    }
};
template <>
struct JsonRecord<scenes::room::FurnitureLayout> {
    static auto fields() { return Fields(Field("pieces", &scenes::room::FurnitureLayout::pieces)); }
};
}  // namespace engine::io

namespace scenes::room {
namespace {
// A carried piece's tap area reaches this deep in front of and behind its picture; a fixed piece's only this deep
// behind it, covering none of the floor in front.
constexpr float kTapDepth = 0.6f;
constexpr float kFixedTapDepth = 0.1f;
// Each step of orderOffset moves a piece this far forwards, too little to be seen.
constexpr float kOrderStep = 0.01f;

void Require(bool holds, const std::string& field, const char* rule) {
    if (!holds) throw engine::io::JsonError(fmt::format("{}: {}", field, rule));
}

// Stops at the first fault and names the piece by its index, as in pieces[2].facing, since its
// name may be what is missing.
void Check(const FurnitureLayout& layout) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        const FurniturePiece& piece = layout.pieces[i];
        std::string at = fmt::format("pieces[{}]", i);
        Require(!piece.name.empty(), at + ".name", "must not be empty");
        Require(names.insert(piece.name).second, at + ".name", "must be unique");
        // Comparing the two emptiness flags demands exactly one: both given and both left out fail
        // alike.
        Require(piece.rig.empty() != piece.sprite.empty(), at + ".rig", "give either a rig or a sprite");
        Require(piece.position.size() == 3, at + ".position", "must be [x, y, z]");
        Require(piece.facing == "left" || piece.facing == "right", at + ".facing", "must be \"left\" or \"right\"");
        Require(piece.rig.empty() || !piece.idle.empty(), at + ".idle", "a rig needs an idle animation");
        Require(piece.tap.empty() || !piece.rig.empty(), at + ".tap", "only a rig can play a tap animation");
        // Zero passes, because PlacePiece reads it as the pets' scale.
        Require(piece.scale >= 0.0f, at + ".scale", "must not be negative");
        // MakeActionObject dereferences StateByName without testing it, so an unknown name has to
        // be stopped here.
        Require(piece.action.empty() || Pet::StateByName(piece.action), at + ".action", "must name a pet state");
        Require(piece.minStage == "Adult" || piece.minStage == "Child", at + ".minStage",
                "must be \"Adult\" or \"Child\"");
        Require(piece.role.empty() || piece.role == "bed" || piece.role == "bath" || piece.role == "shelf",
                at + ".role", "must be \"bed\", \"bath\" or \"shelf\"");
        Require(!piece.role.empty() || !piece.needTap || !piece.action.empty(), at + ".needTap", "needs an action");
        Require(!piece.draggable || !piece.rig.empty(), at + ".draggable", "only a rig can be carried");
        Require(piece.shelfSize > 0.0f, at + ".shelfSize", "must be above 0");
    }
}

void PlacePiece(engine::Scene& scene, const FurniturePiece& piece) {
    // Smaller z is nearer the viewer: at z 2.0 an orderOffset of 3 gives 1.97.
    glm::vec3 at{piece.position[0], piece.position[1], piece.position[2] - kOrderStep * float(piece.orderOffset)};
    float flip = piece.facing == "left" ? -1.0f : 1.0f;
    float scale = piece.scale > 0.0f ? piece.scale : kPetScale;
    if (!piece.sprite.empty()) {
        auto& picture = Picture(scene, piece.name, piece.sprite, at, kStandingOrder, scale);
        picture.flipX = flip < 0.0f;
        return;
    }
    engine::Object& holder = scene.Create(piece.name);
    holder.transform().SetPosition(at);
    holder.transform().SetLocalScale({scale * flip, scale, scale});
    auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>(piece.rig);
    skeleton.initialSkin = piece.skin;
    skeleton.initialAnimation = piece.idle;
    skeleton.sortingOrder = kStandingOrder;
    bool tapArea = !piece.tap.empty() || piece.needTap || piece.role == "bed" || piece.draggable;
    // The box is measured from the skeleton's bounds, so the skeleton is initialised now, after
    // its skin and idle are set. If that fails, the piece stands without a box or a tap.
    if (!tapArea || !skeleton.Initialize()) return;
    engine::Bounds bounds = skeleton.bounds();
    // The bounds are in world units and the box in the piece's own, hence the division. The
    // mirrored x scale also turns the box over, so its centre is flipped beforehand: facing left
    // at scale 0.5, a picture centred 0.2 to the right gives 0.4, stored as -0.4, and -0.4 * -0.5
    // is 0.2 again.
    glm::vec3 size = bounds.size() / scale;
    glm::vec3 middle = (bounds.center() - at) / scale;
    auto& area = holder.AddComponent<engine::BoxCollider>();
    // A carried piece keeps its box about its picture, where dropped pieces are pushed apart; the rest answer only
    // from their picture back, thinly, so that a pet standing in front of them is nearer to the finger.
    const float depth = piece.draggable ? kTapDepth : kFixedTapDepth;
    area.SetSize({std::abs(size.x), size.y, depth});
    // In the piece's own units a fixed box spans z 0 to 0.1, a draggable one -0.3 to 0.3.
    area.SetCenter({middle.x * flip, middle.y, piece.draggable ? 0.0f : depth * 0.5f});
    // A bed keeps its box but gets no FurnitureTap, even with a tap animation.
    if (piece.tap.empty() || piece.role == "bed") return;
    auto& tap = holder.AddComponent<FurnitureTap>();
    tap.skeleton = engine::Ref<engine::SkeletonAnimation>(&skeleton);
    tap.tapAnimation = piece.tap;
    tap.tapSound = piece.tapSound;
}
}  // namespace

FurnitureLayout FurnitureLayout::Parse(const std::string& text) {
    FurnitureLayout layout;
    engine::io::FromJson(text, layout);
    Check(layout);
    return layout;
}

// Catches whatever reading, parsing and checking throw as std::exception, so a caller can't tell a
// fault from a layout without pieces.
FurnitureLayout FurnitureLayout::Load(const std::filesystem::path& file) {
    try {
        return Parse(engine::io::ReadFile(file));
    } catch (const std::exception& error) {
        engine::ReportCallbackError({}, fmt::format("furniture data {}: {}", file.string(), error.what()));
        return {};
    }
}

std::filesystem::path FurnitureLayout::File(std::string_view name) {
    return engine::io::AssetsFolder() / "data" / name;
}

void PlaceRoomFurniture(engine::Scene& scene, const RoomDescription& room) {
    FurnitureLayout layout = FurnitureLayout::Load(FurnitureLayout::File(room.furnitureFile));
    for (const FurniturePiece& piece : layout.pieces) {
        PlacePiece(scene, piece);
        if (!piece.tapSound.empty()) prefabs::AddSceneClips(scene, {piece.tapSound});
        for (const std::string& clip : piece.clips)
            prefabs::AddSceneClips(scene, {clip});
    }
    // Runs after the loop because it looks each piece up in the scene by name and skips those it
    // doesn't find.
    MakeRoomObjects(scene, room, layout);
}

}  // namespace scenes::room
