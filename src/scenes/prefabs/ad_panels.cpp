/*
 * Builds two covering panels in code, the no-ads notice and the parental gate, and wires their
 * buttons. Each builder makes a stretched holder that carries the controlling component, puts the
 * visible part in a child under it, and hands the component references to the parts it works with.
 * The notice closes from its button or from a countdown that starts anew at every opening. The
 * gate receives its question text and ten answer buttons, and a locked button asks it to show
 * itself. Handlers keep references and test them first, so one that outlives its target does
 * nothing.
 */
#include "scenes/prefabs/ad_panels.hpp"

#include "ads/panels/ad_timer.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "ads/panels/pop_in.hpp"
#include "ads/panels/ui_sounds.hpp"
#include "ads/privacy/parental_gate.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/font.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/debug_service/event_trigger.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::prefabs {
namespace {
constexpr glm::vec2 kNoAdsWindow{560.0f, 430.0f};
constexpr glm::vec2 kNoAdsPicture{250.0f, 250.0f};
constexpr glm::vec2 kNoAdsPictureAt{0.0f, 40.0f};
constexpr float kNoAdsBadge = 104.0f;
constexpr glm::vec2 kNoAdsBadgeAt{96.0f, -40.0f};
constexpr float kNoAdsClose = 150.0f;
// Half the window's height below its middle, so the button sits across the lower edge.
constexpr glm::vec2 kNoAdsCloseAt{0.0f, -215.0f};
// The panel closes by itself once its bar has emptied, a short while after it opened.
constexpr glm::vec2 kNoAdsBar{340.0f, 40.0f};
constexpr glm::vec2 kNoAdsBarAt{0.0f, -110.0f};
constexpr glm::vec2 kNoAdsBarInset{8.0f, 8.0f};
// Passed to the timer together with the delay below each time the panel opens.
constexpr float kNoAdsSeconds = 5.0f;
constexpr float kNoAdsDelay = 0.5f;

constexpr glm::vec2 kGateWindow{940.0f, 540.0f};
constexpr glm::vec2 kGateLockAt{-400.0f, 200.0f};
constexpr float kGateLock = 92.0f;
constexpr glm::vec2 kGateTitle{600.0f, 60.0f};
constexpr glm::vec2 kGateTitleAt{0.0f, 200.0f};
constexpr float kGateTitleSize = 34.0f;
constexpr glm::vec2 kGateQuestion{820.0f, 100.0f};
constexpr glm::vec2 kGateQuestionAt{0.0f, 105.0f};
constexpr float kGateQuestionSize = 72.0f;
constexpr int kGateColumns = 5;
constexpr int kGateRows = 2;
constexpr glm::vec2 kGateAnswer{150.0f, 124.0f};
// With these gaps the five columns take 5 * 150 + 4 * 22 = 838 of the window's 940 units. The two
// rows take 270, from 20 down to -250, which leaves 20 above the lower edge at -270. A larger
// answer or another row needs a larger window.
constexpr glm::vec2 kGateAnswerGap{22.0f, 22.0f};
constexpr float kGateAnswersTop = 20.0f;
constexpr float kGateAnswerSize = 64.0f;
constexpr float kGateClose = 110.0f;
constexpr glm::vec2 kGateCloseAt{445.0f, 245.0f};
// The dim behind the gate is this much bigger than the screen, so that it covers it while the gate pops in.
constexpr float kGateDimOversize = 3.0f;

// Pastel grounds inside the kit's white panels.
const engine::Color kNoAdsTint = engine::Color::Hex(0xe8f3ff);
const engine::Color kGateTint = engine::Color::Hex(0xf3ecff);
const engine::Color kGateTitleColor = engine::Color::Hex(0x7a52b3);
const engine::Color kGateQuestionColor = engine::Color::Hex(0xffffff);
const engine::Color kGateQuestionOutline = engine::Color::Hex(0x7a52b3);
const engine::Color kAnswerColor = engine::Color::Hex(0xffffff);
const engine::Color kAnswerOutline = engine::Color::Hex(0xb86a12);
// A bar that empties over `kNoAdsSeconds` each time the panel opens, and then closes it.
void AddNoAdsCountdown(engine::RectTransform& window, engine::Ref<engine::Object> panel) {
    // The frame carries the slider, the trigger and the timer, so all three are switched on and
    // off with the panel that contains them.
    engine::RectTransform& frame = AddPanel(window, "Countdown", "bar_frame", kNoAdsBar, kNoAdsBarAt);
    frame.object().GetComponent<engine::Image>()->raycastTarget = false;
    engine::RectTransform& track = engine::CreateElement(frame, "Track", glm::vec2(0.0f));
    track.Stretch();
    // On a stretched element the size is relative to the parent, so a negative one makes a margin:
    // the track is 324 by 24 inside the 340 by 40 frame.
    track.sizeDelta = -2.0f * kNoAdsBarInset;
    engine::RectTransform& fill = AddPanel(track, "Fill", "bar_fill_blue", glm::vec2(0.0f), glm::vec2(0.0f));
    fill.Stretch();
    fill.object().GetComponent<engine::Image>()->raycastTarget = false;
    auto& slider = frame.object().AddComponent<engine::Slider>();
    slider.fillRect = &fill;
    // The slider only shows the time left; the child cannot drag it.
    slider.interactable = false;
    slider.SetValueWithoutNotify(1.0f);

    // The trigger comes first, so the timer is armed before it is enabled.
    auto& opened = frame.object().AddComponent<Norvale::Utils::Debug::EventTrigger>();
    auto& timer = frame.object().AddComponent<AdTimer>();
    timer.slider = &slider;
    engine::Ref<AdTimer> timer_ref(&timer);
    // Runs whenever the frame becomes enabled, which is what restarts the countdown at a second
    // opening. Starting the timer once at build time would serve only the first.
    opened.EnabledEvent.Connect(timer_ref, [timer_ref] {
        if (timer_ref) timer_ref->StartTimer(kNoAdsSeconds, kNoAdsDelay);
    });
    // Hides the whole panel root. That disables the frame as well, so the next opening enables it
    // again and sets off the trigger above.
    timer.onFinishEvent.Connect(timer_ref, [panel] {
        if (panel) panel->SetActive(false);
    });
}
}  // namespace

