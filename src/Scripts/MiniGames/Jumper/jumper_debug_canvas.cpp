/*
 * Links each slider with its text field and passes their values on to the level generator, and
 * handles the level jump and the held fly buttons. Start shows the generator's current values
 * first and connects the handlers afterwards. A typed number is sent through the slider, whose
 * change handler then updates the text and the generator, so both ways of editing end in one
 * place. The cheat stat is read again on each action, so switching it off also silences a canvas
 * that is already open.
 */
#include "Scripts/MiniGames/Jumper/jumper_debug_canvas.hpp"

#include "Scripts/MiniGames/Common/level_jump.hpp"
#include "Scripts/MiniGames/Jumper/bunny.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "framework/persistence/saved_stats.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace MiniGames::Jumper {
namespace {
float InverseLerp(float a, float b, float v) {
    // Equal ends return 0 rather than dividing by zero, and values outside the range clamp to 0 or
    // 1.
    return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}
std::string Show(float value) {
    return fmt::format("{:.3f}", value);
}
}  // namespace

bool JumperDebugCanvas::CheatsEnabled() {
    return SavedStats::GetStat(CHEATS_STAT, 0) == 1;
}

std::optional<float> JumperDebugCanvas::ParseDecimal(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "1.5x" and "0,5" are refused, and so is an empty field.
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> JumperDebugCanvas::ParseInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // A number too large for an int comes back as an error, and "1.5" stops at the point, so both
    // give nothing.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

void JumperDebugCanvas::Start() {
    LevelGenerator* generator = LevelGenerator::instance();
    engine::Ref<JumperDebugCanvas> self(this);
    if (generator && parallaxStrengthSlider) {
        // Strength runs opposite to the stored parallax: the slider's 1 is the range's x end.
        // OnStrengthChanged turns it back the same way, so a slider at 0.25 passes 0.75 on; the
        // two must stay in step.
        float value = 1.0f - InverseLerp(generator->parallaxRange.x, generator->parallaxRange.y, generator->parallax);
        // Filling in the slider silently keeps opening the canvas from counting as an edit.
        parallaxStrengthSlider->SetValueWithoutNotify(value);
        if (parallaxStrengthInput) parallaxStrengthInput->SetText(Show(value));
        parallaxStrengthSlider->onValueChanged.Connect(self, [self](float v) {
            if (self) self->OnStrengthChanged(v);
        });
    }
    if (generator && parallaxIncrementSlider) {
        float value = InverseLerp(generator->parallaxIncrementRange.x, generator->parallaxIncrementRange.y,
                                  generator->parallaxIncrement);
        parallaxIncrementSlider->SetValueWithoutNotify(value);
        if (parallaxIncrementInput) parallaxIncrementInput->SetText(Show(value));
        parallaxIncrementSlider->onValueChanged.Connect(self, [self](float v) {
            if (self) self->OnIncrementChanged(v);
        });
    }
    // The text fields are connected even without a generator or slider; their handlers check for
    // the slider themselves.
    if (parallaxStrengthInput)
        parallaxStrengthInput->onEndEdit.Connect(self, [self](const std::string& text) {
            if (self) self->OnStrengthEdited(text);
        });
    if (parallaxIncrementInput)
        parallaxIncrementInput->onEndEdit.Connect(self, [self](const std::string& text) {
            if (self) self->OnIncrementEdited(text);
        });
}

void JumperDebugCanvas::OnStrengthChanged(float value) {
    if (!CheatsEnabled()) return;
    if (parallaxStrengthInput) parallaxStrengthInput->SetText(Show(value));
    if (LevelGenerator* generator = LevelGenerator::instance()) generator->ChangeParallaxStrength(1.0f - value);
}

void JumperDebugCanvas::OnIncrementChanged(float value) {
    if (!CheatsEnabled()) return;
    if (parallaxIncrementInput) parallaxIncrementInput->SetText(Show(value));
    if (LevelGenerator* generator = LevelGenerator::instance()) generator->ChangeParallaxLayers(value);
}

void JumperDebugCanvas::OnStrengthEdited(const std::string& text) {
    // Text that is not a number changes nothing.
    std::optional<float> value = ParseDecimal(text);
    if (!value || !CheatsEnabled() || !parallaxStrengthSlider) return;
    // Out-of-range input is pulled to the nearest end, so typing 3 sets the slider to 1.
    parallaxStrengthSlider->SetValue(std::clamp(*value, 0.0f, 1.0f));
}

void JumperDebugCanvas::OnIncrementEdited(const std::string& text) {
    std::optional<float> value = ParseDecimal(text);
    if (!value || !CheatsEnabled() || !parallaxIncrementSlider) return;
    parallaxIncrementSlider->SetValue(std::clamp(*value, 0.0f, 1.0f));
}

void JumperDebugCanvas::SpawnLevel() {
    if (!CheatsEnabled() || !levelInput) return;
    std::optional<int> level = LevelIndexForTyped(levelInput->text());
    // Text that maps to no level leaves the current one running.
    if (!level) return;
    if (LevelManager* manager = LevelManager::instance()) manager->SpawnSpecificLevel(*level);
}

void FlyButton::OnPointerDown(engine::PointerEventData&) {
    held_ = true;
}

void FlyButton::OnPointerUp(engine::PointerEventData&) {
    held_ = false;
}

void FlyButton::OnDisable() {
    // A button disabled while pressed may not get its pointer-up, and would otherwise still count
    // as held once enabled again.
    held_ = false;
}

void FlyButton::Update() {
    // Runs every frame while held, so the flight lasts exactly as long as the press. The manager
    // or its pet may be absent, in which case nothing happens.
    if (!held_ || !JumperDebugCanvas::CheatsEnabled()) return;
    LevelManager* manager = LevelManager::instance();
    if (!manager || !manager->bunny) return;
    if (up)
        manager->bunny->FlyUp();
    else
        manager->bunny->FlyDown();
}

}  // namespace MiniGames::Jumper
