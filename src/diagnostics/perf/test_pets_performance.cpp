/*
 * Wires buttons and sliders to actions on the map's pets. Start borrows a pointer to the map's own
 * pet list, and adding, removing, walking and animating all work through it, so they affect the
 * map's pets as well as the added copies. Without a map at start the pointer stays null and those
 * actions do nothing.
 */
#include "diagnostics/perf/test_pets_performance.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "map/map_manager.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "map/room_handler.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

// Gives null both for an empty entry and for a component of another type, so callers need just one
// check.
MapPetBehaviour* TestPetsPerformance::PetOf(const engine::Ref<engine::Component>& _entry) {
    return _entry ? dynamic_cast<MapPetBehaviour*>(_entry.get()) : nullptr;
}

void TestPetsPerformance::Start() {
    // Has to come before UpdateCount, which reads the list through this pointer.
    if (MapManager* map = MapManager::instance()) agentsList = &map->pets;
    UpdateCount();
    engine::Ref<TestPetsPerformance> self(this);
    auto listen = [&](const engine::Ref<engine::Slider>& slider, void (TestPetsPerformance::*handler)(float)) {
        if (!slider) return;
        // The handler captures a reference to the tester and tests it on each call, so an event
        // that arrives after the tester is gone is ignored.
        slider->onValueChanged.Connect(self, [self, handler](float value) {
            if (self) ((*self).*handler)(value);
        });
    };
    listen(sliderZoomDuration, &TestPetsPerformance::ValueChangeCheckZoomTime);
    listen(sliderZoomStrength, &TestPetsPerformance::ValueChangeCheckZoomStrength);
    listen(sliderHouseCloseTimer, &TestPetsPerformance::ValueChangeCheckCloseTimer);
    auto press = [&](const engine::Ref<engine::Button>& button, void (TestPetsPerformance::*handler)()) {
        if (!button) return;
        button->onClick.Connect(self, [self, handler] {
            if (self) ((*self).*handler)();
        });
    };
    press(addButton, &TestPetsPerformance::AddAgent);
    press(removeButton, &TestPetsPerformance::RemoveAgent);
    press(walkButton, &TestPetsPerformance::StartWalk);
    press(animateButton, &TestPetsPerformance::Animate);
    press(panelsButton, &TestPetsPerformance::ShowHidePanels);
    // Matches panelsHidden, which starts true, so the first press of the panels button shows them.
    for (const auto& panel : testPanels)
        if (panel) panel->SetActive(false);
}

void TestPetsPerformance::UpdateCount() {
    if (petCountText) petCountText->text = fmt::format("{}", PetCount());
}

void TestPetsPerformance::StartWalk() {
    if (!agentsList) return;
    for (const auto& entry : *agentsList) {
        MapPetBehaviour* pet = PetOf(entry);
        if (!pet) continue;
        // With useWalkTarget set, pets go to the one target, inactive ones included; otherwise
        // only active pets walk, given both bounds.
        if (useWalkTarget && walkTarget)
            pet->StartWalk(walkTarget->transform().position());
        else if (!useWalkTarget && boundsFrom && boundsTo && pet->object().activeInHierarchy())
            pet->StartWalk(boundsFrom->transform().position(), boundsTo->transform().position());
    }
}

void TestPetsPerformance::AddAgent() {
    if (!petTemplate || !agentsList) return;
    engine::Object& copy = engine::Engine::Current().Instantiate(*petTemplate);
    copy.SetActive(true);
    // Moves the copy's first child onto the copy's own position, dropping any offset from the
    // template.
    if (copy.transform().childCount() > 0) copy.transform().GetChild(0).SetPosition(copy.transform().position());
    MapPetBehaviour* pet = copy.GetComponentInChildren<MapPetBehaviour>(true);
    if (!pet) return;
    if (boundsFrom && boundsTo) pet->StartWalk(boundsFrom->transform().position(), boundsTo->transform().position());
    agentsList->emplace_back(pet);
    UpdateCount();
}

void TestPetsPerformance::RemoveAgent() {
    if (!agentsList || agentsList->empty()) return;
    // Takes the oldest entry, which may be one of the map's own pets. The reference is copied
    // first because erasing removes the list's own, and the object is still needed for Destroy.
    engine::Ref<engine::Component> first = agentsList->front();
    agentsList->erase(agentsList->begin());
    if (first) engine::Destroy(first->object());
    UpdateCount();
}

void TestPetsPerformance::Animate() {
    if (!agentsList) return;
    for (const auto& entry : *agentsList) {
        MapPetBehaviour* pet = PetOf(entry);
        if (!pet || !pet->object().activeInHierarchy() || !pet->petAnimationsController) continue;
        // Relies on Range leaving out its upper end: 18 names give indexes 0 to 17.
        const char* name = animations[std::size_t(engine::random::Range(0, int(animations.size())))];
        pet->petAnimationsController->SetAnimation(name, 0, false).SetLoop(true);
    }
}

void TestPetsPerformance::ShowHidePanels() {
    panelsHidden = !panelsHidden;
    for (const auto& panel : testPanels)
        if (panel) panel->SetActive(!panelsHidden);
}

void TestPetsPerformance::ValueChangeCheckZoomTime(float _value) {
    if (MapManager* map = MapManager::instance()) map->roomEnterZoomDuration = _value;
}

void TestPetsPerformance::ValueChangeCheckZoomStrength(float _value) {
    // Reaches only the rooms the map holds at this moment; one added later keeps its own strength
    // until the slider moves again.
    if (MapManager* map = MapManager::instance())
        for (const auto& room : map->rooms)
            if (room) room->curveIntensity = _value;
}

void TestPetsPerformance::ValueChangeCheckCloseTimer(float _value) {
    if (MapManager* map = MapManager::instance()) map->closeHouseTimer = _value;
}
