#pragma once

#include "core/components/SwitchToggle.h"
#include "merge/Prelude.h"

namespace merge {

/// One row of the settings screen. Bind its tap to the operation that goes with `settings`.
class SettingsButton : public Component {
public:
    enum class Settings { Music, SFX, Haptic };

    Ref<core::SwitchToggle> switchToggle;
    Settings settings = Settings::Music;

    /// The saved settings, as this row last saw them.
    bool isMusicActive = true;
    bool isActiveSound = true;
    bool isActiveVibration = true;
    bool test = true;

    void MusicSwitchButton();
    void SoundSwitchButton();
    void VibrationSwitchButton();

private:
    void OnEnable() override;

    void ShowMusic();
    void ShowSound();
    void ShowVibration();
};

}  // namespace merge
