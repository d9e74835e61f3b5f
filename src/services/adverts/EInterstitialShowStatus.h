/*
 * Treats the status as a set of bits, so several reasons can block at once and only 0 lets
 * interstitials show.
 */
#pragma once

namespace services {

/// What keeps interstitials away, as bit flags.
enum class EInterstitialShowStatus { CanShow = 0, InitialBlock = 1, Tutorial = 2 };

constexpr EInterstitialShowStatus operator|(EInterstitialShowStatus a, EInterstitialShowStatus b) {
    return static_cast<EInterstitialShowStatus>(static_cast<int>(a) | static_cast<int>(b));
}

// Taking `Tutorial` from 3 gives 3 & ~2 = 1, so `InitialBlock` stays.
constexpr EInterstitialShowStatus Without(EInterstitialShowStatus status, EInterstitialShowStatus flags) {
    return static_cast<EInterstitialShowStatus>(static_cast<int>(status) & ~static_cast<int>(flags));
}

}  // namespace services
