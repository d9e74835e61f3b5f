#pragma once

#include <optional>
#include <string>

namespace merge {

/// Where a bin's countdown stands after time away.
struct BinProgress {
    int usedSlots = 0;
    /// Seconds on the timer.
    float timer = 0;

    bool operator==(const BinProgress&) const = default;
};

/// Frees a slot for each whole `countdown` in `secondsAway`. Nothing when the bin has emptied and come to rest.
std::optional<BinProgress> CatchUpBin(BinProgress saved, float countdown, double secondsAway);

/// Since an ISO 8601 time, and 0 for one in the future. Nothing for a text that is no such time.
std::optional<double> SecondsSince(const std::string& isoTime);

/// Minutes and seconds, counting the second that has begun: 44.3 is "00:45".
std::string CountdownText(float seconds);

}  // namespace merge
