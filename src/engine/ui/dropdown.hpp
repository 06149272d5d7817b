// A choice from a short list: the caption shows the chosen option; a tap opens the list over everything else on the
// canvas, a tap on an option picks it, and a tap anywhere else closes it.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

#include <string>
#include <vector>

namespace engine {

class Dropdown : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    // The list's background and the highlight of the chosen row; plain colours when null.
    const Sprite* listSprite = nullptr;
    const Sprite* itemSprite = nullptr;
    Color listColor = Color::White();
    Color itemColor = Color::Hex(0xdff3ff);
    float itemHeight = 64;
    Signal<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    bool isExpanded() const { return bool(list_); }
    void Show();
    void Hide();
    // The list's row objects while it is open, for tests and scripted play.
    std::vector<Object*> items() const;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& event) override;

private:
    void Set(int value, bool notify);
    void RefreshCaption();
    Ref<Object> list_;
    Ref<Object> blocker_;
    int value_ = 0;
};

}  // namespace engine
