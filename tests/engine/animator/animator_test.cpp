// The animator: default state, clip tracks, triggers and parameters, exit times, events and destruction from them.
#include "engine/animator/animator.hpp"
#include "engine/render/drawing.hpp"

#include "support/engine_test.hpp"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Runs a small controller built by hand on a pet object and checks which state it is in, what its
// clips have moved and which events were heard. The clips act on three targets: the pet's
// position, the scale of its Body child and the alpha of this renderer. Clip events arrive twice,
// as messages at the Listener and through the animator's own signal. Parameters are set between
// frames and change the state only when the next frame runs, whereas Play and enabling act at
// once. The fixture gives the animator its controller before the flush that wakes it.
struct Swatch : Renderer {
    Bounds bounds() const override { return {}; }
    void Draw(DrawContext&) override {}
};

// Keeps the messages in order of arrival, so a case can compare the sequence as well as the count.
struct Listener : Component {
    std::vector<std::string> heard;
    void Awake() override {
        // The name is captured by value; it points to a literal and so outlives the loop.
        for (const char* name : {"Top", "Landed", "Tick"})
            RegisterMessage(name, [this, name] { heard.push_back(name); });
    }
};

// The lambdas keep references to both counters, so these must live as long as the controller. The
// fixture's members do.
std::shared_ptr<AnimatorController> BounceController(int& happy_enters, int& happy_steps) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip idle{.name = "Idle", .length = 1.0f, .loop = true};
    // Rises to 1 at half a second and returns. The event at 0 marks each start of the loop.
    idle.Position({{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1.0f, {0, 0, 0}}}).Event(0.0f, "Tick");
    AnimationClip bounce{.name = "Bounce", .length = 0.5f};
    // Scales the Body child, not the pet. Landed lies at 0.5, exactly the clip's end, so it must
    // fire before the exit transition leaves the state.
    bounce.Scale({{0.0f, glm::vec3(1)}, {0.25f, glm::vec3(1.5f)}, {0.5f, glm::vec3(1)}}, "Body")
        .Event(0.25f, "Top")
        .Event(0.5f, "Landed");
    AnimationClip hide{.name = "Hide", .length = 0.2f};
    hide.Alpha({{0.0f, 1.0f}, {0.2f, 0.0f}});
    controller->clips = {idle, bounce, hide};
    controller->parameters = {{"Bounce", ParameterType::Trigger},
                              {"Hidden", ParameterType::Bool},
                              {"Mood", ParameterType::Int, 1},
                              {"Speed", ParameterType::Float, 0.5f}};
    // Idle is deliberately not first in the list: the start state follows from defaultState and
    // not from the order.
    controller->states = {{.name = "Bounce", .clip = "Bounce"},
                          {.name = "Idle", .clip = "Idle"},
                          {.name = "Hidden", .clip = "Hide"},
                          {.name = "Happy",
                           .onEnter = [&happy_enters](Animator&) { ++happy_enters; },
                           .onUpdate = [&happy_steps](Animator&, float) { ++happy_steps; }}};
    controller->defaultState = "Idle";
    // The first transition names no source state and so applies from any. A condition without a
    // mode asks for the parameter to be set, and Bounce to Idle has no condition and waits for the
    // clip's end.
    controller->transitions = {
        {.to = "Bounce", .conditions = {{"Bounce"}}},
        {.from = "Bounce", .to = "Idle", .hasExitTime = true},
        {.from = "Idle", .to = "Hidden", .conditions = {{"Hidden"}}},
        {.from = "Hidden", .to = "Idle", .conditions = {{"Hidden", ConditionMode::IfNot}}},
        {.from = "Idle", .to = "Happy", .conditions = {{"Mood", ConditionMode::Greater, 2}}},
        {.from = "Happy", .to = "Idle", .conditions = {{"Speed", ConditionMode::Less, 0.1f}}},
    };
    return controller;
}

class Animators : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pet = &scene().Create("pet");
        body = &pet->CreateChild("Body");
        swatch = &pet->AddComponent<Swatch>();
        listener = &pet->AddComponent<Listener>();
        animator = &pet->AddComponent<Animator>();
        animator->controller = BounceController(happy_enters, happy_steps);
        // Collects the same event names through the signal, to be compared with what the Listener
        // heard.
        animator->animationEvent.Connect([this](const std::string& name) { signalled.push_back(name); });
        engine().FlushWakes();
    }
    Object* pet = nullptr;
    Object* body = nullptr;
    Swatch* swatch = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
    int happy_enters = 0;
    int happy_steps = 0;
    std::vector<std::string> signalled;
};
}  // namespace

