/*
 * Checks the reading and writing of ISO times and the conversion of clock counts. Written times
 * are held between 1970 and the end of 2200, so that ParseIsoTime can read what FormatIsoTime
 * writes.
 */
#include "engine/platform/IsoTime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(IsoTime, ReadsOffsetsAndFractions) {
    // Each text names the same instant: 14:30 less 2:30 is 12:00, and 23:00 plus 13:00 is 12:00 on
    // the next day.
    for (const char* text :
         {"2030-01-01T12:00:00.25Z", "2030-01-01T14:30:00.250+02:30", "2029-12-31T23:00:00.25-13:00"})
        EXPECT_EQ(FormatIsoTime(ParseIsoTime(text).value()), "2030-01-01T12:00:00.250+00:00") << text;
}

TEST(IsoTime, RefusesAnythingElse) {
    for (const char* text : {"", "soon", "2030-01-01", "2030-01-01T12:00:00", "2030-02-30T12:00:00Z",
                             "2030-01-01T25:00:00Z", "9999-01-01T12:00:00Z", "2030-01-01T12:00:00Z!"})
        EXPECT_FALSE(ParseIsoTime(text)) << text;
}

TEST(IsoTime, WritesOnlyTimesThatReadBack) {
    using namespace std::chrono;
    // 2250 and the clock's own ends lie outside the range and come out as its nearest end.
    const std::pair<system_clock::time_point, const char*> cases[] = {
        {sys_days(2200y / 12 / 31) + 86399999ms, "2200-12-31T23:59:59.999+00:00"},
        {sys_days(2250y / 6 / 1), "2200-12-31T23:59:59.999+00:00"},
        {system_clock::time_point::max(), "2200-12-31T23:59:59.999+00:00"},
        {sys_days(1969y / 12 / 31), "1970-01-01T00:00:00.000+00:00"},
        {system_clock::time_point::min(), "1970-01-01T00:00:00.000+00:00"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(FormatIsoTime(time), text);
        EXPECT_EQ(ParseIsoTime(text), HeldToIsoTimes(time)) << text;
    }
}

TEST(CalendarClock, StaysAtTheEndsOfItsCountInsteadOfWrapping) {
    using namespace std::chrono;
    // The count goes from days to seconds, so 1600 and 2300 still fit here. As nanoseconds in 64
    // bits, times run from 1677 to 2262, so CalendarTime has to stop both at the ends.
    const auto since1970 = [](sys_days day) { return duration_cast<seconds>(day.time_since_epoch()).count(); };
    EXPECT_EQ(CalendarTime(since1970(2030y / 1 / 1), 250'000'000), sys_days(2030y / 1 / 1) + 250ms);
    EXPECT_EQ(CalendarTime(since1970(2262y / 1 / 1), 0), sys_days(2262y / 1 / 1));
    EXPECT_EQ(CalendarTime(since1970(2300y / 1 / 1), 0), system_clock::time_point::max());
    EXPECT_EQ(CalendarTime(since1970(1600y / 1 / 1), 0), system_clock::time_point::min());
    EXPECT_EQ(FormatIsoTime(CalendarTime(since1970(2300y / 1 / 1), 0)), "2200-12-31T23:59:59.999+00:00");
}

}  // namespace
}  // namespace engine
