/*
 * Each row reads its setting from the current settings, keeps a copy in its own field and moves
 * the toggle to match. A tap asks for the switch, shows the setting again and then reports it to
 * analytics.
 */
#include "merge/hud/SettingsButton.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Log.h"
#include "merge/road/EngineControl.h"
#include "services/analytics/ZenitManager.h"

namespace merge {
namespace {

void ReportChange(const std::string& source, bool isOn) {
    services::ZenitManager::Instance().LogSettingsChange(source, isOn ? "on" : "off");
}

}  // namespace

// The setting may have changed while the row was hidden, so it is read afresh at each appearance.
void SettingsButton::OnEnable() {
    switch (settings) {
        case Settings::Music: return ShowMusic();
        case Settings::SFX: return ShowSound();
        case Settings::Haptic: return ShowVibration();
    }
}

void SettingsButton::MusicSwitchButton() {
    Log::Error("MusicSwitchButton");
    core::SoundManager::Instance->SwitchMusics();
    // Must come between the switch and the report: it refreshes the copy that the report sends,
    // which would otherwise still hold the state from before the tap. The other two taps keep the
    // same order.
    ShowMusic();
    ReportChange("music", isMusicActive);
}

void SettingsButton::SoundSwitchButton() {
    Log::Error("SoundSwitchButton");
    core::SoundManager::Instance->SwitchAllSounds();
    ShowSound();
    ReportChange("sound", isActiveSound);
}

void SettingsButton::VibrationSwitchButton() {
    Log::Error("VibrationSwitchButton");
    core::CurrentSettings().SwitchHaptics();
    ShowVibration();
    ReportChange("haptic", isActiveVibration);
}

void SettingsButton::ShowMusic() {
    isMusicActive = core::CurrentSettings().isMusicActive;
    switchToggle->OnSwitch(isMusicActive);
}

void SettingsButton::ShowSound() {
    isActiveSound = core::CurrentSettings().isSoundActive;
    switchToggle->OnSwitch(isActiveSound);
    EngineControl::Instance().MuteEngine(isActiveSound);
}

void SettingsButton::ShowVibration() {
    isActiveVibration = core::CurrentSettings().isHapticActive;
    switchToggle->OnSwitch(isActiveVibration);
}

}  // namespace merge
