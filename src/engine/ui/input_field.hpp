// A line of typed text (a pet's name): a tap focuses it, keyboard text from the input goes in at the caret, and
// return or a tap elsewhere ends the edit. The caret blinks as a thin bar beside the text.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/input/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

#include <string>

namespace engine {

enum class ContentType : std::uint8_t { Standard, IntegerNumber, Alphanumeric };

class InputField : public Selectable, public PointerClickHandler, public DeselectHandler {
public:
    Ref<Text> textComponent;
    // Shown while the field is empty.
    Ref<Graphic> placeholder;
    // In characters; 0 for none.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Color caretColor = Color::Hex(0x333333);
    float caretWidth = 3;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }
    // In characters from the start.
    int caretPosition() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDeselect() override;

private:
    bool Accepts(char32_t c) const;
    void Insert(std::u32string_view typed);
    void Changed();
    void ShowText();
    void PlaceCaret();

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    double focus_time_ = 0;
    Ref<Object> caret_object_;
};

}  // namespace engine
