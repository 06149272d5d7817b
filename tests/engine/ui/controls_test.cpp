// Controls driven through the real pointer path: buttons, toggles, sliders, drop-downs, input fields, scroll views.
#include "engine/core/time.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {
class Controls : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetSize(1280, 720);
        engine().Get<EventSystem>();
        canvas = &CreateCanvas(scene(), "Canvas");
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    // Canvas point (from the centre, y up) to screen pixels.
    static glm::vec2 At(glm::vec2 canvas_point) { return {640 + canvas_point.x, 360 - canvas_point.y}; }
    void Finger(glm::vec2 canvas_point, bool down) {
        Input::FeedPointer(0, At(canvas_point), down);
        Frames(1);
    }
    void Tap(glm::vec2 canvas_point) {
        Finger(canvas_point, true);
        Finger(canvas_point, false);
    }
    template <class T>
    T& Control(const std::string& name, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f)) {
        RectTransform& rect = CreateElement(*canvas, name, size, position);
        rect.object().AddComponent<Image>();
        return rect.object().AddComponent<T>();
    }
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(Controls, ButtonClicksAnnounceThemselvesAndSquashWhilePressed) {
    auto& button = Control<Button>("Play", {200, 100});
    int clicks = 0;
    int announced = 0;
    button.onClick.Connect(Ref<Button>(button), [&] { ++clicks; });
    Button::clicked().Connect(Ref<Button>(button), [&](Button& which) { announced += &which == &button; });
    Finger({0, 0}, true);
    Frames(20);
    EXPECT_NEAR(button.transform().localScale().x, button.pressedScale, 1e-3f);
    Finger({0, 0}, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(announced, 1);
    Frames(20);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-3f);

    // Not interactable by itself or through a group: no click.
    button.interactable = false;
    Tap({0, 0});
    button.interactable = true;
    button.object().AddComponent<CanvasGroup>().interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TheHigherOfTwoOverlaysInTheTensOfThousandsTakesTheTap) {
    // The upper canvas is made first: only its order can put it on top.
    Canvas& upper = CreateCanvas(scene(), "Upper");
    upper.sortingOrder = 29500;
    Canvas& lower = CreateCanvas(scene(), "Lower");
    lower.sortingOrder = 29000;
    int lower_taps = 0, upper_taps = 0;
    for (auto [on, taps] : {std::pair{&lower, &lower_taps}, std::pair{&upper, &upper_taps}}) {
        RectTransform& rect = CreateElement(*on, "Button", {100, 100});
        rect.object().AddComponent<Image>();
        rect.object().AddComponent<Button>().onClick.Connect([count = taps] { ++*count; });
    }
    Tap({0, 0});
    EXPECT_EQ(upper_taps, 1);
    EXPECT_EQ(lower_taps, 0);
}

TEST_F(Controls, ButtonThatDestroysItselfOnClickLeavesNothingDangling) {
    auto& button = Control<Button>("Close", {200, 100});
    Ref<Object> object(button.object());
    button.onClick.Connect(Ref<Button>(button), [&] { engine().DestroyImmediate(button.object()); });
    Tap({0, 0});
    EXPECT_FALSE(object);
    Tap({0, 0});
}

TEST_F(Controls, TogglesInAGroupAreExclusive) {
    auto& group = canvas->object().AddComponent<ToggleGroup>();
    auto& cats = Control<Toggle>("Cats", {100, 100}, {-200, 0});
    auto& dogs = Control<Toggle>("Dogs", {100, 100}, {200, 0});
    cats.graphic = Ref<Graphic>(cats.object().GetComponent<Image>());
    std::vector<bool> dog_changes;
    dogs.onValueChanged.Connect([&](bool on) { dog_changes.push_back(on); });
    cats.SetGroup(&group);
    dogs.SetGroup(&group);
    cats.SetIsOn(true);
    Tap({200, 0});
    EXPECT_TRUE(dogs.isOn());
    EXPECT_FALSE(cats.isOn());
    EXPECT_FALSE(cats.graphic->enabled());
    // The last one on stays on unless the group allows none.
    Tap({200, 0});
    EXPECT_TRUE(dogs.isOn());
    group.allowSwitchOff = true;
    Tap({200, 0});
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(dog_changes, (std::vector<bool>{true, false}));
}

