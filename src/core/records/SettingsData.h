/*
 * Holds three switches that start on, each with a method that flips it. Flipping notifies nobody,
 * so the caller has to apply the new value itself.
 */
#pragma once

#include "engine/reflect/Describe.h"

namespace core {

/// The switches of the settings screen.
struct SettingsData {
    bool isSoundActive = true;
    bool isMusicActive = true;
    bool isHapticActive = true;

    void SwitchSounds() { isSoundActive = !isSoundActive; }
    void SwitchMusic() { isMusicActive = !isMusicActive; }
    void SwitchHaptics() { isHapticActive = !isHapticActive; }
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (isSoundActive, isMusicActive, isHapticActive))

}  // namespace core
