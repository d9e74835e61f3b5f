/*
 * Converts between clock times and ISO 8601 text, and reads the system clock without overflow.
 * Formatting first clamps to the supported years, while parsing refuses whatever lies outside
 * them, so formatted text can be parsed again.
 */
#include "engine/platform/IsoTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <sstream>

namespace engine {

using namespace std::chrono;

namespace {

// Any two times within these years are close enough for their difference to fit the clock.
constexpr int kFirstYear = 1970, kLastYear = 2200;

/// Reads `separator`, then a number of 0..`limit`.
bool Read(std::istream& in, char separator, int limit, int& number) {
    // A doubled separator such as "--5" fails here, since the second minus makes the number
    // negative.
    return in.get() == separator && in >> number && number >= 0 && number <= limit;
}

std::optional<minutes> ReadOffset(std::istream& in) {
    const int sign = in.peek();
    if (sign == 'Z') return in.get(), minutes{0};
    int h = 0, m = 0;
    // Anything but a minus has to be a plus, so a missing offset fails too. "-05:30" gives -330
    // minutes.
    if (!Read(in, sign == '-' ? '-' : '+', 23, h) || !Read(in, ':', 59, m)) return std::nullopt;
    return minutes{(sign == '-' ? -1 : 1) * (h * 60 + m)};
}

}  // namespace

std::string FormatIsoTime(system_clock::time_point time) {
    time = HeldToIsoTimes(time);
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    // Rounding down keeps the last instant of a day at 23:59:59.999; rounding to nearest could
    // reach 24:00.
    const hh_mm_ss clock(floor<milliseconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}+00:00", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<system_clock::time_point> ParseIsoTime(const std::string& text) {
    std::istringstream in(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    // With noskipws, a blank before any number makes the read fail.
    const bool isRead = in >> std::noskipws >> y && Read(in, '-', 12, mo) && Read(in, '-', 31, d) &&
                        Read(in, 'T', 23, h) && Read(in, ':', 59, mi) && in.get() == ':' && in >> s;
    // Seconds may reach 60 for a leap second, which the sum below carries into the next minute.
    if (!isRead || y < kFirstYear || y > kLastYear || s < 0 || s >= 61) return std::nullopt;

    const year_month_day date = year{y} / mo / d;
    const std::optional<minutes> offset = ReadOffset(in);
    // Refuses dates such as 30 February, which pass the separate limits, and any text after the
    // offset.
    if (!date.ok() || !offset || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    // Subtracting the offset gives UTC: 12:00 at -05:30 becomes 17:30.
    return sys_days(date) + hours{h} + minutes{mi} + round<microseconds>(duration<double>(s)) - *offset;
}

system_clock::time_point HeldToIsoTimes(system_clock::time_point time) {
    // The last millisecond, since that is as fine as the text goes.
    static const system_clock::time_point first = sys_days(year{kFirstYear} / January / 1),
                                          last = sys_days(year{kLastYear + 1} / January / 1) - milliseconds{1};
    return std::clamp(time, first, last);
}

system_clock::time_point ReadCalendarClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return CalendarTime(now.tv_sec, now.tv_nsec);
}

system_clock::time_point CalendarTime(std::int64_t seconds, std::int64_t nanoseconds) {
    // Counted in seconds first, which reach far past either end of the clock's own count.
    using Limits = std::numeric_limits<system_clock::rep>;
    const auto whole = std::chrono::seconds{seconds};
    // Equality counts as past the end as well, because the nanoseconds added below could overflow
    // within that last second.
    if (whole >= duration_cast<std::chrono::seconds>(system_clock::duration{Limits::max()})) {
        return system_clock::time_point::max();
    }
    if (whole <= duration_cast<std::chrono::seconds>(system_clock::duration{Limits::min()})) {
        return system_clock::time_point::min();
    }
    return system_clock::time_point{duration_cast<system_clock::duration>(whole) +
                                    duration_cast<system_clock::duration>(std::chrono::nanoseconds{nanoseconds})};
}

}  // namespace engine
