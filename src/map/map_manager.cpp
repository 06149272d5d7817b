/*
 * Sets up the map scene, sorts its pets, counts visits and passes build changes on to the houses
 * and the content waiting for them. Awake collects the single-room content; Start reads the
 * tutorial state, sorts the pets and may count the visit. The saved stats must be loaded before
 * Start, because reading them throws otherwise. The pets are sorted once, by Start or by an
 * earlier call to one of the list getters.
 */
#include "map/map_manager.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/hidden_content.hpp"
#include "map/map_walkable.hpp"
#include "map/room_handler.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kEventCategory = "Enter Times";
constexpr const char* kEventSubCategory = "Map";
constexpr const char* kTutorialEventStat = "finished_tutorial_event_sent";

void SendEnterEvent(const std::string& _name) {
    GoogleEventsManager::SendCustomEvent(kEventCategory, kEventSubCategory, _name,
                                         GoogleEventsManager::PlayTimeSeconds());
}

void SetShown(const engine::Ref<engine::Object>& _object, bool _shown) {
    if (_object) _object->SetActive(_shown);
}
}  // namespace

IMapPet* MapManager::PetOf(const engine::Ref<engine::Component>& _pet) {
    // Null both for a component that is gone and for one that is not a map pet, so callers need a
    // single test.
    return dynamic_cast<IMapPet*>(_pet.get());
}

IMapWalkable* MapManager::WalkerOf(const engine::Ref<engine::Component>& _walker) {
    return dynamic_cast<IMapWalkable*>(_walker.get());
}

void MapManager::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    for (HiddenContentByRoom* content : engine::Engine::Current().FindAll<HiddenContentByRoom>(false))
        lockedContentControllers.emplace_back(content);
    SetShown(catsRoomHintHand, false);
    SetShown(catsRoomParticles, false);
}

void MapManager::Start() {
    cam = engine::Ref<engine::Camera>(engine::Camera::main());
    // One recorded entry into the cats room is enough. The answer is taken here once, and
    // OnPlayButtonPressed relies on it.
    finishedMapTutorial = SavedStats::GetStat(CATS_ROOM_ENTER_TIMES_STAT, 0) > 0;
    InitializePets();
    ScenesManagement* scenes = ScenesManagement::instance();
    // Coming from scene selection does not count as a visit; the setup above is needed either way.
    if (scenes && scenes->WasLastScene({Scenes::SceneSelection})) return;
    CountVisit();
}

void MapManager::CountVisit() {
    // An absent tutorial stat reads as 0, which counts as not finished.
    if (SavedStats::GetStat(kTutorialEventStat, 0) != 1 && SavedStats::GetStat(CATS_ROOM_ENTER_TIMES_STAT, 0) != 0)
        SendEnterEvent("entered_before_tutorial_finish");
    // The count before this visit. With a report every 5 visits, a stored 4 sends
    // "entered_5_times" and a stored 9 sends "entered_10_times".
    int visits = SavedStats::GetStat(MAP_ENTER_TIMES_STAT, 0);
    if (visits == 0)
        SendEnterEvent("first_enter_time");
    else if ((visits + 1) % REPORT_EVERY_VISITS == 0)
        SendEnterEvent(fmt::format("entered_{}_times", visits + 1));
    SavedStats::SetStat(MAP_ENTER_TIMES_STAT, visits + 1);
}

void MapManager::InitializePets() {
    // Without this, a getter called before Start would make Start add the same pets a second time.
    if (petsInitialized) return;
    for (const engine::Ref<engine::Component>& pet : pets) {
        IMapPet* figure = PetOf(pet);
        if (!figure) continue;
        // A figure in neither stage joins neither list, so GetUnlockedPetsCount leaves it out.
        if (figure->IsHatchedStage()) {
            if (engine::Transform* parent = pet->transform().parent()) parent->object().SetActive(true);
            hatchedPets.push_back(pet);
        } else if (figure->IsCradleStage()) {
            cradlePets.push_back(pet);
        }
    }
    petsInitialized = true;
}

const std::vector<engine::Ref<engine::Component>>& MapManager::GetHatchedPets() {
    InitializePets();
    return hatchedPets;
}

const std::vector<engine::Ref<engine::Component>>& MapManager::GetCradlePets() {
    InitializePets();
    return cradlePets;
}

// Does not sort the pets itself, so the count is 0 until InitializePets has run.
int MapManager::GetUnlockedPetsCount() const {
    return static_cast<int>(hatchedPets.size() + cradlePets.size());
}

void MapManager::AssignPet(IMapWalkable& _walker) {
    auto* holder = dynamic_cast<engine::Component*>(&_walker);
    // The lists hold components, so a walker that is not one is ignored.
    if (!holder) return;
    activeWalkableList.emplace_back(holder);
    // Every map pet counts, whenever it registers: a pet's own start may ask for the list before the others exist.
    if (dynamic_cast<IMapPet*>(&_walker)) activePetsLists.emplace_back(holder);
}

void MapManager::OnPlayButtonPressed() {
    if (finishedMapTutorial) return;
    SetShown(catsRoomHintHand, true);
    SetShown(catsRoomParticles, true);
}

void MapManager::ReduceBuildTimesBy(double _seconds) {
    for (const engine::Ref<RoomHandler>& room : rooms)
        if (room) room->ReduceBuildTime(static_cast<float>(_seconds));
}

void MapManager::ShowUnlockedContent() {
    for (const engine::Ref<HiddenContentByRoom>& content : lockedContentControllers)
        if (content) content->UnlockIfAvailable();
}

// Acts on the first house listed for the room and does nothing when there is none.
void MapManager::BuildRoom(RoomsEnum _room) {
    for (const engine::Ref<RoomHandler>& room : rooms) {
        if (!room || room->room != _room) continue;
        room->DebugBuildRoom();
        // This reaches every listed house, so other builds are shortened too, by 100000 seconds or
        // nearly 28 hours.
        ReduceBuildTimesBy(100000);
        return;
    }
}
