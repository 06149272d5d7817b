#include "pets/pet_data.hpp"

#include "framework/persistence/data_manager.hpp"
#include "shell/game/data_handler.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Of the growth the pet missed while away, this share is made up at load, and at most this much of the blend.
constexpr float kAwayGrowthShare = 0.05f;
constexpr float kAwayGrowthLimit = 0.1f;
// An old record's stage count: each stage is half the way to grown.
constexpr float kLegacyStageBlend = 0.5f;

// A value that cannot be written as a number is kept as 0 rather than lost to the file.
float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

float Away(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? float(seconds) : 0.0f;
}
}  // namespace

SavedSleep::SavedSleep(float _sleepTime, double _secondsAway)
    : saved_(Finite(_sleepTime)), remaining_(saved_ - Away(_secondsAway)) {}

float SavedSleep::NeedLevel(float _refillTime) const {
    if (!(_refillTime > 0)) return 1.0f;
    return std::clamp(1.0f - Remaining() / _refillTime, 0.0f, 1.0f);
}

PetData::PetData(const PetSnapshot& _pet)
    : hatchTime(Finite(_pet.curHatchTime)),
      sleepTime(std::max(0.0f, Finite(_pet.curSleepTime))),
      currentNeedIndex(std::max(0, _pet.currentNeedIndex - 1)),
      attachments(_pet.originAttachments),
      ageAlpha(Finite(_pet.ageAlpha)),
      totalHatchTime(Finite(_pet.hatchTime)) {
    needs.reserve(_pet.needs.size());
    for (const PetNeedData& need : _pet.needs)
        needs.emplace_back(need.typeIndex, Finite(need.value));
    // A sleeper taken out of bed for a while keeps its slot, so that the sleep survives a save meanwhile.
    bool holdsBed = _pet.isInBed || sleepTime > 0;
    bedPositionIndex = holdsBed ? _pet.bedPositionIndex : -1;
}

std::string PetData::Key(Pet::Breed _breed) {
    return DataHandler::PetKey(Pet::BreedName(_breed));
}

bool PetData::Save(Pet::Breed _breed) const {
    return DataManager::SaveData(Key(_breed), *this);
}

std::optional<PetData> PetData::Load(Pet::Breed _breed) {
    std::string name(Pet::BreedName(_breed));
    switch (Pet::SpeciesOf(_breed)) {
        case Pet::Species::horse:
            return DataHandler::LoadHorseData<PetData>(name);
        case Pet::Species::bear:
            return DataHandler::LoadBearData<PetData>(name);
        case Pet::Species::cat:
            break;
    }
    return DataHandler::LoadCatData<PetData>(name);
}

float PetData::RestoredAgeAlpha(float _agingSpeed, double _secondsAway) const {
    float blend = ageAlpha + std::clamp(_agingSpeed * Away(_secondsAway) * kAwayGrowthShare, 0.0f, kAwayGrowthLimit);
    if (ageAlpha <= 0 && age > 0) blend = std::min(float(age) * kLegacyStageBlend, 1.0f);
    return std::clamp(Finite(blend), 0.0f, 1.0f);
}

float PetData::RestoredHatchTime(double _secondsAway) const {
    return hatchTime - Away(_secondsAway);
}

int PetData::RestoredNeedIndex(std::size_t _sequenceLength) const {
    if (currentNeedIndex < 0 || std::size_t(currentNeedIndex) >= _sequenceLength) return 0;
    return currentNeedIndex;
}
