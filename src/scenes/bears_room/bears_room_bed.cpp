// The bears' bed: six places along one broad quilt, where the bears lie facing the same way, each with its head on
// the next one's back, and the walkable top of the quilt that only a bear on its way to sleep may step onto. Awake
// bears walk the floor as every pet does and go round the bed's front; a sleepy bear walks up onto the quilt to its
// own place.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/bed_controller.hpp"
#include "scenes/bears_room/bears_room_prefabs.hpp"
#include "scenes/room/room_prefabs.hpp"

#include <algorithm>
#include <limits>

namespace scenes::bears_room {
namespace {
// The quilt's top, which only the sleepers' surface walks on, lies on this layer; the floor everyone walks lies on
// the default one.
constexpr int kQuiltLayer = 16;
constexpr int kFloorLayer = 0;
// A sleepy bear steps up this high in one go; an awake one, on the floor's own agent, does not.
constexpr float kSleeperStep = 0.8f;
// The quilt's top reaches this far beyond the outermost places, and this deep before and behind them: the agents'
// radius is taken off its edges where they meet the wall, and a bear lies with room to spare.
constexpr float kQuiltMarginX = 0.6f;
constexpr float kQuiltHalfDepth = 0.8f;
// The quilt is solid down into the floor, so that no floor under it is left to walk.
constexpr float kQuiltBelowFloor = 0.1f;
// The quilt's top is an area of its own, so that it is walked at its own height; the floor round it is another, a
// step that a bear walks up as a ramp, so that the floor beyond keeps its own height.
constexpr int kQuiltArea = 2;
constexpr int kStepArea = 3;
constexpr float kStepWidth = 1.0f;
// Each place draws over the next one to its right, so that every sleeper's head lies on its neighbour's back.
constexpr int kRightmostOrder = 1;

// The sleepers' agent type, made once a run: the floor's own with a higher step.
int SleeperAgentType() {
    static int id = -1;
    if (id >= 0 && engine::NavMesh::GetSettingsByID(id).agentTypeID == id) return id;
    engine::NavMeshBuildSettings settings = engine::NavMesh::GetSettingsByID(0);
    settings.agentTypeID = -1;
    settings.agentClimb = kSleeperStep;
    id = engine::NavMesh::CreateSettings(settings).agentTypeID;
    return id;
}

void LayTheSlots(engine::Object& holder, BedController& bed) {
    if (auto* skeleton = holder.GetComponent<engine::SkeletonAnimation>()) skeleton->skeleton().UpdateWorldTransform();
    const int count = int(bed.bedSlots.size());
    for (int i = 0; i < count; ++i) {
        if (engine::Object* slot = bed.bedSlots[i].slot.get())
            if (auto* follower = slot->GetComponent<engine::BoneFollower>()) follower->Follow();
        bed.bedSlots[i].sortOrder = kRightmostOrder + (count - 1 - i);
        bed.bedRotations[i] = Pet::Rotation::Right;
    }
}

void PlaceQuiltTop(engine::Scene& scene, const BedController& bed) {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < int(bed.bedSlots.size()); ++i) {
        low = glm::min(low, bed.GetBedPosition(i));
        high = glm::max(high, bed.GetBedPosition(i));
    }
    const float top = high.y;
    engine::Object& quilt = scene.Create("BedQuiltTop");
    quilt.SetLayer(kQuiltLayer);
    quilt.transform().SetPosition({(low.x + high.x) / 2, (top - kQuiltBelowFloor) / 2, (low.z + high.z) / 2});
    auto& source = quilt.AddComponent<engine::NavMeshSource>();
    source.shape = engine::NavMeshSource::Shape::Box;
    source.area = kQuiltArea;
    source.size = {high.x - low.x + 2 * kQuiltMarginX, top + kQuiltBelowFloor, 2 * kQuiltHalfDepth};

    engine::Object& step = scene.Create("BedQuiltStep");
    step.SetLayer(kQuiltLayer);
    step.transform().SetPosition(
        {(low.x + high.x) / 2, room::kWalkableFloorTop, (low.z + high.z) / 2 - kStepWidth / 2});
    auto& ramp = step.AddComponent<engine::NavMeshSource>();
    ramp.shape = engine::NavMeshSource::Shape::Plane;
    ramp.area = kStepArea;
    ramp.size = {source.size.x + 2 * kStepWidth, 0.0f, source.size.z + kStepWidth};
}
}  // namespace

void PlaceBed(engine::Scene& scene) {
    engine::Object* holder = scene.Find("Bed", true);
    auto* bed = holder ? holder->GetComponent<BedController>() : nullptr;
    engine::Object* navigation = scene.Find("NavMeshController", true);
    auto* controller = navigation ? navigation->GetComponent<NavMeshController>() : nullptr;
    if (!bed || bed->bedSlots.empty() || !controller) return;
    // The places follow the bed's bones: stand the skeleton in its pose before reading where they are.
    LayTheSlots(*holder, *bed);
    PlaceQuiltTop(scene, *bed);
    if (controller->defaultSurface) controller->defaultSurface->layerMask &= ~(1u << kQuiltLayer);
    engine::Object& sleepers = scene.Create("SleepersNavMesh");
    auto& surface = sleepers.AddComponent<engine::NavMeshSurface>();
    surface.agentTypeID = SleeperAgentType();
    surface.layerMask = (1u << kFloorLayer) | (1u << kQuiltLayer);
    controller->customSurface = surface;
}

}  // namespace scenes::bears_room
