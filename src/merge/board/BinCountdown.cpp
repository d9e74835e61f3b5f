#include "merge/board/BinCountdown.h"

#include "engine/platform/IsoTime.h"
#include "engine/storage/Prefs.h"
#include "merge/board/Bin.h"

namespace merge {

std::optional<BinProgress> CatchUpBin(BinProgress saved, float countdown, double secondsAway) {
    if (saved.usedSlots <= 0) return std::nullopt;
    // A slot's time left never runs past a whole countdown, whatever was stored.
    const double left = std::clamp(static_cast<double>(saved.timer), 0.0, static_cast<double>(countdown));
    if (secondsAway < left) return BinProgress{saved.usedSlots, static_cast<float>(left - secondsAway)};

    // One slot frees when the time left runs out, then one with each whole countdown.
    const double overrun = secondsAway - left;
    const double freed = 1 + std::floor(overrun / countdown);
    if (freed >= saved.usedSlots) return std::nullopt;
    return BinProgress{saved.usedSlots - static_cast<int>(freed),
                       static_cast<float>(countdown - std::fmod(overrun, static_cast<double>(countdown)))};
}

std::optional<double> SecondsSince(const std::string& isoTime) {
    const auto then = ParseIsoTime(isoTime);
    if (!then) return std::nullopt;
    // Now as it would be stored, so that a clock past the last time stored counts no time after it.
    const auto now = HeldToIsoTimes(Time::Calendar());
    // In doubles: a time far from now would overflow the clock's own count.
    using Seconds = std::chrono::duration<double>;
    return std::max(0.0, (Seconds(now.time_since_epoch()) - Seconds(then->time_since_epoch())).count());
}

void StoreBinTimer(float remaining) {
    Prefs::SetString(Bin::LastSaveTimeKey, FormatIsoTime(Time::Calendar()));
    Prefs::SetFloat(Bin::RemainingTimeKey, remaining);
}

std::optional<StoredBinTimer> ReadBinTimer() {
    const std::optional<double> away = SecondsSince(Prefs::GetString(Bin::LastSaveTimeKey));
    if (!away || !Prefs::HasKey(Bin::RemainingTimeKey)) return std::nullopt;
    return StoredBinTimer{Prefs::GetFloat(Bin::RemainingTimeKey), *away};
}

int StoredBinSize(const char* key, int fallback) {
    const int size = Prefs::GetInt(key, fallback);
    return size < 1 ? fallback : size;
}

std::string CountdownText(float seconds) {
    const int whole = FloorToInt(seconds + 1);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace merge