TEST_F(Controls, SliderFollowsTheFingerAndMovesItsFill) {
    // A 400-wide bar from x -200 to 200, with a fill area stretched over it.
    auto& slider = Control<Slider>("Volume", {400, 40});
    RectTransform& area = CreateElement(slider, "Fill Area", {0, 0});
    area.Stretch();
    RectTransform& fill = CreateElement(area, "Fill", {0, 0});
    fill.Stretch();
    fill.object().AddComponent<Image>();
    slider.fillRect = Ref<RectTransform>(fill);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Connect([&](float v) { values.push_back(v); });
    Frames(1);

    Finger({-100, 0}, true);
    EXPECT_EQ(slider.value(), 3.0f);  // 2.5 rounds to even
    Finger({120, 0}, true);
    Finger({500, 0}, true);
    Finger({500, 0}, false);
    EXPECT_EQ(slider.value(), 10.0f);
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));
    EXPECT_EQ(fill.anchorMax.x, 1.0f);
    slider.direction = SliderDirection::RightToLeft;
    slider.SetValue(2);
    EXPECT_NEAR(fill.anchorMin.x, 0.8f, 1e-5f);
}

TEST_F(Controls, DropdownOpensOverTheCanvasAndPicksAnOption) {
    auto& dropdown = Control<Dropdown>("Sort", {300, 60}, {0, 200});
    auto& caption = CreateElement(dropdown, "Caption", {300, 60}).object().AddComponent<Text>();
    dropdown.captionText = Ref<Text>(caption);
    dropdown.options = {"Newest", "Cheapest", "Cutest"};
    dropdown.itemHeight = 50;
    int picked = -1;
    dropdown.onValueChanged.Connect([&](int v) { picked = v; });
    Frames(1);
    EXPECT_EQ(caption.text, "Newest");

    Tap({0, 200});
    ASSERT_TRUE(dropdown.isExpanded());
    ASSERT_EQ(dropdown.items().size(), 3u);
    // The list hangs from the dropdown's bottom edge at y 170; below its padding, the third row spans 12..62.
    Tap({0, 37});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(caption.text, "Cutest");

    // A tap elsewhere closes the list and reaches nothing else.
    int behind = 0;
    Control<Button>("Behind", {100, 100}, {-400, -200}).onClick.Connect([&] { ++behind; });
    Tap({0, 200});
    Tap({-400, -200});
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(picked, 2);
}

TEST_F(Controls, InputFieldTakesTypedTextAtTheCaret) {
    auto& field = Control<InputField>("Name", {400, 80});
    auto& shown = CreateElement(field, "Text", {380, 80}).object().AddComponent<Text>();
    field.textComponent = Ref<Text>(shown);
    field.characterLimit = 8;
    std::string ended;
    field.onEndEdit.Connect([&](const std::string& text) { ended = text; });
    Frames(1);

    Input::FeedText("Bella");
    Frames(1);
    EXPECT_EQ(field.text(), "");  // not focused yet
    Tap({0, 0});
    ASSERT_TRUE(field.isFocused());
    Input::FeedText("Bela");
    Frames(1);
    Input::FeedKey("left", true);
    Frames(1);
    Input::FeedKey("left", false);
    Input::FeedText("l");
    Frames(1);
    EXPECT_EQ(field.text(), "Bella");
    EXPECT_EQ(shown.text, "Bella");
    Input::FeedKey("backspace", true);
    Frames(1);
    Input::FeedKey("backspace", false);
    Input::FeedText("é<b>!!!!");
    Frames(1);
    // Eight characters at most, typed at the caret; markup is kept as typed.
    EXPECT_EQ(field.text(), "Belé<b>a");
    EXPECT_FALSE(shown.style.richText);
    EXPECT_EQ(field.caretPosition(), 7);

    // A tap elsewhere ends the edit.
    Tap({0, 300});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, "Belé<b>a");

    field.contentType = ContentType::IntegerNumber;
    field.SetText("-12a3");
    EXPECT_EQ(field.text(), "-123");

    // Clearing the field clears what it shows and tells its listeners.
    std::string changed = "unchanged";
    field.onValueChanged.Connect([&](const std::string& text) { changed = text; });
    field.SetText("");
    EXPECT_EQ(shown.text, "");
    EXPECT_EQ(changed, "");
}

