// The shared utilities: version codes, tolerant number and date reading, bundle ids, texts and arcs.
#include "framework/core/extension_methods.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/settings.hpp"
#include "support/engine_test.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/io/format.hpp"

#include <cmath>

using Norvale::SystemUtils;

namespace {
// Feeds literal inputs to the shared helpers and compares the results with exact values, or with a
// tolerance where a clock is involved. The fixture listens to the engine log and sorts messages by
// type into two lists, so a test can count what a single call reported. The number and date
// readers keep the culture that last worked in static fields, so the order of calls inside those
// tests is part of what they check. The frame-time test instead drives the engine clock with
// frames of chosen length.
class Utils : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        listener_ = engine::log::Listen([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors_.push_back(message);
            if (type == engine::LogType::Log) infos_.push_back(message);
        });
    }
    void TearDown() override {
        // The listener's callback holds `this`, so it has to go before the fixture's vectors do; a
        // later log line would otherwise write into destroyed memory.
        engine::log::Unlisten(listener_);
        EngineTest::TearDown();
    }
    std::vector<std::string> errors_;
    std::vector<std::string> infos_;
    std::uint64_t listener_ = 0;
};
}  // namespace

// Each part weighs a thousand times the one to its right, counted from the last part: 1.2.3 gives
// 1*1000000 + 2*1000 + 3 = 1002003, while 2.10 gives 2*1000 + 10 = 2010. A first part of 3000000
// would need 3000000000000, beyond a 32-bit int, and yields -1 like text that is not a number.
TEST_F(Utils, VersionCodes) {
    struct Case {
        const char* text;
        int code;
        const char* error;
    };
    const Case cases[] = {
        {"1.2.3", 1002003, nullptr},
        {"2.10", 2010, nullptr},
        {"7", 7, nullptr},
        {"1.2.x", -1, "string parameter couldn't be converted into an int"},
        {"", -1, "string parameter couldn't be converted into an int"},
        {"3000000.0.0", -1, "CHECKED and CAUGHT: "},
    };
    for (const Case& c : cases) {
        errors_.clear();
        EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(c.text), c.code) << c.text;
        // Fatal on purpose, because `errors_[0]` is read next and needs an entry.
        ASSERT_EQ(errors_.size(), c.error ? 1u : 0u) << c.text;
        if (c.error) {
            EXPECT_NE(errors_[0].find(c.error), std::string::npos) << errors_[0];
        }
    }
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1002003), "1_2_3");
    // The way back fills in three parts, so 2010, read above from "2.10", returns with a leading
    // zero part.
    EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(2010), "0_2_10");
}

TEST_F(Utils, NumbersReadInAnyCulture) {
    EXPECT_DOUBLE_EQ(Norvale::MathUtils::ParseDouble("1,5", 0), 1.5);
    EXPECT_DOUBLE_EQ(Norvale::MathUtils::ParseDouble(" -2.25 ", 0), -2.25);
    // With a point further on, the comma separates thousands; in "1,5" above it was the decimal
    // mark.
    EXPECT_DOUBLE_EQ(Norvale::MathUtils::ParseDouble("1,234.5", 0), 1234.5);
    // Still empty, so none of the readings above had to remember another culture.
    EXPECT_TRUE(Norvale::MathUtils::culture_info.empty());
    infos_.clear();
    EXPECT_EQ(Norvale::MathUtils::ParseDouble("kitten", 7), 7);
    EXPECT_EQ(infos_.size(), 1u);
    // Both separators the other way round: read by the first culture that takes it, which is then tried second.
    EXPECT_DOUBLE_EQ(Norvale::MathUtils::ParseDouble("1.234,5", 0), 1234.5);
    EXPECT_EQ(Norvale::MathUtils::culture_info, "de-DE");
    infos_.clear();
    EXPECT_DOUBLE_EQ(Norvale::MathUtils::ParseDouble("2.000,25", 0), 2000.25);
    EXPECT_EQ(infos_.size(), 1u) << "only the current culture failed before the remembered one read it";
    // The text "NaN" yields the fallback instead of a not-a-number value, which would compare
    // unequal even to itself.
    EXPECT_EQ(Norvale::MathUtils::ParseFloat("NaN", 3.0f), 3.0f);
    EXPECT_EQ(Norvale::MathUtils::ParseFloat("0,5", 3.0f), 0.5f);
}

