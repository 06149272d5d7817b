// Reading and checking a room's pet data: every state and breed must be one the game knows, every need the sequences
// name must be tuned, and the care a species cannot do without must be there.
#include "scenes/prefabs/pet_prefab.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "pets/pet_behaviour.hpp"

#include <fmt/format.h>

#include <set>

namespace engine::io {
// Turns a room's JSON text into `RoomPetsData` and refuses values the pet prefab could not use.
// The `JsonRecord` specialisations tie keys to members; `Parse` decodes the text through them and
// then runs `Check`, which throws at the first broken rule with the path of the field. `Load` adds
// the file reading and turns a failure into a report and an empty result. The prefab code relies
// on these checks: it dereferences the looked-up states, breeds and rotations and indexes the
// number lists without testing them again.
template <>
struct JsonRecord<scenes::prefabs::PetNeedSpec> {
    static auto fields() {
        using P = scenes::prefabs::PetNeedSpec;
        return Fields(Field("state", &P::state), Field("tag", &P::tag), Field("value", &P::value),
                      Field("refillTime", &P::refillTime), Field("canRefuse", &P::canRefuse),
                      Field("isStaticNeed", &P::isStaticNeed), Field("gift", &P::gift));
    }
};
// Serves both the usual and the tutorial sequence, which hold the same kind of entry.
template <>
struct JsonRecord<scenes::prefabs::PetSequenceSpec> {
    static auto fields() {
        using P = scenes::prefabs::PetSequenceSpec;
        return Fields(Field("need", &P::need), Field("decreaseDuration", &P::decreaseDuration));
    }
};
template <>
struct JsonRecord<scenes::prefabs::PetActionSpec> {
    static auto fields() {
        using P = scenes::prefabs::PetActionSpec;
        return Fields(Field("state", &P::state), Field("target", &P::target), Field("position", &P::position),
                      Field("rotation", &P::rotation), Field("useControllerPosition", &P::useControllerPosition));
    }
};
template <>
struct JsonRecord<scenes::prefabs::PetPlacementSpec> {
    static auto fields() {
        using P = scenes::prefabs::PetPlacementSpec;
        return Fields(Field("name", &P::name), Field("breed", &P::breed), Field("position", &P::position),
                      Field("cradle", &P::cradle));
    }
};
// The outer record: its lists are read through the four specialisations above, which must be
// declared before `FromJson` is used on this type. A new member of the struct needs a line here to
// be read from the file.
template <>
struct JsonRecord<scenes::prefabs::RoomPetsData> {
    static auto fields() {
        using P = scenes::prefabs::RoomPetsData;
        return Fields(Field("needs", &P::needs), Field("needsSequence", &P::needsSequence),
                      Field("tutorialNeedsSequence", &P::tutorialNeedsSequence), Field("actions", &P::actions),
                      Field("wanderingSpeed", &P::wanderingSpeed), Field("walkingSpeed", &P::walkingSpeed),
                      Field("runningSpeed", &P::runningSpeed), Field("minDistanceToRun", &P::minDistanceToRun),
                      Field("agingSpeed", &P::agingSpeed), Field("xClampsWalk", &P::xClampsWalk),
                      Field("zClampsWalk", &P::zClampsWalk), Field("zClampsSpawn", &P::zClampsSpawn),
                      Field("arcadePosition", &P::arcadePosition), Field("arcadeCameraX", &P::arcadeCameraX),
                      Field("heartEmission", &P::heartEmission), Field("pets", &P::pets));
    }
};
}  // namespace engine::io