namespace {
// A 300 x 300 viewport with a masked 300 x 1000 column of ten buttons whose top starts at the viewport's top.
ScrollRect& ScrollColumn(Canvas& parent, std::vector<Button*>& rows) {
    RectTransform& view = CreateElement(parent, "Scroll View", {300, 300});
    view.object().AddComponent<Image>();
    view.object().AddComponent<RectMask>();
    auto& scroll = view.object().AddComponent<ScrollRect>();
    RectTransform& content = CreateElement(view, "Content", {300, 1000});
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 1000};
    auto& column = content.object().AddComponent<VerticalLayoutGroup>();
    column.controlChildWidth = true;
    column.childForceExpandWidth = true;
    for (int i = 0; i < 10; ++i) {
        RectTransform& row = CreateElement(content, "Row " + std::to_string(i), {300, 100});
        row.object().AddComponent<Image>();
        rows.push_back(&row.object().AddComponent<Button>());
    }
    scroll.content = Ref<RectTransform>(content);
    scroll.viewport = Ref<RectTransform>(view);
    scroll.horizontal = false;
    return scroll;
}
}  // namespace

TEST_F(Controls, ScrollViewCoastsAfterAFlickAndSpringsBackFromTheEnd) {
    std::vector<Button*> rows;
    ScrollRect& scroll = ScrollColumn(*canvas, rows);
    RectTransform& content = *scroll.content;
    Frames(1);

    // Row 5 lies below the viewport, cut away by the mask: a tap there reaches nothing.
    int clicked_hidden = 0;
    rows[5]->onClick.Connect([&] { ++clicked_hidden; });
    Tap({0, -200});
    EXPECT_EQ(clicked_hidden, 0);

    // Flick upwards and let go: the content coasts on, slowing down.
    int clicked_first = 0;
    rows[0]->onClick.Connect([&] { ++clicked_first; });
    for (int y = 0; y <= 200; y += 40)
        Finger({0, -100.0f + float(y)}, true);
    Finger({0, 100}, false);
    EXPECT_EQ(clicked_first, 0);  // a drag is not a tap
    float after_release = content.anchoredPosition.y;
    float speed = scroll.velocity.y;
    EXPECT_GT(speed, 0);
    Frames(10);
    EXPECT_GT(content.anchoredPosition.y, after_release);
    EXPECT_LT(scroll.velocity.y, speed);
    Run(5);
    EXPECT_EQ(scroll.velocity.y, 0.0f);
    EXPECT_GE(scroll.normalizedPosition().y, -1e-3f);
    EXPECT_LE(scroll.normalizedPosition().y, 1 + 1e-3f);

    // Pull down past the top: it follows less than the finger, then springs back to the top.
    scroll.SetNormalizedPosition({0, 1});
    Frames(1);
    for (int y = 0; y <= 300; y += 50)
        Finger({0, -100.0f - float(y)}, true);
    EXPECT_LT(content.anchoredPosition.y, 0);
    EXPECT_GT(content.anchoredPosition.y, -300);
    Finger({0, -400}, false);
    Run(2);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.5f);
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-3f);
}

TEST_F(Controls, AScrollViewHeldStillBeforeTheReleaseStaysWhereTheFingerLeftIt) {
    std::vector<Button*> rows;
    ScrollRect& scroll = ScrollColumn(*canvas, rows);
    RectTransform& content = *scroll.content;
    Frames(1);
    for (int y = 0; y <= 60; y += 20)
        Finger({0, -100.0f + float(y)}, true);
    // The finger rests a third of a second before it lets go: no flick is left to coast on.
    for (int frame = 0; frame < 20; ++frame)
        Finger({0, -40}, true);
    Finger({0, -40}, false);
    EXPECT_EQ(scroll.velocity.y, 0.0f);
    float left = content.anchoredPosition.y;
    Run(1);
    EXPECT_EQ(content.anchoredPosition.y, left);
}
