/*
 * Checks the parental gate's questions, answers, outcomes and opening animation without any real
 * input. MakeGate builds a gate with a chosen number of answer buttons and a lock whose three
 * events feed the counters. A test then calls Show with that lock, reads the public fields of the
 * gate, and answers through SubmitAnswer or Close. The gate must have started before Show is
 * called, as it hides its content on starting, so MakeGate runs a frame before returning.
 */
#include "ads/privacy/parental_gate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "support/engine_test.hpp"

#include <algorithm>
#include <set>

namespace {

class ParentalGateTest : public testing_support::EngineTest {
protected:
    // A gate with `buttons` answer buttons, each with a text child, and a lock whose outcomes are counted.
    ParentalGate& MakeGate(int buttons) {
        engine::Object& root = scene().Create("Gate");
        auto& gate = root.AddComponent<ParentalGate>();
        engine::Object& content = root.CreateChild("Content");
        gate.childrenObj = engine::Ref<engine::Object>(&content);
        gate.questionObj = engine::Ref<engine::Text>(&content.CreateChild("Question").AddComponent<engine::Text>());
        for (int i = 0; i < buttons; ++i) {
            engine::Object& button = content.CreateChild("Answer" + std::to_string(i));
            button.CreateChild("Label").AddComponent<engine::Text>();
            gate.answersObj.emplace_back(&button.AddComponent<engine::Button>());
        }
        engine::Object& gated = scene().Create("Gated");
        lock = &gated.AddComponent<ParentalGateButtonLock>();
        lock->onCorrectAnswer.Connect([this] { ++correct; });
        lock->onWrongAnswer.Connect([this] { ++wrong; });
        lock->onClose.Connect([this] { ++closed; });
        engine().FlushWakes();
        Frames(1);
        return gate;
    }

    static std::string Label(const engine::Button& button) {
        return button.object().GetComponentInChildren<engine::Text>(true)->text;
    }
    // Inactive buttons are passed over, so a spare button with an old label on it isn't taken for
    // an answer. Returns null when no active button shows the value.
    engine::Button* ButtonShowing(ParentalGate& gate, int value) {
        for (auto& button : gate.answersObj)
            if (button->object().activeSelf() && Label(*button) == std::to_string(value)) return button.get();
        return nullptr;
    }

    ParentalGateButtonLock* lock = nullptr;
    int correct = 0;
    int wrong = 0;
    int closed = 0;
};

TEST_F(ParentalGateTest, QuestionsHaveDistinctSortedAnswersWithTheResultAmongThem) {
    ParentalGate& gate = MakeGate(4);
    EXPECT_FALSE(gate.childrenObj->activeSelf()) << "hidden once started";
    std::set<int> addends;
    // Many rounds are needed because the questions are random. They check the rules on many draws
    // and let each addend from 1 to 8 turn up: with two even draws a round, the chance of one
    // value missing from all 400 is vanishingly small.
    for (int round = 0; round < 200; ++round) {
        gate.Show(lock);
        ASSERT_TRUE(gate.childrenObj->activeSelf());
        addends.insert(gate.val1);
        addends.insert(gate.val2);
        EXPECT_EQ(gate.questionObj->text,
                  "What is " + std::to_string(gate.val1) + " + " + std::to_string(gate.val2) + " = ?");
        ASSERT_EQ(gate.answers.size(), 4u);
        EXPECT_TRUE(std::is_sorted(gate.answers.begin(), gate.answers.end()));
        // A set drops duplicates, so a size of 4 proves the four answers distinct.
        EXPECT_EQ(std::set<int>(gate.answers.begin(), gate.answers.end()).size(), 4u);
        EXPECT_NE(std::find(gate.answers.begin(), gate.answers.end(), gate.result), gate.answers.end());
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Label(*gate.answersObj[i]), std::to_string(gate.answers[i]));
        // Wrong answers must also be sums the gate could ask for: 1 + 1 = 2 is the least and 8 + 8
        // = 16 the greatest. A number outside that range would give itself away.
        for (int answer : gate.answers) {
            EXPECT_GE(answer, 2);
            EXPECT_LE(answer, 16);
        }
    }
    EXPECT_EQ(addends, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ParentalGateTest, MoreButtonsThanSumsFillOnlyAsManyAndSayWhy) {
    // Addends from 1 to 8 give the sums 2 to 16, which are 15 different values. With 18 buttons,
    // 15 are filled, the last three are switched off and one error is logged.
    ParentalGate& gate = MakeGate(18);
    int errors = 0;
    std::uint64_t listener = engine::log::Listen([&](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) ++errors;
    });
    gate.Show(lock);
    // The listener holds a reference to the local counter, so it is removed before that counter
    // goes out of scope.
    engine::log::Unlisten(listener);
    EXPECT_EQ(errors, 1);
    ASSERT_EQ(gate.answers.size(), 15u);
    for (int sum = 2; sum <= 16; ++sum)
        EXPECT_NE(ButtonShowing(gate, sum), nullptr) << sum;
    for (std::size_t i = 15; i < 18; ++i)
        EXPECT_FALSE(gate.answersObj[i]->object().activeSelf());

    // A narrower range leaves fewer sums still.
    gate.min = 3;
    gate.max = 5;
    gate.Show(lock);
    EXPECT_EQ(gate.answers, (std::vector<int>{6, 7, 8}));
}

TEST_F(ParentalGateTest, OutcomesRaiseTheirEventAndCloseTheGate) {
    ParentalGate& gate = MakeGate(4);
    gate.Show(lock);
    gate.SubmitAnswer(*ButtonShowing(gate, gate.result));
    EXPECT_EQ(correct, 1);
    EXPECT_FALSE(gate.childrenObj->activeSelf());

    gate.Show(lock);
    // Falls back to the second answer when the first is the result, which works because no two
    // answers are equal.
    int wrong_answer = gate.answers[0] == gate.result ? gate.answers[1] : gate.answers[0];
    gate.SubmitAnswer(*ButtonShowing(gate, wrong_answer));
    EXPECT_EQ(wrong, 1);
    EXPECT_FALSE(gate.childrenObj->activeSelf()) << "no second try";

    gate.Show(lock);
    gate.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(gate.childrenObj->activeSelf());

    // Without a lock the outcomes only close the gate.
    gate.Show(nullptr);
    gate.Close();
    // One event of each kind has been raised so far. A total of 3 shows that closing without a
    // lock raised none.
    EXPECT_EQ(correct + wrong + closed, 3);
}

TEST_F(ParentalGateTest, SwitchedOffGatePassesAtOnceAndNeverShows) {
    ParentalGate& gate = MakeGate(4);
    gate.parentalGateOn = false;
    gate.Show(lock);
    // With the gate off, Show itself raises the right-answer event, so a locked button still does
    // its work without a question.
    EXPECT_EQ(correct, 1);
    EXPECT_FALSE(gate.childrenObj->activeSelf());
}

TEST_F(ParentalGateTest, PopsInFromNothingOnRealTime) {
    ParentalGate& gate = MakeGate(4);
    // Game time stands still, so the gate can grow only if its animation follows real time.
    engine::Time::SetScale(0);
    gate.Show(lock);
    // Read before any frame has run: Show sets the size to zero itself, so the gate can't flash at
    // full size first.
    EXPECT_EQ(gate.transform().localScale().x, 0.0f);
    Frames(3);
    float early = gate.transform().localScale().x;
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(early, 0.9f);
    Run(0.6);
    EXPECT_NEAR(gate.transform().localScale().x, 1.0f, 0.01f);
    EXPECT_LE(gate.transform().localScale().x, 1.0f) << "no overshoot";
}

}  // namespace
