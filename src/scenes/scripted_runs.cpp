#include "scenes/scripted_runs.hpp"

#include "ads/privacy/parental_gate.hpp"
#include "economy/player_controller.hpp"
#include "economy/purchases/pet_purchasable.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_data.hpp"
#include "pets/pet_need.hpp"
#include "pets/pet_run_checks.hpp"
#include "pets/pet_state.hpp"
#include "rooms/highlight_controller.hpp"
#include "rooms/pickup_object.hpp"
#include "rooms/room_object.hpp"
#include "scenes/map/map_scripted_values.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_bot.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/scenes.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/startup/loader.hpp"
#include "shell/startup/start_screen_controller.hpp"

#include <algorithm>
#include <functional>

namespace scenes {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// Long enough for the intro to reach its loop, a wipe and the start screen's fades.
constexpr double kIntroLimit = 30.0;
constexpr double kChangeLimit = 5.0;

bool PlayUntil(engine::Engine& engine, double limit, const std::function<bool()>& done) {
    for (double played = 0; !done(); played += kFrame) {
        if (played >= limit) return false;
        engine.Frame(kFrame);
    }
    return true;
}

bool InIntro(engine::Engine& engine) {
    return engine.activeScene().name() == SceneName(Scenes::Norvale_Intro);
}

// "PET ITEM": 1 when the room pet of that name keeps the item among its worn clothes and shows its picture, else 0;
// none when no such pet is in the scene.
// 1 when the pet's record lists the item and its figure shows the item's picture.
double Shows(const std::vector<std::string>& _worn, AnimationsController* _figure, const std::string& _item) {
    if (std::find(_worn.begin(), _worn.end(), _item) == _worn.end()) return 0.0;
    engine::SkeletonAnimation* skeleton = _figure ? _figure->GetSkeletonAnimation() : nullptr;
    if (!skeleton || !skeleton->valid()) return 0.0;
    for (engine::Slot& slot : skeleton->skeleton().slots())
        if (slot.attachment() && slot.attachment()->spriteName == "clothes-" + _item) return 1.0;
    return 0.0;
}

// A room pet by its name, or a map pet by its figure's ("MapPet_tigerCat").
std::optional<double> PetWears(std::string_view _key) {
    const std::size_t space = _key.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string pet(_key.substr(0, space));
    const std::string item(_key.substr(space + 1));
    for (Pet::PetBehaviour* found : engine::Engine::Current().FindAll<Pet::PetBehaviour>(true))
        if (found->object().name() == pet)
            return Shows(found->GetOriginAttachments(), found->petAnimationsController.get(), item);
    for (MapPetBehaviour* found : engine::Engine::Current().FindAll<MapPetBehaviour>(true))
        if (found->object().name() == pet)
            return Shows(found->GetOriginAttachments(), found->petAnimationsController.get(), item);
    return std::nullopt;
}

// Whether the object is the one named, by its name or the end of its path, as scripts name targets.
bool Named(const engine::Object& _object, std::string_view _name) {
    const std::string path = _object.path();
    return path == _name ||
           (path.size() > _name.size() && path.ends_with(_name) && path[path.size() - _name.size() - 1] == '/');
}

// 1 while the room object of that name (or the piece of furniture that holds it) shows its good outline to a carried
// pet or item, -1 while it shows the bad one, 0 while it shows none; none when no highlightable object has that name.
std::optional<double> Glows(std::string_view _name) {
    for (HighlightController* highlight : engine::Engine::Current().FindAll<HighlightController>()) {
        if (!highlight->roomObject) continue;
        engine::Object& holder = highlight->roomObject->object();
        engine::Transform* piece = holder.transform().parent();
        if (!Named(holder, _name) && (!piece || !Named(piece->object(), _name))) continue;
        if (!highlight->outlinesEnabled) return 0.0;
        return highlight->canPerform ? 1.0 : -1.0;
    }
    return std::nullopt;
}

// "NAME.FIELD" of a room pet: `age` (its age, 0 to 1), `hatch` and `sleep` (seconds of hatching and of sleep left),
// `need` (the index of its due need in its order of needs), `bed` (its bed slot, -1 for none), `state` (the number of
// what it does) or a need's state ("Eating", "Sleeping", ...) for that need's level.
std::optional<double> RoomPetValue(std::string_view _key) {
    const std::size_t dot = _key.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view name = _key.substr(0, dot);
    const std::string_view field = _key.substr(dot + 1);
    for (Pet::PetBehaviour* pet : engine::Engine::Current().FindAll<Pet::PetBehaviour>(true)) {
        if (pet->object().name() != name) continue;
        if (field == "age") return pet->ageAlpha;
        if (field == "hatch") return std::max(0.0f, pet->curHatchTime);
        if (field == "sleep") return pet->GetSleepTime();
        if (field == "need") return pet->currentNeedIndex;
        if (field == "bed") return pet->GetBedPositionIndex();
        if (field == "state") return int(pet->GetCurrentState());
        for (const Pet::PetNeed& need : pet->GetNeeds())
            if (Pet::StateName(need.state) == field) return need.value;
        return std::nullopt;
    }
    return std::nullopt;
}

// Every room pet that has a need of that state ("Sleeping", "Eating", ...) asks for it now, in place of the need it
// was running down; false when the state has no such name or no pet has that need.
bool MakeNeedDue(std::string_view _state) {
    std::optional<Pet::State> state = Pet::StateByName(_state);
    if (!state) return false;
    bool any = false;
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
        Pet::PetNeed* need = pet->GetNeed(*state);
        if (!need) continue;
        for (Pet::PetNeed& other : pet->GetNeeds())
            other.SetLock(true);
        pet->unlockedNeed = need;
        need->SetValue(0);
        need->SetLock(false);
        pet->timeSinceLastNeed = 0;
        any = true;
    }
    return any;
}

