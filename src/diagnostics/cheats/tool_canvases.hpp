// The developer's frame-rate tools and pet age changer. The frame-rate tools hold switches for a frame-rate cap and
// for the counter's screen line, lists of cap rates and average lengths, and the game's time scale by slider or typed
// number, each kept in the preferences and applied again whenever the tools start in a scene. The age changer blends
// every room pet between its child and adult looks.
#pragma once

#include "engine/core/component.hpp"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Dropdown;
class InputField;
class Slider;
class Toggle;
}  // namespace engine

class FpsTrackingTestCanvasController : public engine::Component {
public:
    static constexpr const char* FORCE_FPS_TOGGLE_KEY = "fps_tracking_force_fps_toggle";
    static constexpr const char* DEVICE_INFO_TOGGLE_KEY = "fps_tracking_device_info_toggle";
    static constexpr const char* FORCE_FPS_DROPDOWN_KEY = "fps_tracking_force_fps_dropdown";
    static constexpr const char* AVG_SAMPLES_DROPDOWN_KEY = "fps_tracking_avg_samples_dropdown";
    static constexpr const char* TIME_SCALE_KEY = "custom_time_scale_slider_value";
    static constexpr float MIN_TIMESCALE_VALUE = 0.05f;
    static constexpr float MAX_TIMESCALE_VALUE = 1.0f;

    engine::Ref<engine::Toggle> forcedFPSToggle;
    engine::Ref<engine::Toggle> deviceInfoToggle;
    engine::Ref<engine::Dropdown> forcedFPSDropdown;
    engine::Ref<engine::Dropdown> averageSamplesDropdown;
    engine::Ref<engine::InputField> timeScaleInput;
    engine::Ref<engine::Slider> timeScaleSlider;

    void Start() override;

    void ForceFPSToggleValueChanged(bool _change);
    void DeviceInfoToggleValueChanged(bool _change);
    void FPSDropdownValueChanged(int _change);
    void AVGDropdownValueChanged(int _change);
    void SliderValueChanged(float _change);
    void InputEndEdit(const std::string& _change);

    // The whole number left in a list entry once everything but the digits is taken out.
    static std::optional<int> EntryNumber(const std::string& _entry);
    // A typed decimal number, all of the text.
    static std::optional<float> ParseDecimal(const std::string& _text);

private:
    void DropdownValueChanged(engine::Dropdown& _dropdown, const char* _saveKey,
                              const std::function<void(int)>& _action);
};

class AgeChangerCanvasController : public engine::Component {
public:
    static constexpr float CHILD_TO_ADULT = 0.5f;

    engine::Ref<engine::Slider> ageAlphaSlider;
    engine::Ref<engine::InputField> ageAlphaInput;
    engine::Ref<engine::Button> childButton;
    engine::Ref<engine::Button> adultButton;
    float minAlpha = 0;
    float maxAlpha = 1;

    void Start() override;

    void SliderValueChanged(float _change);
    void InputEndEdit(const std::string& _change);
    void ChildButtonPressed();
    void AdultButtonPressed();

private:
    void SetRange(float _min, float _max, float _value);
};
