// The parental gate: before an action meant for grown-ups, a sum to work out and a row of answer buttons. The right
// answer raises the gated button's correct-answer event; a wrong one or the close button raises its own event and
// shuts the gate (there is no second try). The gate pops in from nothing each time it is shown.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

#include <string>
#include <vector>

// Sits on a gated button and says what the gate's outcomes do.
class ParentalGateButtonLock : public engine::Component {
public:
    engine::Signal<> onCorrectAnswer;
    engine::Signal<> onWrongAnswer;
    engine::Signal<> onClose;
};

class ParentalGate : public engine::Component {
public:
    static constexpr float DEFAULT_SMOOTH_TIME = 0.1f;

    bool parentalGateOn = true;
    std::string questionText = "What is";
    engine::Ref<engine::Text> questionObj;
    engine::Ref<engine::Object> childrenObj;
    std::vector<engine::Ref<engine::Button>> answersObj;
    engine::Ref<ParentalGateButtonLock> lockObj;
    std::vector<int> answers;
    // The addends run from `min` up to, not including, `max`.
    int min = 1;
    int max = 9;
    int val1 = 0;
    int val2 = 0;
    int result = 0;
    float scale = 0;
    float velocity = 0;
    float smoothTime = DEFAULT_SMOOTH_TIME;

    static ParentalGate* instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show(ParentalGateButtonLock* _lockObj);
    void Hide();
    void Close();
    void SubmitAnswer(engine::Button& _btn);

    // How many different sums two addends can make: the most answer buttons that can show distinct numbers.
    int DistinctSums() const;

private:
    void GenerateQuestion();
    int RandomAddend() const;
    void CorrectAnswer();
    void WrongAnswer();
};

// Critically damped smoothing of `current` towards `target` over about `smooth_time` seconds; `velocity` carries
// over from call to call.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta);