// Holds every need of every room pet full and still, so that nothing interrupts what a script sets up (a sleep, a
// yawn, a close-up); let go, the due need runs down again.
void HoldNeedsOff(bool _hold) {
    constexpr float kNeverDue = -1.0e6f;
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
        for (Pet::PetNeed& need : pet->GetNeeds()) {
            if (_hold) need.SetValue(1);
            need.SetLock(_hold || &need != pet->unlockedNeed);
        }
        pet->timeSinceLastNeed = _hold ? kNeverDue : 0.0f;
    }
}

// Changes the player's record as a saved game would hold it: the live one, and while no scene holds the wallet (the
// intro, before the first scene has loaded its records) the stored one too, which that scene then reads.
void ChangePlayer(const std::function<void(Player&)>& _change) {
    _change(PlayerController::player);
    if (PlayerController::instance()) return;
    Player stored = DataHandler::LoadPlayerData();
    _change(stored);
    DataManager::SaveData(DataHandler::PLAYER_KEY, stored);
}

// The answer button of the parental gate's sum that a grown-up would tap, by its path; none while no gate is shown.
std::optional<std::string> ParentsAnswer() {
    ParentalGate* gate = ParentalGate::instance();
    if (!gate || !gate->childrenObj || !gate->childrenObj->activeInHierarchy()) return std::nullopt;
    for (const engine::Ref<engine::Button>& button : gate->answersObj) {
        if (!button || !button->object().activeInHierarchy()) continue;
        const auto* label = button->object().GetComponentInChildren<engine::Text>();
        if (label && label->text == std::to_string(gate->result)) return button->object().path();
    }
    return std::nullopt;
}

}  // namespace

bool EnterScene(engine::Engine& engine, std::string_view scene) {
    // While the intro has not begun to load the launch's scene, it loads the entered one instead, as a launch that
    // reopens that scene would.
    if (InIntro(engine))
        for (Loader* loader : engine.FindAll<Loader>())
            if (!loader->asyncOperation && SceneByName(scene)) loader->sceneToLoad = std::string(scene);
    if (!PlayUntil(engine, kIntroLimit, [&] { return !InIntro(engine); })) return false;
    std::optional<Scenes> target = SceneByName(scene);
    if (!target) return false;
    if (engine.activeScene().name() != scene) {
        ScenesManagement* changer = ScenesManagement::instance();
        if (!changer) return false;
        // The wipe that opened the launch's scene finishes first: a change cancels every tween, and would leave it
        // closed.
        PlayUntil(engine, kChangeLimit, [changer] { return !changer->WipeMoving(); });
        changer->LoadScene(*target, false);
        if (!PlayUntil(engine, kChangeLimit, [&] { return engine.activeScene().name() == scene; })) return false;
    }
    // The scene's start screen comes up in its first frame.
    engine.Frame(kFrame);
    engine::Ref<StartScreenController> start(StartScreenController::instance());
    if (start && start->IsStartScreenActive()) {
        PlayUntil(engine, kChangeLimit, [start] { return !start || !start->fading; });
        start->UnpauseGame();
        PlayUntil(engine, kChangeLimit, [start] { return !start || !start->fading; });
    }
    // The wipe that opens over the scene has gone.
    if (ScenesManagement* changer = ScenesManagement::instance()) {
        engine::Ref<ScenesManagement> held(changer);
        PlayUntil(engine, kChangeLimit, [held] { return !held || !held->WipeMoving(); });
    }
    return true;
}

