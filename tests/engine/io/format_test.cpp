// Invariant numbers and dates: rounding of halves, digit patterns, reading numbers, and dates both ways.
#include "engine/io/format.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace engine::io;
using engine::WallClock;

// Each row is checked twice, as text from FormatFixed and as a number from RoundHalfEven, and the
// expected number is read back from the expected text, so the two functions cannot drift apart.
TEST(Format, HalvesRoundToEven) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 0.125 and 0.375 are exact halves in binary; 2.675 is really 2.67499999... and 1.005 is 1.00499999...
    const Case cases[] = {{2.5, 0, "2"},      {3.5, 0, "4"},      {-2.5, 0, "-2"},    {0.5, 0, "0"},
                          {-0.4, 0, "0"},     {1.5, 0, "2"},      {0.125, 2, "0.12"}, {0.375, 2, "0.38"},
                          {2.675, 2, "2.67"}, {1.005, 2, "1.00"}, {7, 2, "7.00"},     {1234567.891, 1, "1234567.9"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
        // This check cannot see the sign of a zero, since -0.0 equals 0.0; only the text check
        // above pins that -0.4 prints without a minus.
        EXPECT_EQ(RoundHalfEven(c.value, c.decimals), std::stod(c.text)) << c.value;
    }
}

TEST(Format, DigitPatterns) {
    EXPECT_EQ(FormatPattern(3.14159, "0.00"), "3.14");
    // 0.0625 lies exactly between 0.062 and 0.063 and goes to the even digit, as -1.25 goes to
    // -1.2 below.
    EXPECT_EQ(FormatPattern(0.0625, "0.000"), "0.062");
    EXPECT_EQ(FormatPattern(5, "00"), "05");
    // A pattern with no digit place before the point drops a leading zero, yet 12.3456 below keeps
    // its whole part.
    EXPECT_EQ(FormatPattern(0.5, ".##"), ".5");
    EXPECT_EQ(FormatPattern(12.3456, ".##"), "12.35");
    EXPECT_EQ(FormatPattern(2, "0.##"), "2");
    EXPECT_EQ(FormatPattern(-1.25, "0.0"), "-1.2");
}

TEST(Format, RoundTripAndGeneral) {
    EXPECT_EQ(FormatRoundTrip(0.1), "0.1");
    // Widened to double, 0.1f is 0.10000000149..., so the short text shows that a float is written
    // at its own precision.
    EXPECT_EQ(FormatRoundTrip(0.1f), "0.1");
    EXPECT_EQ(std::stod(FormatRoundTrip(1.0 / 3.0)), 1.0 / 3.0);
    EXPECT_EQ(FormatGeneral(1625407509.123, 15), "1625407509.123");
    // The sum is 0.30000000000000004 as a double; fifteen significant digits round the tail away.
    EXPECT_EQ(FormatGeneral(0.1 + 0.2, 15), "0.3");
    EXPECT_EQ(FormatGeneral(1e20, 15), "1E+20");
    EXPECT_EQ(FormatGeneral(0.00001, 15), "1E-05");
    EXPECT_EQ(FormatGeneral(-0.0, 15), "0");
}