// Wraps the sound hook that is installed at the time of the call, so the hook must be set before.
// The static flag keeps a second call from wrapping the wrapper.
void ClickPanelsOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // A copy taken before the hook is replaced. If the new function read the hook itself, it would
    // call itself without end.
    auto own = Norvale::play_ui_sound;
    Norvale::play_ui_sound = [own](engine::Object& pressed, std::string_view clip) {
        // The sound manager is looked up at each press and not once at start, because the answer
        // can change with the scene. With no manager and no earlier hook, the press is silent.
        if (!Sounds::SoundsController::instance() && own) own(pressed, clip);
    };
}

engine::Canvas& CreatePanelCanvas(engine::Scene& scene, int sorting_order) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "PanelCanvas");
    canvas.sortingOrder = sorting_order;
    return canvas;
}

// The component sits on the holder, which stays active, while only the root below it is opened and
// closed. The component therefore stays enabled when the panel is closed.
NoAdsPanel& BuildNoAdsPanel(engine::Canvas& canvas) {
    engine::RectTransform& holder = engine::CreateElement(canvas, "NoAdsPanel", glm::vec2(0.0f));
    holder.Stretch();
    auto& no_ads = holder.object().AddComponent<NoAdsPanel>();

    engine::RectTransform& root = engine::CreateElement(holder, "NoAdsPanelRoot", glm::vec2(0.0f));
    root.Stretch();
    no_ads.panel = engine::Ref<engine::Object>(&root.object());
    AddDim(root);

    engine::RectTransform& window = AddPanel(root, "Window", "panel_blue", kNoAdsWindow, glm::vec2(0.0f), kNoAdsTint);
    // The pop-in is on the window alone, so the dim behind it covers the screen without growing
    // along.
    window.object().AddComponent<Norvale::PopIn>();
    AddPicture(window, "Picture", "icon_video", kNoAdsPicture, kNoAdsPictureAt);
    // A red cross on the screen: there is no video to watch now.
    AddRoundButtonFace(window, "NoVideo", "button_red", "icon_close", kNoAdsBadge, kNoAdsBadgeAt);

    engine::Ref<engine::Object> panel = no_ads.panel;
    AddNoAdsCountdown(window, panel);

    engine::Button& close = AddRoundButton(window, "Close", "button_green", "icon_yes", kNoAdsClose, kNoAdsCloseAt);
    close.onClick.Connect(engine::Ref<engine::Button>(&close), [panel] {
        if (panel) panel->SetActive(false);
    });
    // Done last, so the panel is returned closed. Switching this object on is what opens it and
    // starts the countdown.
    root.object().SetActive(false);
    return no_ads;
}

