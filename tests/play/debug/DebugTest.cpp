/*
 * Drives the debug tools by key, tap and typed text, each helper building on the ones before, up
 * to a race that has started.
 */
#include "play/debug/DebugTest.h"

#include "engine/ui/TextField.h"

DebugTest::DebugTest() {
    options.engine.debugKeys = true;
}

void DebugTest::Gesture(const std::string& key) {
    PressKey(key);
    Step(2);
}

void DebugTest::OpenTool(const std::string& key) {
    Gesture("F1");
    Tap("DebugMenu/" + key);
    Step(2);
}

void DebugTest::Retype(const std::string& field, const std::string& text) {
    Tap(field);
    PressKey("End");
    while (!Find(field)->Get<engine::ui::TextField>()->Text().empty()) PressKey("Backspace");
    Type(text);
    PressKey("Return");
}

void DebugTest::LaunchRace(const std::string& level) {
    // A launcher already open is kept, so a test can pick its difficulty or scenery first.
    if (!IsVisible("RaceLauncher")) OpenTool("OpenRaceLauncher");
    Retype("RaceLauncher/Level", level);
    Tap("RaceLauncher/Race");
    WaitForScene("RaceScene");
    pilot.DeclineBoost();
    pilot.WaitForStart();
}
