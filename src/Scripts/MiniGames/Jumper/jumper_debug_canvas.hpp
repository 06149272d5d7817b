// The jumper's developer canvas: sliders for the backdrop's parallax strength and increment (stored at once, seen
// from the next level load), the level jump and the two fly buttons. It answers only while the cheats are switched on.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

#include <optional>
#include <string>

namespace engine {
class InputField;
class Slider;
}  // namespace engine

namespace MiniGames::Jumper {

class JumperDebugCanvas : public engine::Component {
public:
    static constexpr const char* CHEATS_STAT = "cheats_enabled";

    engine::Ref<engine::InputField> levelInput;
    engine::Ref<engine::InputField> parallaxStrengthInput;
    engine::Ref<engine::Slider> parallaxStrengthSlider;
    engine::Ref<engine::InputField> parallaxIncrementInput;
    engine::Ref<engine::Slider> parallaxIncrementSlider;

    void Start() override;
    static bool CheatsEnabled();
    // A decimal number in the text, or nothing when the text is not one.
    static std::optional<float> ParseDecimal(const std::string& text);
    static std::optional<int> ParseInteger(const std::string& text);

    void OnStrengthChanged(float value);
    void OnIncrementChanged(float value);
    void OnStrengthEdited(const std::string& text);
    void OnIncrementEdited(const std::string& text);
    void SpawnLevel();
};

// A developer button that flies the pet up or down, out of reach of a fall, for as long as it is held.
class FlyButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    bool up = true;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnDisable() override;
    void Update() override;

private:
    bool held_ = false;
};

}  // namespace MiniGames::Jumper
