// The playtest script reader: every mistake is caught before anything runs, with its line.
#include "playtest/runner/script.hpp"

#include <gtest/gtest.h>

using namespace playtest;

// Checks the reader that turns a playtest script into steps with their lines and arguments, and
// the helpers around it: ParseCondition for the words of a condition, Compare for numbers,
// AllowedErrors for the finished list of steps. No step is carried out here. Mistakes surface as a
// ScriptError from parsing itself, which is why the table of bad scripts calls nothing but
// ParseScript.
TEST(PlaytestScript, ReadsStepsCommentsAndQuotedArguments) {
    auto steps = ParseScript(
        "# start\nwait 1.5\n\ntap \"Play Button\"  # the big one\nuntil text Score \"10 coins\" "
        "within 3\ndrag Cat Bowl\n");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].args, std::vector<std::string>{"Play Button"});
    // The reader leaves "within" and its number among the arguments, as plain words.
    EXPECT_EQ(steps[2].args, (std::vector<std::string>{"text", "Score", "10 coins", "within", "3"}));
    EXPECT_EQ(steps[3].line, 6);
}

TEST(PlaytestScript, MistakesNameTheirLine) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    for (Case c :
         {Case{"wait 1\nwat 2\n", 2, "unknown step"},
          Case{"wait soon\n", 1, "not a number"},
          Case{"tap\n", 1, "wrong number of arguments"},
          Case{"tap \"open\n", 1, "unclosed quote"},
          Case{"wait 1\n\nexpect stat gold ~ 3\n", 3, "unknown comparison"},
          Case{"expect colour red\n", 1, "unknown condition"},
          Case{"until scene Map within x\n", 1, "not a number"},
          Case{"resize big\n", 1, "WxH"},
          Case{"expect money >= lots\n", 1, "not a number"},
          Case{"clock +1\nclock -3600\nclock back\n", 3, "not a number"},
          Case{"memory now\n", 1, "wrong number"},
          Case{"swipe -400 1\nswipe left\n", 2, "not a number"},
          Case{"allow warning slow\n", 1, "allow takes"},
          Case{"expect not not\n", 1, "missing condition"},
          Case{"until not plays Cat one idle\n", 1, "not a number"},
          Case{"closed soon\n", 1, "not a number"},
          Case{"set stat day Monday\n", 1, "not a number"},
          Case{"record a.wav\nexpect loudness rms < -20\nexpect loudness loud < 3\n", 3, "unknown loudness measure"},
          Case{"until loudness peak <= high within 2\n", 1, "not a number"},
          Case{"record\n", 1, "wrong number"}}) {
        try {
            ParseScript(c.script);
            // Reached only when ParseScript did not throw.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line(), c.line) << c.script;
            // Only a part of the message is compared, so its wording around that part may change.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(PlaytestScript, ComparisonsAndConditions) {
    EXPECT_TRUE(Compare(3, ">=", 3));
    EXPECT_FALSE(Compare(3, ">", 3));
    EXPECT_TRUE(Compare(2, "!=", 3));
    EXPECT_TRUE(Compare(2, "<", 3));
    Condition stat = ParseCondition({"stat", "gold_gained", ">", "4"}, 1);
    EXPECT_EQ(stat.kind, "stat");
    // The kind is taken off the front, leaving the name, the comparison and the number.
    EXPECT_EQ(stat.args.size(), 3u);
    EXPECT_THROW(ParseCondition({"visible"}, 1), ScriptError);
    Condition opposite = ParseCondition({"not", "heard", "Click"}, 1);
    EXPECT_EQ(opposite.kind, "heard");
    EXPECT_TRUE(opposite.negated);
    // Each "not" flips the condition, so two cancel out.
    EXPECT_FALSE(ParseCondition({"not", "not", "scene", "Map"}, 1).negated);
}

TEST(PlaytestScript, AllowedErrorsAndTextStatsAreReadFromTheWholeScript) {
    auto steps = ParseScript("set text last_day 2026-12-29\ntap Go\nallow error \"no fill\"\n");
    // A text value is kept as written, whereas "set stat" insists on a number.
    EXPECT_EQ(steps[0].args.back(), "2026-12-29");
    EXPECT_EQ(AllowedErrors(steps), std::vector<std::string>{"no fill"});
}
