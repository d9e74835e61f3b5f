#pragma once

#include "core/assets/ColorListSO.h"
#include "core/assets/IntListSO.h"
#include "core/assets/SpriteListSO.h"
#include "core/assets/StringListSO.h"
#include "core/records/ItemsData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "legacy/Prelude.h"
#include "merge/hud/Slide.h"

namespace legacy {

class RaceDifficultyPopUp;

/// The older race button. It rates the next race by the upgrades that the car still lacks, and launches nothing.
class RaceButtonComponent : public Component {
public:
    static constexpr int MAX_CHALLENGING_UPGRADES = 3;
    static constexpr int PART_TYPES_COUNT = 3;

    Ref<RaceDifficultyPopUp> _raceDifficultyPopUp;
    Ref<ui::Button> _raceButton;
    Ref<ui::Image> _raceButtonImage;
    Ref<SceneObject> _raceExclamationMark;
    Ref<ui::Label> raceButtonTxt;
    Ref<ui::Image> raceButtonFill;
    Ref<SceneObject> raceButtonTutorial;

    /// The upgrades that each of the twenty races asks for beyond the one before.
    std::shared_ptr<core::IntListSO> _minRaceUpgrades;
    // By difficulty.
    std::shared_ptr<core::SpriteListSO> _raceDifficultySprites;
    std::shared_ptr<core::StringListSO> _raceDifficultyTexts;
    std::shared_ptr<core::ColorListSO> _raceDifficultyColors;

    void CheckDifficulty();
    /// 0 is easy, 1 challenging and 2 impossible.
    int GetRaceDifficulty() const;
    int GetRemainingUpgrades() const;
    int CalculateTotalNeededUpgrade() const;
    int GetBiggestParts() const;

    /// The button's action.
    void CheckRaceDificultyBeforeRace();
    void StartRace();

    void ShowExclamationMark();
    void HideExclamationMark();
    void ShowRaceTutorial();
    void CloseShowRaceTutorial();
    void SetRaceButtonDifficulty(int difficulty);
    void UpdateRaceButtonFill(int remainingUpgrades);

    /// Slide it back from the screen's edge, and out.
    void OpenRaceButton();
    void CloseRaceButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { CheckDifficulty(); }

    void ObserveItems(const core::ItemsData&) { CheckDifficulty(); }

    merge::Slide _slide;
};

}  // namespace legacy
