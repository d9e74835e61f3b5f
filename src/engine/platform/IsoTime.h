#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// ISO 8601 in UTC, to the millisecond: "2030-01-01T12:00:00.000+00:00". A time outside the years that
/// `ParseIsoTime` reads is written as the nearest one that it reads, so that every text written reads back.
std::string FormatIsoTime(std::chrono::system_clock::time_point time);

/// An ISO 8601 date and time that ends in "Z" or an offset, in the years 1970 to 2200; nothing for any other text.
std::optional<std::chrono::system_clock::time_point> ParseIsoTime(const std::string& text);

/// `time` held to the times that `FormatIsoTime` writes.
std::chrono::system_clock::time_point HeldToIsoTimes(std::chrono::system_clock::time_point time);

/// The system's calendar clock now.
std::chrono::system_clock::time_point ReadCalendarClock();
/// A reading of that clock, in seconds and nanoseconds since 1970. The clock's own count ends in 1677 and 2262: a
/// reading past an end stays there, where the count would wrap round to the other.
std::chrono::system_clock::time_point CalendarTime(std::int64_t seconds, std::int64_t nanoseconds);

}  // namespace engine