// The gate's component is on the holder and its visible part in `Content`, which it knows as
// `childrenObj`. The question and the answers must be handed over too, as the gate gets them only
// through the fields set here.
ParentalGate& BuildParentalGate(engine::Canvas& canvas) {
    engine::RectTransform& holder = engine::CreateElement(canvas, "ParentalGate", glm::vec2(0.0f));
    holder.Stretch();
    auto& gate = holder.object().AddComponent<ParentalGate>();

    engine::RectTransform& content = engine::CreateElement(holder, "Content", glm::vec2(0.0f));
    content.Stretch();
    gate.childrenObj = engine::Ref<engine::Object>(&content.object());
    engine::RectTransform& dim = AddDim(content);
    // The anchors become -1 and 2 on both axes, so the dim spans three times its parent and stays
    // centred on it.
    dim.SetAnchors(glm::vec2(0.5f - kGateDimOversize / 2), glm::vec2(0.5f + kGateDimOversize / 2));

    engine::RectTransform& window =
        AddPanel(content, "Window", "panel_purple", kGateWindow, glm::vec2(0.0f), kGateTint);
    AddPicture(window, "Lock", "icon_lock", glm::vec2(kGateLock), kGateLockAt);
    AddLabel(window, "Title", "For grown-ups", kGateTitle, kGateTitleAt,
             {.size = kGateTitleSize, .color = kGateTitleColor});
    // Left empty here; the gate holds a reference to this text for its sum.
    engine::Text& question = AddLabel(window, "Question", "", kGateQuestion, kGateQuestionAt,
                                      {.size = kGateQuestionSize,
                                       .color = kGateQuestionColor,
                                       .outline = kGateQuestionOutline,
                                       .outline_width = 6.0f});
    gate.questionObj = engine::Ref<engine::Text>(&question);

    engine::Ref<ParentalGate> gate_ref(&gate);
    glm::vec2 step = kGateAnswer + kGateAnswerGap;
    for (int row = 0; row < kGateRows; ++row) {
        for (int column = 0; column < kGateColumns; ++column) {
            int index = row * kGateColumns + column;
            // Columns are centred around zero: with a step of 172 they stand at -344, -172, 0, 172
            // and 344. Rows are placed by their middle, so the first is at 20 - 62 = -42 and the
            // second, 146 lower, at -188.
            glm::vec2 at{(float(column) - float(kGateColumns - 1) / 2) * step.x,
                         kGateAnswersTop - kGateAnswer.y / 2 - float(row) * step.y};
            engine::Button& answer = AddTextButton(
                window, "Answer" + std::to_string(index + 1), "button_yellow", kGateAnswer, at,
                {.size = kGateAnswerSize, .color = kAnswerColor, .outline = kAnswerOutline, .outline_width = 6.0f});
            engine::Ref<engine::Button> answer_ref(&answer);
            // Submits the pressed button itself and not its index, so the handler does not depend
            // on where the button stands in the list.
            answer.onClick.Connect(answer_ref, [gate_ref, answer_ref] {
                if (gate_ref && answer_ref) gate_ref->SubmitAnswer(*answer_ref);
            });
            // Filled row by row from the left, so entry 0 is `Answer1` and entry 9 is `Answer10`.
            gate.answersObj.push_back(answer_ref);
        }
    }

    engine::Button& close = AddRoundButton(window, "Close", "button_red", "icon_close", kGateClose, kGateCloseAt);
    close.onClick.Connect(gate_ref, [gate_ref] {
        if (gate_ref) gate_ref->Close();
    });
    return gate;
}

// Only `on_correct` waits for the gate. Other handlers on the button's `onClick` still run at
// every press, so the guarded action must not be connected there.
ParentalGateButtonLock& LockBehindGate(engine::Button& button, std::function<void()> on_correct) {
    auto& lock = button.object().AddComponent<ParentalGateButtonLock>();
    engine::Ref<ParentalGateButtonLock> lock_ref(&lock);
    lock.onCorrectAnswer.Connect(lock_ref, std::move(on_correct));
    button.onClick.Connect(lock_ref, [lock_ref] {
        // The gate is looked up when the button is pressed, so the lock may be made before the
        // gate exists. In a scene without a gate the press does nothing.
        if (ParentalGate* gate = ParentalGate::instance()) gate->Show(lock_ref.get());
    });
    return lock;
}

}  // namespace scenes::prefabs
