// The saved record of one room pet, one file per breed ("tigerCat_Data"): its need levels, the time left in its egg
// and in its sleep, its place in its needs sequence, the bed slot it holds, how grown it is and the clothes it wears.
// The pet hands its state over as a snapshot; on load it asks the record what the time away made of it.
#pragma once

#include "engine/io/json.hpp"
#include "pets/breed.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The saved level of one need, named by the pet state that serves it.
struct PetNeedData {
    int typeIndex = 0;
    float value = 0;

    PetNeedData() = default;
    PetNeedData(int _typeIndex, float _value) : typeIndex(_typeIndex), value(_value) {}

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("typeIndex", &PetNeedData::typeIndex), Field("value", &PetNeedData::value));
    }
};

// What a room pet hands to its record, as the pet holds it.
struct PetSnapshot {
    // State and level of each need, in the pet's own order.
    std::vector<PetNeedData> needs;
    // Seconds left in the egg; below 0 once it may hatch.
    float curHatchTime = 0;
    // Seconds of sleep left; 0 or below when the pet is not asleep.
    float curSleepTime = 0;
    // The needs-sequence counter, one past the need that is due.
    int currentNeedIndex = 0;
    // The bed slot the pet holds, -1 for none, and whether it lies in it now (the wardrobe and the party take a
    // sleeper out of bed for a while).
    int bedPositionIndex = -1;
    bool isInBed = false;
    // The worn clothes.
    std::vector<std::string> originAttachments;
    // How grown, without the developer's age override.
    float ageAlpha = 0;
    // The whole egg time.
    float hatchTime = 0;
};

// A sleep carried over from the record. It lasts exactly what was left at the save less the time away, whatever
// refill time the sleep need has when the pet lies down again.
class SavedSleep {
public:
    SavedSleep(float _sleepTime, double _secondsAway);

    // The pet goes back to bed for what is left.
    bool Continues() const { return remaining_ > 0; }
    // The pet was asleep and its sleep ran out while the room was closed.
    bool EndedWhileAway() const { return saved_ > 0 && remaining_ <= 0; }
    // Seconds left, never below 0.
    float Remaining() const { return remaining_ > 0 ? remaining_ : 0.0f; }
    // The sleep need's level that leaves Remaining() seconds to a full need at this refill time, within 0..1.
    float NeedLevel(float _refillTime) const;

private:
    float saved_ = 0;
    float remaining_ = 0;
};

class PetData {
public:
    std::vector<PetNeedData> needs;
    float hatchTime = 0;
    float sleepTime = 0;
    // Kept for the file's layout; never written but as 0, never read.
    float timeSinceLastCloseUp = 0;
    int currentNeedIndex = 0;
    int bedPositionIndex = -1;
    // The stage count of old records, read only to convert them.
    int age = 0;
    std::vector<std::string> attachments;
    float ageAlpha = 0;
    float totalHatchTime = 0;

    PetData() = default;
    explicit PetData(const PetSnapshot& _pet);

    const std::vector<PetNeedData>& GetNeeds() const { return needs; }
    float GetHatchTime() const { return hatchTime; }
    float GetSleepTime() const { return sleepTime; }
    float GetCloseUpTimer() const { return timeSinceLastCloseUp; }
    int GetCurrentNeedIndex() const { return currentNeedIndex; }
    int GetBedPositionIndex() const { return bedPositionIndex; }
    int GetAge() const { return age; }
    float GetAgeAlpha() const { return ageAlpha; }
    const std::vector<std::string>& GetAttachments() const { return attachments; }
    float GetTotalHatchTime() const { return totalHatchTime; }

    // The record's key: the breed's name and "_Data".
    static std::string Key(Pet::Breed _breed);
    // False, after an error line, when the file could not be written.
    bool Save(Pet::Breed _breed) const;
    // Nothing for a pet that was never saved.
    static std::optional<PetData> Load(Pet::Breed _breed);

    // What the seconds since the room's last save make of the record; time that runs backwards counts as none.
    // The age blend grows by a twentieth of what the pet would have grown meanwhile, by 0.1 at most; an old record
    // without a blend converts its stage count instead.
    float RestoredAgeAlpha(float _agingSpeed, double _secondsAway) const;
    // Seconds left in the egg; below 0 when it ran out.
    float RestoredHatchTime(double _secondsAway) const;
    SavedSleep RestoredSleep(double _secondsAway) const { return SavedSleep(sleepTime, _secondsAway); }
    // The saved place in a needs sequence of that length; a place outside it starts the sequence again.
    int RestoredNeedIndex(std::size_t _sequenceLength) const;

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("needs", &PetData::needs), Field("hatchTime", &PetData::hatchTime),
                                  Field("sleepTime", &PetData::sleepTime),
                                  Field("timeSinceLastCloseUp", &PetData::timeSinceLastCloseUp),
                                  Field("currentNeedIndex", &PetData::currentNeedIndex),
                                  Field("bedPositionIndex", &PetData::bedPositionIndex), Field("age", &PetData::age),
                                  Field("attachments", &PetData::attachments), Field("ageAlpha", &PetData::ageAlpha),
                                  Field("totalHatchTime", &PetData::totalHatchTime));
    }
};
