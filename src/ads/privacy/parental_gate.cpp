/*
 * Poses a sum and reports the outcome through the signals of the lock object handed to Show. Show
 * stores that lock, restarts the pop-in and builds a question; a pressed button then reaches
 * SubmitAnswer, which compares its label with the stored result. Every outcome emits its signal
 * first and hides the children afterwards. Update only drives the scale, and Awake makes the
 * component reachable through instance().
 */
#include "ads/privacy/parental_gate.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace {
engine::Ref<ParentalGate>& Registered() {
    static engine::Ref<ParentalGate> registered;
    return registered;
}

// The polynomial that approximates the exponential in critically damped smoothing.
constexpr float kDampA = 0.48f;
constexpr float kDampB = 0.235f;
// Keeps the division finite: a smoothing time of 0 gives an omega of 2 / 0.0001 = 20000.
constexpr float kMinSmoothTime = 0.0001f;
}  // namespace

// From 0 towards 1 at rest, with a smoothing time of 0.1 and a delta of 0.016, omega is 20 and x
// is 0.32, so decay is about 0.726. The step returns about 0.041 and leaves a velocity of about
// 4.65 for the next call.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta) {
    float omega = 2.0f / std::max(kMinSmoothTime, smooth_time);
    float x = omega * delta;
    float decay = 1.0f / (1.0f + x + kDampA * x * x + kDampB * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (next > target)) {
        // Also reached when current already equals target with no velocity, since both comparisons
        // are then false; the value stays exactly on target.
        next = target;
        velocity = 0;
    }
    return next;
}

ParentalGate* ParentalGate::instance() {
    return Registered().get();
}

void ParentalGate::Awake() {
    Registered() = engine::Ref<ParentalGate>(this);
}

void ParentalGate::Start() {
    Hide();
}

void ParentalGate::OnDestroy() {
    // A gate that has been replaced by a later Awake must not clear the newer registration.
    if (Registered().get() == this) Registered() = nullptr;
}

void ParentalGate::Update() {
    scale = SmoothDamp(scale, 1.0f, velocity, smoothTime, engine::Time::unscaledDelta());
    transform().SetLocalScale(scale);
}

void ParentalGate::Show(ParentalGateButtonLock* _lockObj) {
    // Stored before the switch is tested, because CorrectAnswer emits through lockObj. With the
    // gate off, the action counts as answered at once and no question is made.
    lockObj = engine::Ref<ParentalGateButtonLock>(_lockObj);
    if (!parentalGateOn) {
        CorrectAnswer();
        return;
    }
    scale = 0;
    velocity = 0;
    // Applied here as well as in Update, so the children do not appear at the previous scale
    // first.
    transform().SetLocalScale(0.0f);
    if (childrenObj) childrenObj->SetActive(true);
    GenerateQuestion();
}

void ParentalGate::Hide() {
    if (childrenObj) childrenObj->SetActive(false);
}

void ParentalGate::Close() {
    if (lockObj) lockObj->onClose.Emit();
    Hide();
}

void ParentalGate::SubmitAnswer(engine::Button& _btn) {
    auto* label = _btn.object().GetComponentInChildren<engine::Text>(true);
    // The comparison is on text, so a label must hold just the decimal number that
    // GenerateQuestion wrote. A button without a label counts as wrong.
    if (label && label->text == std::to_string(result))
        CorrectAnswer();
    else
        WrongAnswer();
}

int ParentalGate::DistinctSums() const {
    // Sums run from 2 * min to 2 * (max - 1). With 1 and 9 that is 2 to 16, so 15 sums; an empty
    // range gives 0 instead of a negative count.
    return std::max(0, 2 * (max - min) - 1);
}

int ParentalGate::RandomAddend() const {
    return engine::random::Range(min, max);
}

void ParentalGate::GenerateQuestion() {
    val1 = RandomAddend();
    val2 = RandomAddend();
    result = val1 + val2;
    if (questionObj) questionObj->text = fmt::format("{} {} + {} = ?", questionText, val1, val2);

    int wanted = int(answersObj.size());
    if (wanted > DistinctSums()) {
        engine::log::Error("the parental gate has {} answer buttons but only {} different sums", wanted,
                           DistinctSums());
        // Without this cap the loop below would never end, as it accepts only sums not yet in the
        // list.
        wanted = DistinctSums();
    }
    // The right answer goes in first so that it is sure to be present; sorting later keeps its
    // place from giving it away. A result of 7 with wrong sums 12, 5 and 9 shows as 5, 7, 9, 12.
    answers.assign(1, result);
    while (int(answers.size()) < wanted) {
        int wrong = RandomAddend() + RandomAddend();
        if (std::find(answers.begin(), answers.end(), wrong) == answers.end()) answers.push_back(wrong);
    }
    std::sort(answers.begin(), answers.end());

    // Buttons beyond the sums there are stay hidden.
    for (std::size_t i = 0; i < answersObj.size(); ++i) {
        engine::Button* button = answersObj[i].get();
        if (!button) continue;
        bool used = i < answers.size();
        button->object().SetActive(used);
        if (!used) continue;
        if (auto* label = button->object().GetComponentInChildren<engine::Text>(true))
            label->text = std::to_string(answers[i]);
    }
}

void ParentalGate::CorrectAnswer() {
    if (lockObj) lockObj->onCorrectAnswer.Emit();
    Hide();
}

void ParentalGate::WrongAnswer() {
    if (lockObj) lockObj->onWrongAnswer.Emit();
    Hide();
}
