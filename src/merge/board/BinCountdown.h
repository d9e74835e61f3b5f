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

/// Takes `secondsAway` off the time left on the slot counting down: that slot frees when it runs out, and one more with
/// each whole `countdown` after it. Nothing when that frees every used slot, or none was used: the bin is at rest.
std::optional<BinProgress> CatchUpBin(BinProgress saved, float countdown, double secondsAway);

/// Since an ISO 8601 time, and 0 for one in the future. Nothing for a text that is no such time.
std::optional<double> SecondsSince(const std::string& isoTime);

/// A timer as the preferences hold it.
struct StoredBinTimer {
    float remaining = 0;
    double secondsAway = 0;
};

/// Stores the seconds that remain with the present time, without writing the file.
void StoreBinTimer(float remaining);
/// Nothing when none is stored, or when its time can't be read.
std::optional<StoredBinTimer> ReadBinTimer();

/// The capacity under that key; `fallback` for a missing one, or one below 1.
int StoredBinSize(const char* key, int fallback);

/// Minutes and seconds, counting the second that has begun: 44.3 is "00:45".
std::string CountdownText(float seconds);

}  // namespace merge