std::optional<double> GameValue(std::string_view kind, std::string_view key) {
    if (kind == "money") return PlayerController::player.GetMoney();
    if (kind == "stat" && SavedStats::stats) return SavedStats::GetStat(key, 0);
    if (kind == "held") return PickupObject::anyObjectIsClicked ? 1.0 : 0.0;
    if (kind == "pets" && key == "free") return Pet::CountPetsNotFree();
    if (kind == "wears") return PetWears(key);
    if (kind == "glows") return Glows(key);
    if (kind == "pets" && key == "grounded") return Pet::CountPetsNotGrounded();
    if (kind == "pets" && key == "abed") return Pet::CountPetsOnTheirBedPlaces();
    if (kind == "pets" && key == "occupied") return Pet::CountStatesLeftOccupied();
    if (kind == "pet") return RoomPetValue(key);
    return map::ScriptedValue(kind, key);
}

bool SetGameValue(std::string_view kind, std::string_view key, double value) {
    if (kind == "money") {
        ChangePlayer([value](Player& player) { player.money = static_cast<int>(value); });
        if (PlayerController* wallet = PlayerController::instance()) wallet->ShowMoney();
        return true;
    }
    if (kind == "stat" && SavedStats::stats) {
        SavedStats::SetStat(key, static_cast<int>(value));
        return true;
    }
    if (kind == "pets" && key == "owned" && value >= 1) {
        // As if the shop had sold each of the room's pets.
        for (PetPurchasable* offer : engine::Engine::Current().FindAll<PetPurchasable>(true)) {
            if (!offer->correspondingPet || offer->correspondingPet->activeSelf()) continue;
            PlayerController::player.AddPurchasedItem(offer->GetName());
            offer->OnSuccessfulPurchase(false);
        }
        return true;
    }
    if (kind == "pets" && key == "everywhere") {
        // As a player who owns all eighteen pets, hatched and grown to that age, would have them saved; the map reads
        // them when it next opens.
        for (Pet::Breed breed : Pet::AllBreeds()) {
            PetData record = PetData::Load(breed).value_or(PetData{});
            record.ageAlpha = static_cast<float>(value);
            record.sleepTime = 0;
            record.Save(breed);
            std::string name(Pet::BreedName(breed));
            SavedStats::SetStat(name + "_previously_hatched", 1);
            SavedStats::SetStat(name + "_adult_transition_confirmed",
                                value >= Pet::PetBehaviour::CHILD_TO_ADULT_AGE ? 1 : 0);
        }
        return true;
    }
    if (kind == "pets" && key == "need" && value >= 1) {
        Pet::PetBehaviour::TestAskNeed();
        return true;
    }
    if (kind == "built" && value >= 1) {
        // As if the room's house on the map had been bought and finished.
        std::optional<RoomsEnum> room = RoomByName(key);
        if (!room) return false;
        ChangePlayer([room](Player& player) {
            player.UnlockRoom(*room, 0.0f);
            player.SetRoomToBuilt(*room);
        });
        // Stored at once, as the map stores a finished house, and the HUD of the room on show offers it.
        DataHandler::SaveAllData();
        if (auto* buttons = engine::Engine::Current().FindFirst<ButtonsController>(true)) buttons->TryToEnableButtons();
        return true;
    }
    if (kind == "need" && value >= 1) return MakeNeedDue(key);
    if (kind == "needs" && key == "off") {
        HoldNeedsOff(value >= 1);
        return true;
    }
    if (kind == "pets" && key == "age") {
        Pet::SetRoomPetsAge(static_cast<float>(value));
        return true;
    }
    return map::SetScriptedValue(kind, key, value);
}

bool SetGameText(std::string_view key, std::string_view text) {
    if (!SavedStats::stringStats) return false;
    SavedStats::SetStringStat(key, text);
    return true;
}

std::optional<std::string> NextRoomTap(std::string_view player) {
    if (player == "parent") return ParentsAnswer();
    if (player != "petter") return std::nullopt;
    std::string pet = Pet::PetWaitingForPetting();
    if (pet.empty()) return std::nullopt;
    return pet;
}

std::optional<GameMove> NextGameMove(std::string_view game) {
    if (game != "bubble_shooter" && game != "bubble_shooter_miss") return std::nullopt;
    std::optional<bubble_shooter::BotThrow> next = bubble_shooter::NextThrow(game == "bubble_shooter_miss");
    if (!next) return std::nullopt;
    return GameMove{next->from, next->dragPixels};
}

}  // namespace scenes
