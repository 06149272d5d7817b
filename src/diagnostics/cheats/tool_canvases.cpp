/*
 * Drives two developer panels: one for the frame-rate counter and the time scale, one for the age
 * of the pets. The first restores its saved choices in Start by running its own change handlers,
 * which apply a value and save it; the second saves nothing. In both, a slider and a text field
 * stand for the same number, and the handler of either clamps it and updates the other. Events are
 * connected after the controls have their starting values.
 */
#include "diagnostics/cheats/tool_canvases.hpp"

#include "diagnostics/cheats/frame_rate_counter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/persistence/saved_data.hpp"
#include "pets/pet_behaviour.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace {
std::string TwoDecimals(float _value) {
    return fmt::format("{:.2f}", _value);
}

void LogNotFloat(const engine::InputField& _input) {
    engine::log::Error("{} should use float values as string", _input.object().name());
}

}  // namespace

// Joins all the digits and reads them as one number: "60 FPS" gives 60, but "30/60" would give
// 3060, so an entry must hold a single whole number. No digits, or a number too large for int,
// gives nullopt.
std::optional<int> FpsTrackingTestCanvasController::EntryNumber(const std::string& _entry) {
    std::string digits;
    std::copy_if(_entry.begin(), _entry.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<float> FpsTrackingTestCanvasController::ParseDecimal(const std::string& _text) {
    std::string text = _text;
    // A decimal comma reads as the point.
    std::replace(text.begin(), text.end(), ',', '.');
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1,5" gives 1.5, while "1.5x" stops at the x and "1,234.5",
    // by now "1.234.5", stops at the second point, so both give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void FpsTrackingTestCanvasController::Start() {
    if (!forcedFPSToggle || !deviceInfoToggle || !forcedFPSDropdown || !averageSamplesDropdown || !timeScaleInput ||
        !timeScaleSlider)
        return;
    forcedFPSToggle->SetIsOnWithoutNotify(Norvale::SavedData::GetInt(FORCE_FPS_TOGGLE_KEY, 0) == 1);
    deviceInfoToggle->SetIsOnWithoutNotify(Norvale::SavedData::GetInt(DEVICE_INFO_TOGGLE_KEY, 0) == 1);
    forcedFPSDropdown->SetValueWithoutNotify(Norvale::SavedData::GetInt(FORCE_FPS_DROPDOWN_KEY, 0));
    averageSamplesDropdown->SetValueWithoutNotify(Norvale::SavedData::GetInt(AVG_SAMPLES_DROPDOWN_KEY, 0));
    // The quiet sets above run no handler, so these calls pass the saved choices to the counter.
    // It must exist by now: a handler that finds none still saves but applies nothing.
    ForceFPSToggleValueChanged(forcedFPSToggle->isOn());
    DeviceInfoToggleValueChanged(deviceInfoToggle->isOn());
    FPSDropdownValueChanged(forcedFPSDropdown->value());
    AVGDropdownValueChanged(averageSamplesDropdown->value());
    engine::Ref<FpsTrackingTestCanvasController> self(this);
    forcedFPSToggle->onValueChanged.Connect(self, [self](bool on) {
        if (self) self->ForceFPSToggleValueChanged(on);
    });
    deviceInfoToggle->onValueChanged.Connect(self, [self](bool on) {
        if (self) self->DeviceInfoToggleValueChanged(on);
    });
    forcedFPSDropdown->onValueChanged.Connect(self, [self](int index) {
        if (self) self->FPSDropdownValueChanged(index);
    });
    averageSamplesDropdown->onValueChanged.Connect(self, [self](int index) {
        if (self) self->AVGDropdownValueChanged(index);
    });
    timeScaleSlider->minValue = MIN_TIMESCALE_VALUE;
    timeScaleSlider->maxValue = MAX_TIMESCALE_VALUE;
    timeScaleSlider->SetValueWithoutNotify(float(Norvale::SavedData::GetDouble(TIME_SCALE_KEY, 1.0)));
    // Must come before InputEndEdit, which reads the text written here; otherwise the field's
    // earlier text would replace the saved scale. The scale thus comes back at two decimals: a
    // saved 0.333, if within the limits, is shown, applied and saved as 0.33.
    SliderValueChanged(timeScaleSlider->value());
    InputEndEdit(timeScaleInput->text());
    timeScaleSlider->onValueChanged.Connect(self, [self](float value) {
        if (self) self->SliderValueChanged(value);
    });
    timeScaleInput->onEndEdit.Connect(self, [self](const std::string& text) {
        if (self) self->InputEndEdit(text);
    });
}

void FpsTrackingTestCanvasController::ForceFPSToggleValueChanged(bool _change) {
    if (FrameRateCounter::instance) FrameRateCounter::instance->SetForceFrameRate(_change);
    Norvale::SavedData::SetInt(FORCE_FPS_TOGGLE_KEY, _change ? 1 : 0);
}

void FpsTrackingTestCanvasController::DeviceInfoToggleValueChanged(bool _change) {
    if (FrameRateCounter::instance) FrameRateCounter::instance->SetShowDeviceInfo(_change);
    Norvale::SavedData::SetInt(DEVICE_INFO_TOGGLE_KEY, _change ? 1 : 0);
}

void FpsTrackingTestCanvasController::FPSDropdownValueChanged(int) {
    if (forcedFPSDropdown)
        DropdownValueChanged(*forcedFPSDropdown, FORCE_FPS_DROPDOWN_KEY, [](int fps) {
            if (FrameRateCounter::instance) FrameRateCounter::instance->SetForcedFrameRate(fps);
        });
}

void FpsTrackingTestCanvasController::AVGDropdownValueChanged(int) {
    if (averageSamplesDropdown)
        DropdownValueChanged(*averageSamplesDropdown, AVG_SAMPLES_DROPDOWN_KEY, [](int samples) {
            if (FrameRateCounter::instance) FrameRateCounter::instance->SetAverageSamples(samples);
        });
}

void FpsTrackingTestCanvasController::DropdownValueChanged(engine::Dropdown& _dropdown, const char* _saveKey,
                                                           const std::function<void(int)>& _action) {
    int index = _dropdown.value();
    // The index is saved, not the number, so a saved choice depends on the order of the options:
    // index 1 of 30, 60 means 60, but with 24 put in front it would mean 30.
    Norvale::SavedData::SetInt(_saveKey, index);
    std::optional<int> number;
    if (index >= 0 && index < int(_dropdown.options.size())) number = EntryNumber(_dropdown.options[index]);
    // An index outside the list ends here too, and the counter keeps its former setting.
    if (!number) {
        engine::log::Error("{} dropdown options should contain integer values", _dropdown.object().name());
        return;
    }
    _action(*number);
}

// Writes the text but not the slider, so when InputEndEdit moves the slider, this handler does not
// move it again.
void FpsTrackingTestCanvasController::SliderValueChanged(float _change) {
    float value = std::clamp(_change, MIN_TIMESCALE_VALUE, MAX_TIMESCALE_VALUE);
    engine::Time::SetScale(value);
    if (timeScaleInput) timeScaleInput->SetText(TwoDecimals(value));
    Norvale::SavedData::SetDouble(TIME_SCALE_KEY, value);
}

void FpsTrackingTestCanvasController::InputEndEdit(const std::string& _change) {
    std::optional<float> typed = ParseDecimal(_change);
    // Rejected text changes neither the scale nor the saved value.
    if (!typed) {
        if (timeScaleInput) LogNotFloat(*timeScaleInput);
        return;
    }
    float value = std::clamp(*typed, MIN_TIMESCALE_VALUE, MAX_TIMESCALE_VALUE);
    engine::Time::SetScale(value);
    if (timeScaleSlider) timeScaleSlider->SetValue(value);
    // The slider may already stand there and stay quiet: the text shows the clamped value in any case.
    if (timeScaleInput) timeScaleInput->SetText(TwoDecimals(value));
    Norvale::SavedData::SetDouble(TIME_SCALE_KEY, value);
}

void AgeChangerCanvasController::Start() {
    if (!ageAlphaSlider || !ageAlphaInput) return;
    ageAlphaSlider->minValue = minAlpha;
    ageAlphaSlider->maxValue = maxAlpha;
    // Shows 1.0 without telling the pets; the panel leaves their age alone until a control is
    // used.
    ageAlphaSlider->SetValueWithoutNotify(1.0f);
    ageAlphaInput->SetText("1.00");
    engine::Ref<AgeChangerCanvasController> self(this);
    ageAlphaSlider->onValueChanged.Connect(self, [self](float value) {
        if (self) self->SliderValueChanged(value);
    });
    ageAlphaInput->onEndEdit.Connect(self, [self](const std::string& text) {
        if (self) self->InputEndEdit(text);
    });
    if (childButton)
        childButton->onClick.Connect(self, [self] {
            if (self) self->ChildButtonPressed();
        });
    if (adultButton)
        adultButton->onClick.Connect(self, [self] {
            if (self) self->AdultButtonPressed();
        });
}

void AgeChangerCanvasController::SliderValueChanged(float _change) {
    float age = std::clamp(_change, minAlpha, maxAlpha);
    Pet::PetBehaviour::TestSetAgeAlpha(age);
    if (ageAlphaInput) ageAlphaInput->SetText(TwoDecimals(age));
}

void AgeChangerCanvasController::InputEndEdit(const std::string& _change) {
    std::optional<float> typed = FpsTrackingTestCanvasController::ParseDecimal(_change);
    if (!typed) {
        if (ageAlphaInput) LogNotFloat(*ageAlphaInput);
        return;
    }
    // The limits follow the last stage button: after ChildButtonPressed a typed 1 becomes
    // CHILD_TO_ADULT.
    float age = std::clamp(*typed, minAlpha, maxAlpha);
    Pet::PetBehaviour::TestSetAgeAlpha(age);
    if (ageAlphaSlider) ageAlphaSlider->SetValue(age);
    if (ageAlphaInput) ageAlphaInput->SetText(TwoDecimals(age));
}

void AgeChangerCanvasController::SetRange(float _min, float _max, float _value) {
    // The limits must be stored before SliderValueChanged clamps with them: going from adult to
    // child, the old lower limit would turn 0 into CHILD_TO_ADULT. The slider is set quietly and
    // the handler called directly, so the pets get the value once, even if the slider already
    // stood there.
    minAlpha = _min;
    maxAlpha = _max;
    if (!ageAlphaSlider) return;
    ageAlphaSlider->minValue = _min;
    ageAlphaSlider->maxValue = _max;
    ageAlphaSlider->SetValueWithoutNotify(_value);
    SliderValueChanged(_value);
}

void AgeChangerCanvasController::ChildButtonPressed() {
    SetRange(0.0f, CHILD_TO_ADULT, 0.0f);
    // Runs after SetRange has sent age 0, so this call comes last; it also runs when there is no
    // slider and SetRange sent nothing.
    Pet::PetBehaviour::TestSetToChild();
}

void AgeChangerCanvasController::AdultButtonPressed() {
    // The adult range starts where the child range ends, and the slider opens at its top, 1.
    SetRange(CHILD_TO_ADULT, 1.0f, 1.0f);
    Pet::PetBehaviour::TestSetToAdult();
}
