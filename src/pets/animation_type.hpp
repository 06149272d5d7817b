// One group of a pet's animation names: named fields that pet code reads directly, and an ordered list from which it
// draws a random or an indexed name. A group refills its names from the pet it belongs to whenever the pet's stage
// changes, and remembers every name it asked for, so that the rigs can be checked against the whole catalogue.
#pragma once

#include "pets/breed.hpp"
#include "pets/stage.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Pet {

// What a group reads of its pet: who it is, how old, and which animations its skeleton holds.
class AnimatedPet {
public:
    virtual Breed GetBreed() const = 0;
    virtual Stage GetStage() const = 0;
    // The given names, in order, that the pet's skeleton has.
    virtual std::vector<std::string> FilterAvailableAnimations(const std::vector<std::string>& names) const = 0;

protected:
    ~AnimatedPet() = default;
};

}  // namespace Pet

class AnimationType {
public:
    virtual ~AnimationType() = default;

    std::vector<std::string> animations;

    // Refills the group's fields and list for the pet's present stage and breed.
    void UpdateNames(const Pet::AnimatedPet& _pet);

    // The list becomes the given names, in order.
    void AddToList(std::vector<std::string> _animations);
    // The list becomes those of the given names that the pet's skeleton has, in order.
    void AddToListFiltered(const Pet::AnimatedPet& _pet, const std::vector<std::string>& _animations);

    // A random name of the list: over the whole list for the zero range, else with an index drawn from the range's
    // whole-number bounds, the upper one excluded. An empty list, or a range that leaves it, is logged and gives an
    // empty name, which plays nothing.
    std::string GetRandom(glm::vec2 _range = glm::vec2(0.0f)) const;
    // The name at the index from 0; outside the list it is logged and empty.
    std::string GetByIndex(int _index) const;
    int GetRandomIndex() const;
    int GetListCount() const { return int(animations.size()); }

    // Every name the group set at its last refill, its sub-groups' included, in the order they were set.
    const std::vector<std::string>& Named() const { return named_; }

protected:
    // Fills the group's fields (through Name) and its list.
    virtual void Fill(const Pet::AnimatedPet& _pet) = 0;

    // Sets a name field and remembers the name.
    void Name(std::string& _field, std::string _name);
    // Sets fields numbered from `_first` on: the stem followed by each number.
    void NameNumbered(std::initializer_list<std::string*> _fields, std::string_view _stem, int _first = 1);
    // Refreshes a sub-group and takes its names in.
    void Include(AnimationType& _group, const Pet::AnimatedPet& _pet);

private:
    std::vector<std::string> named_;
};
