/*
 * Turns ids into live objects, or null, through one table of slots. Constructing a Handled takes a
 * slot and destroying it releases the slot with a higher generation, so ids from before no longer
 * match. During a clone, the active CloneScope can supply a slot reserved earlier and translates
 * the ids of originals into those of their copies.
 */
#include "engine/core/handle.hpp"

namespace engine::handles {
namespace {
struct Slot {
    Handled* target = nullptr;
    // Starts at 1, so the default generation 0 of an Id does not match a fresh slot.
    std::uint32_t generation = 1;
    bool used = false;
};

// Slot 0 is never handed out, so a zero id always means "nothing".
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& FreeList() {
    static std::vector<std::uint32_t> free;
    return free;
}

CloneScope*& ActiveScope() {
    static CloneScope* active = nullptr;
    return active;
}
}  // namespace

Handled* Resolve(Id id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    // After slot 5 is released at generation 1, the id {5, 1} gives null even when a new object
    // holds {5, 2}.
    return slot.generation == id.generation ? slot.target : nullptr;
}

Id Allocate(Handled* target) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (free.empty()) {
        index = std::uint32_t(slots.size());
        slots.emplace_back();
    } else {
        index = free.back();
        free.pop_back();
    }
    // Taken only after the table has grown, because growing can move the slots.
    Slot& slot = slots[index];
    slot.target = target;
    slot.used = true;
    return {index, slot.generation};
}

void Bind(Id id, Handled* target) {
    auto& slots = Slots();
    if (id.index != 0 && id.index < slots.size() && slots[id.index].generation == id.generation)
        slots[id.index].target = target;
}

void Release(Id id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& slot = slots[id.index];
    // A second release of the same id stops here, so an index is not put on the free list twice.
    if (slot.generation != id.generation || !slot.used) return;
    slot.target = nullptr;
    slot.used = false;
    ++slot.generation;
    FreeList().push_back(id.index);
}

// Scopes nest: the newest is active, and its destructor brings back the one before.
CloneScope::CloneScope() : outer_(ActiveScope()) {
    ActiveScope() = this;
}

CloneScope::~CloneScope() {
    ActiveScope() = outer_;
}

void CloneScope::Map(Id original, Id copy) {
    map_[original] = copy;
}

void CloneScope::ReserveNext(Id copy) {
    reserved_ = copy;
}

CloneScope* CloneScope::Active() {
    return ActiveScope();
}

Id CloneScope::Translate(Id id) const {
    auto found = map_.find(id);
    // An id without a mapping lies outside the template and keeps its target.
    return found == map_.end() ? id : found->second;
}

Id CloneScope::TakeReserved() {
    Id taken = reserved_;
    // Handing the slot out only once makes any further Handled built during the same clone
    // allocate its own.
    reserved_ = {};
    return taken;
}
}  // namespace engine::handles

namespace engine {
namespace {
Id TakeSlot(Handled* self) {
    if (auto* scope = handles::CloneScope::Active()) {
        if (Id reserved = scope->TakeReserved()) {
            handles::Bind(reserved, self);
            return reserved;
        }
    }
    return handles::Allocate(self);
}
}  // namespace

Handled::Handled() : id_(TakeSlot(this)) {}

// The source's id is ignored on purpose: with a shared id, destroying either object would release
// the slot of the other.
Handled::Handled(const Handled&) : id_(TakeSlot(this)) {}

Handled::~Handled() {
    handles::Release(id_);
}
}  // namespace engine
