/*
 * Edits one line of text with a caret that counts code points, while the text itself is stored as
 * UTF-8. Typed and assigned text both pass through Insert, which filters it, and edits end in
 * Changed, which refreshes the display and tells listeners. Focus starts in ActivateInputField and
 * ends in DeactivateInputField, and in between Update handles the keys and places the caret bar.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/image.hpp"

#include <cmath>

namespace engine {
namespace {
constexpr double kBlinkSeconds = 0.5;
}  // namespace

// Goes through Insert, so the content type and the character limit apply here too: for
// IntegerNumber, "1-2" becomes "12", since the minus is refused once the caret has left 0.
void InputField::SetText(std::string text) {
    std::u32string typed = DecodeUtf8(text);
    bool had_text = !text_.empty();
    text_.clear();
    caret_ = 0;
    Insert(typed);
    caret_ = int(DecodeUtf8(text_).size());
    // Clearing inserts nothing, so the change is announced here.
    if (had_text && text_.empty()) Changed();
}

void InputField::Start() {
    ShowText();
}

bool InputField::Accepts(char32_t c) const {
    // Control characters, line breaks and tabs among them, are refused for every content type.
    if (c < U' ' || c == 0x7f) return false;
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return (c >= U'0' && c <= U'9') || (c == U'-' && caret_ == 0);
        case ContentType::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

void InputField::Insert(std::u32string_view typed) {
    std::u32string chars = DecodeUtf8(text_);
    std::size_t before = chars.size();
    for (char32_t c : typed) {
        // The limit counts code points, not bytes, and zero or less means no limit. With a limit
        // of 5 and four characters present, typing "abc" adds just the "a".
        if (characterLimit > 0 && int(chars.size()) >= characterLimit) break;
        if (!Accepts(c)) continue;
        chars.insert(chars.begin() + caret_, c);
        ++caret_;
    }
    // If nothing was accepted, the text is the same and listeners are not called.
    if (chars.size() == before) return;
    text_ = EncodeUtf8(chars);
    Changed();
}

void InputField::Changed() {
    ShowText();
    // Restarts the blink, so the caret is visible right after an edit.
    focus_time_ = Time::unscaledTime();
    onValueChanged.Emit(text_);
}

void InputField::ShowText() {
    if (Text* shown = textComponent.get()) {
        shown->text = text_;
        // Typed text is shown as typed, never as markup.
        shown->style.richText = false;
    }
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = int(DecodeUtf8(text_).size());
    focus_time_ = Time::unscaledTime();
    Engine::Current().Get<EventSystem>().SetSelected(&object());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run and the selection changes, so a call that comes back here
    // through OnDeselect returns at once.
    focused_ = false;
    if (Object* bar = caret_object_.get()) bar->SetActive(false);
    Ref<InputField> self(this);
    onEndEdit.Emit(text_);
    // A listener may have destroyed this field, in which case its members must not be touched
    // again.
    if (!self) return;
    auto& events = Engine::Current().Get<EventSystem>();
    // The selection is dropped only if it is still this field, so one that has already moved
    // elsewhere is kept.
    if (events.selected() == &object()) events.SetSelected(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    std::u32string chars = DecodeUtf8(text_);
    int length = int(chars.size());
    if (Input::GetKeyDown("left") && caret_ > 0) --caret_;
    if (Input::GetKeyDown("right") && caret_ < length) ++caret_;
    if (Input::GetKeyDown("home")) caret_ = 0;
    if (Input::GetKeyDown("end")) caret_ = length;
    if (Input::GetKeyDown("backspace") && caret_ > 0) {
        chars.erase(chars.begin() + --caret_);
        text_ = EncodeUtf8(chars);
        Changed();
    }
    // Compares with the current size, because a backspace in the same frame may have made `length`
    // out of date.
    if (Input::GetKeyDown("delete") && caret_ < int(chars.size())) {
        chars.erase(chars.begin() + caret_);
        text_ = EncodeUtf8(chars);
        Changed();
    }
    if (!Input::textThisFrame().empty()) Insert(DecodeUtf8(Input::textThisFrame()));
    // Checked after the typed text, so characters that arrive in the same frame as the key are
    // part of what onEndEdit reports. Escape keeps the text as well. The return skips PlaceCaret,
    // which could show the bar again.
    if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter") || Input::GetKeyDown("escape")) {
        DeactivateInputField();
        return;
    }
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* shown = textComponent.get();
    if (!shown) return;
    // The bar is made on first use and again if it has been destroyed. As a child of the text it
    // moves along with it.
    if (!caret_object_) {
        Object& bar = shown->object().CreateChild("Caret");
        auto& rect = bar.AddComponent<RectTransform>();
        rect.pivot = {0.0f, 0.5f};
        auto& image = bar.AddComponent<Image>();
        image.raycastTarget = false;
        caret_object_ = Ref<Object>(bar);
    }
    Object& bar = *caret_object_;
    // Shown for the first half of each second since focus or the last edit: at 0.7 s it is hidden,
    // at 1.2 s it is back.
    bool visible = std::fmod(Time::unscaledTime() - focus_time_, 2 * kBlinkSeconds) < kBlinkSeconds;
    bar.SetActive(visible);
    TextMesh& mesh = shown->ForceMeshUpdate();
    float size = shown->style.fontSize;
    glm::vec2 at{shown->rectTransform().rect().x, 0.0f};
    if (!mesh.characters.empty()) {
        // The bar stands at the origin of the character after the caret. At the end there is none,
        // so with three characters and caret 3 it takes character 2 and adds its advance.
        bool after_last = caret_ >= int(mesh.characters.size());
        const TextCharacter& c = mesh.characters[std::size_t(after_last ? mesh.characters.size() - 1 : caret_)];
        at = {c.origin.x + (after_last ? c.advance : 0.0f), c.origin.y + c.size * 0.3f};
        size = c.size;
    } else if (!mesh.lines.empty()) {
        // Empty text has no character to measure, so the first line's baseline gives the height.
        at.y = mesh.lines[0].baseline + size * 0.3f;
    }
    auto& rect = *bar.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = glm::vec2(0.5f);
    Rect parent = shown->rectTransform().rect();
    // The anchors sit at the parent's centre, so the position has to be measured from there.
    rect.anchoredPosition = at - parent.center();
    rect.sizeDelta = {caretWidth, size};
    bar.GetComponent<Image>()->color = caretColor;
}

}  // namespace engine