namespace scenes::prefabs {
namespace {

using Pet::State;

// The care every pet of a species must be able to get.
constexpr State kCareNeeds[] = {State::Eating, State::Drinking, State::Wc, State::Bathing, State::Sleeping};

// Both texts are built before the call, even when the rule holds, so a message must not
// dereference a value that the same call is testing.
void Require(bool holds, const std::string& field, const std::string& rule) {
    if (!holds) throw engine::io::JsonError(fmt::format("{}: {}", field, rule));
}

// The dereference at the end is sound because `Require` has already thrown for an unknown name.
State RequireState(const std::string& name, const std::string& field) {
    std::optional<State> state = Pet::StateByName(name);
    Require(state.has_value(), field, fmt::format("\"{}\" is not a pet state", name));
    return *state;
}

void RequirePair(const std::vector<float>& range, const std::string& field) {
    // The size is tested first, so a short list is never indexed. Equal ends pass: [2, 2] is a
    // range of one point, while [3, 1] is refused.
    Require(range.size() == 2 && range[0] <= range[1], field, "must be [low, high]");
}

// `needs` must already hold every tuned need. A state may come up several times in a sequence, and
// an empty sequence passes; a fault is reported with its place, such as "needsSequence[2].need".
void CheckSequence(const std::vector<PetSequenceSpec>& sequence, const std::set<State>& needs,
                   const std::string& name) {
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        std::string at = fmt::format("{}[{}]", name, i);
        State state = RequireState(sequence[i].need, at + ".need");
        Require(needs.contains(state), at + ".need", "names no need of the pets");
        Require(sequence[i].decreaseDuration > 0, at + ".decreaseDuration", "must be above 0 seconds");
    }
}

// The order matters: the needs are gathered first, since the care list, the sequences and the
// actions are all compared with them.
void Check(const RoomPetsData& data, Pet::Species species) {
    std::set<State> needs;
    for (std::size_t i = 0; i < data.needs.size(); ++i) {
        const PetNeedSpec& need = data.needs[i];
        std::string at = fmt::format("needs[{}]", i);
        State state = RequireState(need.state, at + ".state");
        // The insert does two jobs: it collects the state for the later checks, and its `second`
        // is false when the state was there already.
        Require(needs.insert(state).second, at + ".state", "must be unique");
        Require(need.value >= 0 && need.value <= 1, at + ".value", "must be within 0..1");
        Require(need.refillTime >= 0, at + ".refillTime", "must not be negative");
        // Only a static need may leave its picture out.
        Require(!need.tag.empty() || need.isStaticNeed, at + ".tag", "a need the pet asks for needs a bubble picture");
        // An exact comparison, so even a nearly equal time is refused: the file has to repeat the
        // constant that the pet's code defines.
        if (state == State::Sleeping)
            Require(need.refillTime == Pet::PetBehaviour::FULL_SLEEP_REFILL_TIME, at + ".refillTime",
                    fmt::format("sleep refills in {} s", Pet::PetBehaviour::FULL_SLEEP_REFILL_TIME));
    }
    for (State care : kCareNeeds)
        Require(needs.contains(care), "needs", fmt::format("a pet needs {}", Pet::StateName(care)));
    Require(!data.needsSequence.empty(), "needsSequence", "must not be empty");
    CheckSequence(data.needsSequence, needs, "needsSequence");
    // May be empty, unlike the main sequence, which is why no such rule stands before it.
    CheckSequence(data.tutorialNeedsSequence, needs, "tutorialNeedsSequence");
    std::set<State> acted;
    for (std::size_t i = 0; i < data.actions.size(); ++i) {
        const PetActionSpec& action = data.actions[i];
        std::string at = fmt::format("actions[{}]", i);
        State state = RequireState(action.state, at + ".state");
        Require(acted.insert(state).second, at + ".state", "must be unique");
        Require(action.position.size() == 3, at + ".position", "must be [x, y, z]");
        Require(Pet::RotationByName(action.rotation).has_value(), at + ".rotation", "must be Left, Right or None");
        // Reads as "if the controller's position is wanted, a target must be named". Whether the
        // room has an object of that name is not checked here; the scene is searched for it when
        // the pet is wired.
        Require(!action.useControllerPosition || !action.target.empty(), at + ".useControllerPosition",
                "needs a target object");
    }
    // One way only: each need must have an action, but an action may belong to a state that is no
    // need.
    for (State need : needs)
        Require(acted.contains(need), "actions", fmt::format("the need {} has no action", Pet::StateName(need)));
    Require(data.wanderingSpeed > 0 && data.walkingSpeed > 0 && data.runningSpeed > 0, "walkingSpeed",
            "speeds must be above 0");
    Require(data.agingSpeed >= 0, "agingSpeed", "must not be negative");
    RequirePair(data.xClampsWalk, "xClampsWalk");
    RequirePair(data.zClampsWalk, "zClampsWalk");
    RequirePair(data.zClampsSpawn, "zClampsSpawn");
    // `WirePet` reads elements 0 to 2 of this list and the next by index, so the sizes must be
    // exact.
    Require(data.arcadePosition.size() == 3, "arcadePosition", "must be [x, y, z]");
    Require(data.heartEmission.size() == 3, "heartEmission", "must be [start, petting, end]");
    std::set<std::string> names;
    std::set<Pet::Breed> breeds;
    // An empty list of pets passes; the rules below hold for each pet that is listed.
    for (std::size_t i = 0; i < data.pets.size(); ++i) {
        const PetPlacementSpec& pet = data.pets[i];
        std::string at = fmt::format("pets[{}]", i);
        // An empty name stops at the first test and never enters the set.
        Require(!pet.name.empty() && names.insert(pet.name).second, at + ".name", "must be given and unique");
        std::optional<Pet::Breed> breed = Pet::BreedByName(pet.breed);
        Require(breed.has_value(), at + ".breed", fmt::format("\"{}\" is not a breed", pet.breed));
        // `breed` may be dereferenced from here on, as the line before has thrown if it is empty.
        Require(Pet::SpeciesOf(*breed) == species, at + ".breed", "is of another species than the room's");
        Require(breeds.insert(*breed).second, at + ".breed", "one pet per breed");
        Require(pet.position.size() == 3, at + ".position", "must be [x, y, z]");
    }
}

}  // namespace

// Decoding starts from the struct's default values, and the check sees the finished record, so a
// caller gets data that passed every rule or an exception.
RoomPetsData RoomPetsData::Parse(const std::string& text, Pet::Species species) {
    RoomPetsData data;
    engine::io::FromJson(text, data);
    Check(data, species);
    return data;
}

// All or nothing: one bad field in one entry costs the room all its pets, but the exception goes
// no further than the report.
RoomPetsData RoomPetsData::Load(const std::filesystem::path& file, Pet::Species species) {
    try {
        return Parse(engine::io::ReadFile(file), species);
    } catch (const std::exception& error) {
        engine::ReportCallbackError({}, fmt::format("pet data {}: {}", file.string(), error.what()));
        // A default record: its lists of needs, actions and pets are empty, while the speeds and
        // ranges keep the struct's defaults. It has not been through `Check`, which would refuse
        // it for its missing needs.
        return {};
    }
}

std::filesystem::path RoomPetsData::DefaultFile() {
    return engine::io::AssetsFolder() / "data" / FILE_NAME;
}

}  // namespace scenes::prefabs
