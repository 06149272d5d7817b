/*
 * Keeps two separate records for a group: the list that random and indexed draws read, and the
 * names set at the last refill. UpdateNames renews them by calling the group's Fill, which sets
 * names through Name, NameNumbered and Include.
 */
#include "pets/animation_type.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

#include <fmt/format.h>

namespace {
// Below this squared length a range counts as the zero vector: draw over the whole list.
constexpr float kZeroRange = 1e-10f;
}  // namespace

// Name only appends, so without the clear the names of an earlier stage would stay in the record.
void AnimationType::UpdateNames(const Pet::AnimatedPet& _pet) {
    named_.clear();
    Fill(_pet);
}

void AnimationType::AddToList(std::vector<std::string> _animations) {
    animations = std::move(_animations);
}

void AnimationType::AddToListFiltered(const Pet::AnimatedPet& _pet, const std::vector<std::string>& _animations) {
    animations = _pet.FilterAvailableAnimations(_animations);
}

// A range of (2, 5) draws index 2, 3 or 4; fractions are cut off first. The index is not checked
// here, because GetByIndex turns away one outside the list.
std::string AnimationType::GetRandom(glm::vec2 _range) const {
    int index = 0;
    if (glm::dot(_range, _range) < kZeroRange)
        index = engine::random::Range(0, GetListCount());
    else
        index = engine::random::Range(int(_range.x), int(_range.y));
    return GetByIndex(index);
}

std::string AnimationType::GetByIndex(int _index) const {
    if (_index >= 0 && _index < GetListCount()) return animations[std::size_t(_index)];
    std::string first = animations.empty() ? std::string("none") : animations.front();
    engine::log::Error("No animation at index {} of a list of {} (first: {}); nothing is played", _index,
                       GetListCount(), first);
    return {};
}

int AnimationType::GetRandomIndex() const {
    return engine::random::Range(0, GetListCount());
}

void AnimationType::Name(std::string& _field, std::string _name) {
    _field = std::move(_name);
    // Copies from the field, since _name has already been moved from.
    named_.push_back(_field);
}

// Fields are numbered in the order given: three fields from 1 get the stem with 1, 2 and 3.
void AnimationType::NameNumbered(std::initializer_list<std::string*> _fields, std::string_view _stem, int _first) {
    int number = _first;
    for (std::string* field : _fields)
        Name(*field, fmt::format("{}{}", _stem, number++));
}

// The sub-group must refill before its names are copied, or those of the earlier stage would be
// taken in.
void AnimationType::Include(AnimationType& _group, const Pet::AnimatedPet& _pet) {
    _group.UpdateNames(_pet);
    named_.insert(named_.end(), _group.Named().begin(), _group.Named().end());
}
