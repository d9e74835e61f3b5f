#pragma once

#include "play/race/RaceTest.h"

/// Plays the game with the keys that stand in for the debug gestures.
class DebugTest : public RaceTest {
protected:
    DebugTest();

    /// F1 or F2, and the few frames that its gesture takes.
    void Gesture(const std::string& key);
    /// Calls up the menu and taps one of its keys.
    void OpenTool(const std::string& key);
    /// Taps a text field, rubs its text out and types another.
    void Retype(const std::string& field, const std::string& text);
    std::string TextOf(const std::string& name) { return TextsOf(name).at(0); }

    /// Starts a race from the launcher, and goes as far as "GO!".
    void LaunchRace(const std::string& level);
};