TEST_F(Animators, StartsInTheDefaultStateAndPlaysItsClip) {
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Four steps of 0.125 reach the top of the idle movement. The tolerance leaves room for the
    // frame that ran before.
    Run(0.5, 0.125);
    EXPECT_NEAR(pet->transform().localPosition().y, 1.0f, 0.15f);
    EXPECT_FLOAT_EQ(animator->ClipLength("Bounce"), 0.5f);
    EXPECT_EQ(animator->ClipLength("Missing"), 0.0f);
    EXPECT_NE(animator->FindClip("Hide"), nullptr);
    // The looping clip's event at its start fires on entry and once every loop.
    Run(2.0, 0.125);
    // About 2.5 seconds have passed in a loop of one second, so the starts at 0, 1 and 2 give
    // three ticks.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Tick", "Tick", "Tick"}));
    EXPECT_EQ(signalled, listener->heard);
    // Whole loops are kept in the figure: 2.5 and not 0.5.
    EXPECT_NEAR(animator->normalizedTime(), 2.5f, 0.2f);
}

TEST_F(Animators, ATriggerStartsAStateThatLeavesAtItsExitTime) {
    Frames(1);
    // Drops the tick from entering Idle at the start, so the one expected at the end is from the
    // return.
    listener->heard.clear();
    animator->SetTrigger("Bounce");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Bounce"));
    Run(0.25, 0.125);
    EXPECT_NEAR(body->transform().localScale().x, 1.5f, 0.1f);
    // Together with the 0.25 before it this passes the clip's length of 0.5, so the state is left
    // through its exit time.
    Run(0.3, 0.125);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Top", "Landed", "Tick"}));
    // Exact: the last key is applied before the state is left, so no part of the stretch remains
    // on the body.
    EXPECT_EQ(body->transform().localScale(), glm::vec3(1));
    // The trigger was used up: no second bounce.
    Run(1.0);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // A trigger reset before the animator runs does nothing.
    animator->SetTrigger("Bounce");
    animator->ResetTrigger("Bounce");
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animators, ParametersWithConditionsMoveBetweenStates) {
    Frames(1);
    animator->SetBool("Hidden", true);
    EXPECT_TRUE(animator->GetBool("Hidden"));
    // Longer than the 0.2 of the hiding clip. It does not loop, so the alpha stays at its last
    // key, 0.
    Run(0.5);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    EXPECT_EQ(swatch->color.a, 0.0f);
    animator->SetBool("Hidden", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // Greater is strict: 2 does not pass the condition and 3 does.
    animator->SetInteger("Mood", 2);
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("Mood", 3);
    EXPECT_EQ(animator->GetInteger("Mood"), 3);
    // The first frame enters the state and the other two update it, hence one enter and two steps.
    Frames(3);
    EXPECT_TRUE(animator->IsInState("Happy"));
    EXPECT_EQ(happy_enters, 1);
    EXPECT_EQ(happy_steps, 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    animator->SetFloat("Speed", 0.0f);
    // With Mood left at 3, Idle would meet the condition for Happy again. Speed at 0 is below 0.1
    // and opens the way back.
    animator->SetInteger("Mood", 0);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animators, DisabledAnimatorsHoldAndStartOverWhenEnabled) {
    Frames(1);
    animator->SetTrigger("Bounce");
    Frames(2);
    animator->SetEnabled(false);
    // Twice the length of the bounce, so an animator that still ran would have left the state by
    // now.
    Run(1.0);
    EXPECT_TRUE(animator->IsInState("Bounce"));
    animator->SetEnabled(true);
    // No frame lies between, so enabling itself returns the animator to its default state.
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Play jumps to any state at a share of its clip.
    animator->Play("Bounce", 0.5f);
    // Half of 0.5 seconds is the key at 0.25. The pose is applied by Play itself without a frame,
    // which allows the tight tolerance.
    EXPECT_NEAR(body->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_TRUE(animator->IsInState("Bounce"));
}

TEST_F(Animators, DestroyingTheObjectFromAnEventEndsTheStep) {
    Frames(1);
    std::vector<std::string> heard;
    listener->RegisterMessage("Top", [this, &heard] {
        heard.push_back("Top");
        Destroy(*pet);
    });
    listener->RegisterMessage("Landed", [&heard] { heard.push_back("Landed"); });
    // Turns false once the object is destroyed; the plain pointer would give no sign of it.
    Ref<Object> held(pet);
    animator->SetTrigger("Bounce");
    Frames(1);
    // One long step passes both events of the bounce; the object is gone after the first.
    engine().Frame(1.0);
    // Landed lies within the same long step, so it would be heard too if the animator went on
    // after the destruction.
    EXPECT_EQ(heard, std::vector<std::string>{"Top"});
    EXPECT_FALSE(held);
}

TEST_F(Animators, UnknownStatesAreReported) {
    ExpectErrors(1);
    // Quiet only around the one call, so that later messages are logged as usual.
    log::SetQuiet(true);
    animator->Play("Nowhere");
    log::SetQuiet(false);
    // The failed call leaves the current state as it was. No frame has run, so waking alone had
    // entered Idle.
    EXPECT_TRUE(animator->IsInState("Idle"));
}
