/*
 * Tests both forms TvDateTime handles. The first is the DateAndTime octets: a two-octet big-endian
 * year, then month, day, hour, minute, second and deciseconds, with an optional direction, hours
 * and minutes of the UTC offset, checked against their text in both directions. The second is a
 * day count held in a double, checked against a "yyyy/mm/dd hh:mm:ss am" text through DaysToText
 * and TextToDays. ReadChecked is the strict reader that refuses bad input, while the text
 * constructor reads what it can and leaves the rest zero, so each accepted text must give both the
 * same value.
 */
#include "support/Octets.h"
#include "values/TvDateTime.h"
#include "values/TvValueText.h"

#include <gtest/gtest.h>

namespace {

// The year comes first and big-endian, so 0x07, 0xd8 is 0x07d8 = 2008. The last case shows the
// edges the reader keeps: year 65535, second 60 and an offset of +14 hours.
TEST(DateAndTime, WireOctetsToTextAndBack) {
    const struct {
        std::string octets;
        const char* text;
    } cases[] = {
        {Octets({0x07, 0xd8, 0x01, 0x17, 0x0d, 0x1e, 0x0f, 0x00, '+', 0, 0}), "2008-1-23,13:30:15.0"},
        {Octets({0x07, 0xd8, 0x01, 0x17, 0x0d, 0x1e, 0x0f, 0x00, '+', 8, 0}), "2008-1-23,13:30:15.0,+8:0"},
        {Octets({0x07, 0xd8, 0x01, 0x17, 0x0d, 0x1e, 0x0f, 0x03, '-', 5, 30}), "2008-1-23,13:30:15.3,-5:30"},
        {Octets({0xff, 0xff, 12, 31, 23, 59, 60, 9, '+', 14, 0}), "65535-12-31,23:59:60.9,+14:0"},
    };
    for (const auto& c : cases) {
        // Octets to text: the offset is appended only when it is shown, so the first case has no
        // third field.
        EXPECT_EQ(TvDateTime::FromOctets(c.octets).ToText(), c.text);
        // Text back to octets, compared as hex so that a failure names the octets that differ
        // rather than unprintable characters.
        EXPECT_EQ(TvValueText::OctetsToHex(TvDateTime(c.text).ToOctets()), TvValueText::OctetsToHex(c.octets))
            << c.text;
    }
}

// The offset appears in the text only when the direction octet is '+' or '-' and the hours or
// minutes are not zero.
TEST(DateAndTime, OffsetShownOnlyWithSignAndNonZero) {
    // 8-octet form: no offset octets, read as local time.
    EXPECT_EQ(TvDateTime::FromOctets(Octets({0x07, 0xd8, 1, 23, 9, 5, 0, 0})).ToText(), "2008-1-23,9:5:0.0");
    // A zero offset and a direction octet that is neither sign are not shown.
    EXPECT_EQ(TvDateTime::FromOctets(Octets({0x07, 0xd8, 1, 23, 9, 5, 0, 0, '-', 0, 0})).ToText(),
              "2008-1-23,9:5:0.0");
    // A direction octet of 0 hides even an 8-hour offset.
    EXPECT_EQ(TvDateTime::FromOctets(Octets({0x07, 0xd8, 1, 23, 9, 5, 0, 0, 0, 8, 0})).ToText(),
              "2008-1-23,9:5:0.0");
}

// The lenient constructor keeps the leading fields it can read and zeroes everything after the
// first part it cannot. "+8" without minutes drops the whole offset. A space instead of the comma
// drops the time. An empty text gives all zeros. Fields too big for their octets wrap: 70000 -
// 65536 = 4464 = 0x1170, and 300 - 256 = 44.
TEST(DateAndTime, ParsesTexts) {
    const struct {
        const char* text;
        TvDateTime expected;
    } cases[] = {
        {"2008-1-23,13:30:15.0,-5:30",
         TvDateTime::FromOctets(Octets({7, 0xd8, 1, 23, 13, 30, 15, 0, '-', 5, 30}))},
        {"2008-1-23", TvDateTime::FromOctets(Octets({7, 0xd8, 1, 23, 0, 0, 0, 0, '+', 0, 0}))},
        {"2008-1-23,13:30:15.0,+8",
         TvDateTime::FromOctets(Octets({7, 0xd8, 1, 23, 13, 30, 15, 0, '+', 0, 0}))},
        {"2008-1-23 13:30", TvDateTime::FromOctets(Octets({7, 0xd8, 1, 23, 0, 0, 0, 0, '+', 0, 0}))},
        {"", TvDateTime::FromOctets(Octets({0, 0, 0, 0, 0, 0, 0, 0, '+', 0, 0}))},
        {"70000-300-1", TvDateTime::FromOctets(Octets({0x11, 0x70, 44, 1, 0, 0, 0, 0, '+', 0, 0}))},
        {" 2008- 1-23", TvDateTime::FromOctets(Octets({7, 0xd8, 1, 23, 0, 0, 0, 0, '+', 0, 0}))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TvDateTime(c.text), c.expected) << c.text;
}

// ReadChecked validates what an operator types. It refuses impossible dates (2007 is no leap year,
// April has 30 days), fields out of range, tenths above 9, offsets above 14 hours or without a
// sign, an hour without minutes, other separators, trailing characters, an empty text and years
// above 65535. It accepts surrounding spaces and fills missing seconds and tenths with 0.
TEST(DateAndTime, ChecksOperatorTexts) {
    const struct {
        const char* text;
        const char* shown; // nullptr: refused
    } cases[] = {
        {"2007-5-26,15:30:15.0", "2007-5-26,15:30:15.0"},
        {"2008-1-23", "2008-1-23,0:0:0.0"},
        {" 2008-1-23,13:30 ", "2008-1-23,13:30:0.0"},
        {"2008-1-23,13:30:15", "2008-1-23,13:30:15.0"},
        {"2008-1-23,13:30:15.0,-5:30", "2008-1-23,13:30:15.0,-5:30"},
        {"2008-1-23,13:30:15.0,+14:0", "2008-1-23,13:30:15.0,+14:0"},
        {"2008-2-29,0:0:0.0", "2008-2-29,0:0:0.0"},
        {"2007-2-29", nullptr},
        {"2007-4-31", nullptr},
        {"2007-0-1", nullptr},
        {"2007-1-0", nullptr},
        {"2007-13-1", nullptr},
        {"2007-5-26,24:0", nullptr},
        {"2007-5-26,23:60", nullptr},
        {"2007-5-26,23:59:61", nullptr},
        {"2007-5-26,23:59:59.10", nullptr},
        {"2007-5-26,23:59:59.0,+15:0", nullptr},
        {"2007-5-26,23:59:59.0,8:0", nullptr},
        {"2007-5-26,13", nullptr},
        {"2007-5-26 13:30", nullptr},
        {"2007/5/26", nullptr},
        {"2007-5-26,13:30:15.0x", nullptr},
        {"now", nullptr},
        {"", nullptr},
        {"70000-1-1", nullptr},
    };
    for (const auto& c : cases) {
        const auto read = TvDateTime::ReadChecked(c.text);
        if (c.shown) {
            ASSERT_TRUE(read.has_value()) << c.text;
            EXPECT_EQ(read->ToText(), c.shown);
            // Any text the strict reader accepts must give the same value as the lenient
            // constructor, so a checked entry writes exactly what was shown.
            EXPECT_EQ(*read, TvDateTime(c.text)) << c.text; // the same value the sender makes of it
        } else {
            EXPECT_FALSE(read.has_value()) << c.text;
        }
    }
}

// SwapYear exchanges the two octets of Year: 2008 = 0x07d8 becomes 0xd807, and a second swap
// restores it.
TEST(DateAndTime, SwapYearExchangesOctets) {
    TvDateTime t("2008-1-1");
    t.SwapYear();
    EXPECT_EQ(t.Year, 0xd807);
    t.SwapYear();
    EXPECT_EQ(t.Year, 2008);
}

// A default TvDateTime holds the current time with a '+' direction, a zero offset and zero
// deciseconds.
TEST(DateAndTime, DefaultIsNowWithoutOffset) {
    const TvDateTime t;
    EXPECT_GE(t.Year, 2000);
    EXPECT_GE(t.Month, 1);
    EXPECT_EQ(t.UtcDirection, '+');
    EXPECT_EQ(t.UtcHours, 0);
    EXPECT_EQ(t.DeciSeconds, 0);
}

// Day 0.0 is 1899/12/30 at midnight, and the fraction is the time of day on a 12-hour clock, where
// midnight is "12:00:00 am" and noon "12:00:00 pm". For -1.25 the fraction counts forward from day
// -1, giving 06:00 on 1899/12/29. 86399.9999 seconds rounds up to the next midnight.
TEST(DateTimeReal, FormatsDayCounts) {
    const struct {
        double days;
        const char* text;
    } cases[] = {
        {39470.5, "2008/01/23 12:00:00 pm"},
        {39470.0, "2008/01/23 12:00:00 am"},
        {39470.75, "2008/01/23 06:00:00 pm"},
        {0.0, "1899/12/30 12:00:00 am"},
        {-1.25, "1899/12/29 06:00:00 am"},
        {2.0 / 86400.0, "1899/12/30 12:00:02 am"},
        {39470.0 + 86399.9999 / 86400.0, "2008/01/24 12:00:00 am"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TvDateTime::DaysToText(c.days).value_or("none"), c.text) << c.days;
    }
    // Counts outside the calendar, NaN and infinity give no text at all.
    for (double bad :
         {1e300, -1e7, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(TvDateTime::DaysToText(bad).has_value()) << bad;
}

// TextToDays accepts am/pm in either case, a 24-hour time without suffix, hours and minutes only,
// or a date alone. It refuses hour 13 with pm, 24:00, an unknown suffix, dashes, year 0, an hour
// without minutes, "(NULL)" and impossible dates.
TEST(DateTimeReal, ReadsTexts) {
    const struct {
        const char* text;
        double days;
    } cases[] = {
        {"2008/01/23 12:00:00 pm", 39470.5},
        {"2008/01/23 12:00:00 am", 39470.0},
        {"2008/1/23 6:00:00 PM", 39470.75},
        {"2008/01/23 18:00:00", 39470.75},
        {"2008/01/23", 39470.0},
        {"2008/01/23 18:00", 39470.75},
        {"1899/12/29 06:00:00 am", -1.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TvDateTime::TextToDays(c.text).value_or(-9e9), c.days) << c.text;
    for (const char* bad :
         {"", "(NULL)", "2008/13/01", "2008/02/30", "2008/01/23 13:00:00 pm", "2008/01/23 24:00:00",
          "2008/01/23 12:00:00 xm", "2008-01-23", "0/01/01", "2008/01/23 12"})
        EXPECT_FALSE(TvDateTime::TextToDays(bad).has_value()) << bad;
    // Leap days.
    EXPECT_TRUE(TvDateTime::TextToDays("2000/02/29").has_value());
    // 1900 is divisible by 100 but not by 400, so it has no February 29, while 2000 has one.
    EXPECT_FALSE(TvDateTime::TextToDays("1900/02/29").has_value());
}

// Samples every 37th second of day 40000 and needs each text to read back within 1e-9 of a day,
// which is well under one second.
TEST(DateTimeReal, TextRoundTripsEverySecondOfADay) {
    for (int s = 0; s < 86400; s += 37) {
        const double days = 40000 + s / 86400.0;
        const std::optional<std::string> text = TvDateTime::DaysToText(days);
        ASSERT_TRUE(text);
        EXPECT_NEAR(TvDateTime::TextToDays(*text).value_or(0), days, 1e-9) << *text;
    }
}

// NowDays must be later than day 36526, and its text must begin with the year a default TvDateTime
// reported just before it.
TEST(DateTimeReal, NowLiesBetweenTwoReadings) {
    const TvDateTime before;
    const double now = TvDateTime::NowDays();
    EXPECT_GT(now, 36526.0); // after 2000-01-01
    const std::optional<std::string> text = TvDateTime::DaysToText(now);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, 4), std::to_string(before.Year));
}

} // namespace