TEST_F(Utils, DatesAreAcceptedOnlyWithinAWeek) {
    using engine::WallClock;
    auto now = WallClock::Now();
    // About six weeks back, so the fallback cannot be mistaken for the day-old time the reader
    // should return.
    auto fallback = now - std::chrono::hours(1000);
    auto text = [](WallClock::TimePoint at, std::string_view pattern) {
        return engine::io::FormatDate(engine::io::ToDateTime(at, engine::io::Zone::Local), pattern);
    };
    auto day_ago = now - std::chrono::hours(24);
    auto read = SystemUtils::DateTimeParse(text(day_ago, engine::io::kGeneralDatePattern), fallback);
    EXPECT_NEAR(std::chrono::duration<double>(read - day_ago).count(), 0, 1);
    // Another culture's order is found and remembered.
    read = SystemUtils::DateTimeParse(text(day_ago, "dd.MM.yyyy HH:mm:ss"), fallback);
    // The text stops at whole seconds, so the fraction held by `day_ago` is lost and the
    // comparison allows one second.
    EXPECT_NEAR(std::chrono::duration<double>(read - day_ago).count(), 0, 1);
    EXPECT_EQ(SystemUtils::current_culture, "de-DE");
    // Too old, or not a date: the default.
    EXPECT_EQ(
        SystemUtils::DateTimeParse(text(now - std::chrono::hours(24 * 8), engine::io::kGeneralDatePattern), fallback),
        fallback);
    EXPECT_EQ(SystemUtils::DateTimeParse("yesterday", fallback), fallback);
}

TEST_F(Utils, BundleIdsTextsAndLanguages) {
    // "air." is cut off when it leads the id; in the next case it stands in the middle and stays.
    EXPECT_EQ(SystemUtils::GetBundleID("air.com.norvale.pets"), "com.norvale.pets");
    EXPECT_EQ(SystemUtils::GetBundleID("com.air.pets"), "com.air.pets");
    Norvale::Settings::LoadText(R"({"app": {"identifier": "air.org.pets"}})");
    EXPECT_EQ(SystemUtils::GetBundleID(), "org.pets");
    EXPECT_EQ(ExtensionMethods::ToUpperFirst("cat"), "Cat");
    EXPECT_EQ(ExtensionMethods::ToLowerFirst("TigerCat"), "tigerCat");
    EXPECT_EQ(ExtensionMethods::ToLowerFirst(""), "");
    EXPECT_EQ(SystemUtils::LanguageISOCode("German"), "de");
    EXPECT_EQ(SystemUtils::LanguageISOCode("ChineseSimplified"), "en");
    // An absent double becomes empty text, but an absent integer becomes 0, which a caller cannot
    // tell from a real 0.
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToString(std::nullopt), "");
    EXPECT_EQ(SystemUtils::ConvertDoubleNullableToString(0.1), "0.1");
    EXPECT_EQ(SystemUtils::ConvertIntegerNullableToInteger(std::nullopt), 0);
}

TEST_F(Utils, RemapAndArcs) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(5, 0, 10, 100, 200), 150);
    // Values outside the source range are extended, not clamped: 100 + (20 / 10) * 100 = 300.
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(20, 0, 10, 100, 200), 300);
    glm::vec3 start{0, 0, 1};
    glm::vec3 end{4, 2, 3};
    glm::vec3 middle = MathUtils::Math::ParabolaZ(start, end, 2, 0.5f);
    EXPECT_FLOAT_EQ(middle.x, 2);
    // Halfway, the straight line from 1 to 3 is at 2, and the arc adds its full height of 2.
    EXPECT_FLOAT_EQ(middle.z, 2 + 2);
    glm::vec3 beyond = MathUtils::Math::ParabolaZ(start, end, 2, 1.5f);
    EXPECT_FLOAT_EQ(beyond.x, 4);
    EXPECT_FLOAT_EQ(beyond.y, 2);
    // Past the end the straight part stays at the end point while the arc goes on falling. The
    // numbers fit an arc term of 4 * t * (1 - t) * height: 4 * 1.5 * -0.5 * 2 = -6, so z is 3 - 6
    // = -3.
    EXPECT_FLOAT_EQ(beyond.z, 3 - 3 * 2);
    EXPECT_EQ(MathUtils::Math::InvertX({1, 2, 3}), glm::vec3(-1, 2, 3));
    EXPECT_EQ(ExtensionMethods::Abs({-1, 2, -3}), glm::vec3(1, 2, 3));
}

TEST_F(Utils, FrameTimeIsCappedAndNeverZero) {
    Frames(1, 0.0);
    EXPECT_GT(Norvale::Utils::TimeUtils::unscaled_delta_time(), 0.0);
    Frames(1, 20.0);
    EXPECT_LE(Norvale::Utils::TimeUtils::unscaled_delta_time(), 5.0);
    EXPECT_LE(Norvale::Utils::TimeUtils::capped_unscaled_delta_time(), engine::Time::maxDelta());
    Norvale::Utils::TimeUtils::SetUnscaledDeltaTimeCap(2.0);
    // No new frame has run since the 20-second one, so the lowered cap acts on the current frame's
    // time at once.
    EXPECT_DOUBLE_EQ(Norvale::Utils::TimeUtils::unscaled_delta_time(), 2.0);
    EXPECT_EQ(Norvale::Utils::PlatformUtils::GetCurrentPlatformName("ios"), "android");
}