TEST(Format, ReadingNumbers) {
    EXPECT_EQ(ParseDouble(" 1.5 "), 1.5);
    EXPECT_EQ(ParseDouble("-2e3"), -2000);
    EXPECT_EQ(ParseDouble("+.25"), 0.25);
    for (const char* bad : {"", "1,5", "abc", "1.5x", "inf", "nan", "--1"})
        EXPECT_FALSE(ParseDouble(bad)) << bad;
    // The second argument admits grouping commas, parentheses or a trailing minus for negatives,
    // and a currency sign.
    EXPECT_EQ(ParseDouble("1,234.5", true), 1234.5);
    EXPECT_EQ(ParseDouble("(12)", true), -12);
    EXPECT_EQ(ParseDouble("7-", true), -7);
    EXPECT_EQ(ParseDouble("\u00a4 3.5", true), 3.5);
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(ParseInt(" -12 "), -12);
    // 2147483648 is one past the largest 32-bit int and must be refused, not wrapped to a
    // negative.
    for (const char* bad : {"2147483648", "1.0", "", "x", "++1"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Dates, FormatAndParseFixedPatterns) {
    DateTime date{2021, 7, 4, 14, 5, 9, 42};
    EXPECT_EQ(FormatDate(date, kGeneralDatePattern), "07/04/2021 14:05:09");
    EXPECT_EQ(FormatDate(date, "yyyy-MM-dd HH:mm:ss.fff"), "2021-07-04 14:05:09.042");
    EXPECT_EQ(FormatDate(date, "MMMM dd, yyyy"), "July 04, 2021");
    // Quoted text is copied as it stands; unquoted, the d of "day" would be a pattern letter.
    EXPECT_EQ(FormatDate(date, "'day' d 'at' H"), "day 4 at 14");
    // The general pattern holds no milliseconds, so the 42 cannot survive the trip through text.
    DateTime seconds = date;
    seconds.millisecond = 0;
    EXPECT_EQ(ParseDate("07/04/2021 14:05:09", kGeneralDatePattern), seconds);
    EXPECT_EQ(ParseDate("2021-07-04 14:05:09.042", "yyyy-MM-dd HH:mm:ss.fff"), date);
    EXPECT_EQ(ParseDate("September 21, 2020", "MMMM d, yyyy"), (DateTime{2020, 9, 21}));
    // Wrong width, an impossible day, text left over, a wrong separator.
    for (const char* bad : {"7/04/2021 14:05:09", "02/30/2021 10:00:00", "02/29/2021 10:00:00", "07/04/2021 14:05:09 ",
                            "07-04-2021 14:05:09", "07/04/2021 24:00:00"})
        EXPECT_FALSE(ParseDate(bad, kGeneralDatePattern)) << bad;
    EXPECT_TRUE(ParseDate("02/29/2024 10:00:00", kGeneralDatePattern));
}

TEST(Dates, UtcAndLocalRoundTrip) {
    // 2021-07-04 14:05:09 UTC.
    WallClock::TimePoint moment =
        WallClock::TimePoint(std::chrono::seconds(1625407509)) + std::chrono::milliseconds(250);
    DateTime utc = ToDateTime(moment, Zone::Utc);
    EXPECT_EQ(utc, (DateTime{2021, 7, 4, 14, 5, 9, 250}));
    EXPECT_EQ(ToTimePoint(utc, Zone::Utc), moment);
    // Central European summer time is two hours ahead; the rule is spelled out so no zone database is needed.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // POSIX counts offsets westwards, so CET-1 is one hour ahead of UTC and summer time adds
    // another: 14:05 becomes 16:05.
    DateTime local = ToDateTime(moment, Zone::Local);
    EXPECT_EQ(local, (DateTime{2021, 7, 4, 16, 5, 9, 250}));
    EXPECT_EQ(ToTimePoint(local, Zone::Local), moment);
    auto text = FormatDate(local, kGeneralDatePattern);
    // The text ends at whole seconds, so the moment loses its 250 ms before the comparison.
    EXPECT_EQ(ToTimePoint(*ParseDate(text, kGeneralDatePattern), Zone::Local),
              std::chrono::floor<std::chrono::seconds>(moment));
    // Before 1970 too.
    DateTime old{1969, 12, 31, 23, 59, 59, 500};
    // This moment is half a second before the epoch. Its seconds must be rounded down to -1 with
    // 500 ms left over; cutting towards zero would land in 1970.
    EXPECT_EQ(ToDateTime(ToTimePoint(old, Zone::Utc), Zone::Utc), old);
    ::unsetenv("TZ");
    ::tzset();
}
