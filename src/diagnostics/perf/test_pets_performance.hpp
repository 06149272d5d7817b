// The map's stress tester: adds and removes map pets (copies of a template that join the map's own list), sends them
// all walking, plays random animations on them and tunes the zoom into a house (its
// duration and its curve's strength) with sliders, while counting the pets.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <array>
#include <vector>

namespace engine {
class Button;
class Object;
class Slider;
class Text;
}  // namespace engine
class MapPetBehaviour;

class TestPetsPerformance : public MonoSingleton<TestPetsPerformance> {
public:
    engine::Ref<engine::Object> petTemplate;
    engine::Ref<engine::Object> spawnPos;
    engine::Ref<engine::Object> boundsFrom;
    engine::Ref<engine::Object> boundsTo;
    engine::Ref<engine::Text> petCountText;
    bool useWalkTarget = false;
    engine::Ref<engine::Object> walkTarget;
    engine::Ref<engine::Slider> sliderZoomDuration;
    engine::Ref<engine::Slider> sliderZoomStrength;
    engine::Ref<engine::Slider> sliderHouseCloseTimer;
    std::vector<engine::Ref<engine::Object>> testPanels;
    // The panels' buttons, wired when the tester starts.
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> removeButton;
    engine::Ref<engine::Button> walkButton;
    engine::Ref<engine::Button> animateButton;
    engine::Ref<engine::Button> panelsButton;
    // The map's own list of its pets, taken at start; the pets added here join it.
    std::vector<engine::Ref<engine::Component>>* agentsList = nullptr;
    static constexpr std::array<const char*, 18> animations{
        "adult00idle1",     "adult00idle3",     "adult00idle4",    "adult00idle5",  "adult00idle6",
        "adult00idle7",     "adult00sleep1",    "adult00sleep2",   "adult00sleep3", "adult00sleep4",
        "adult00run",       "adult00walk1",     "adult00walk3",    "adult00walk4",  "adult00toyPiano1",
        "adult00toyPiano2", "adult00toyPiano3", "adult00toyPiano4"};
    bool panelsHidden = true;

    void Start() override;

    void StartWalk();
    void AddAgent();
    void RemoveAgent();
    void Animate();
    void ShowHidePanels();
    void ValueChangeCheckZoomTime(float _value);
    void ValueChangeCheckZoomStrength(float _value);
    void ValueChangeCheckCloseTimer(float _value);
    int PetCount() const { return agentsList ? int(agentsList->size()) : 0; }

private:
    void UpdateCount();
    static MapPetBehaviour* PetOf(const engine::Ref<engine::Component>& _entry);
};
