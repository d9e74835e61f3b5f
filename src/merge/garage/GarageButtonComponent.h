#pragma once

#include "engine/ui/Button.h"
#include "merge/Prelude.h"
#include "merge/hud/Slide.h"

namespace merge {

class Bin;
class CountryNameComponent;
class LevelCounterComponent;
class MergeGame;
class NewRaceButtonComponent;
class UpgradePanel;

/// The main screen's way into the garage, once enough races are won.
class GarageButtonComponent : public Component {
public:
    /// Races to win; the remote value replaces it.
    int GARAGE_OPEN_LEVEL = 3;

    Ref<ui::Button> _garageButton;
    /// Says what unlocks the garage. The scene shows and hides it.
    Ref<SceneObject> _garageInfoPopUp;

    Ref<NewRaceButtonComponent> _raceButtonComponent;
    Ref<LevelCounterComponent> _levelCounterComponent;
    Ref<CountryNameComponent> _countryNameComponent;
    Ref<MergeGame> _mergeGame;
    Ref<UpgradePanel> _upgradePanel;
    Ref<Bin> _bin;

    void CheckGarageEnable();
    /// Whether the garage is unlocked.
    bool GetGarageOpened() const;

    /// Opens the garage and clears the main screen away.
    void GarageEnter();
    void CloseGarageButton();
    void OpenGarageButton();

private:
    void OnCreate() override;
    void OnStart() override { CheckGarageEnable(); }

    Slide _slide;
};

}  // namespace merge
