#pragma once

#include <string>
#include <vector>

#include "core/assets/RaceButtonSO.h"
#include "core/records/ItemsData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"
#include "merge/hud/Slide.h"

namespace merge {

/// Starts the next race, and shows whether the car is good enough for it. One stands on the main screen, and others in
/// the level-up and tough-opponent pop-ups.
class NewRaceButtonComponent : public Component {
public:
    /// The top-rival banner rises from this local y to 0, and sinks back.
    static constexpr float kBannerSunkY = -60;

    /// Asks for the race scene, with the difficulty's name and the race's index, where -1 is the next race.
    Event<const std::string&, int> onLaunch;

    std::shared_ptr<core::RaceButtonSO> buttonConfig;
    bool isLocked = false;
    /// The unlocked face has been set up, or is about to be.
    bool isUnlockButtonAvailable = false;
    bool isInPanel = false;
    bool isInToughPanel = false;
    /// Where this button is, for analytics.
    std::string location = "default";

    /// The tough-opponent pop-up; looked for when it is first needed, if empty.
    Ref<SceneObject> toughtPanel;
    /// The pop-up of a locked race.
    Ref<SceneObject> discountPanel;

    Ref<SceneObject> lockedButton;
    Ref<SceneObject> lockedImg;
    Ref<ui::Label> lockedRaceCounterTxt;
    Ref<ui::Label> unlockTxt;
    Ref<ParticleSystem> lockedVfx;
    Ref<ui::Image> glow1;
    Ref<ui::Image> glow2;

    Ref<SceneObject> unlockedButton;
    /// One of each for every difficulty.
    std::vector<Ref<SceneObject>> difficultyButtons;
    std::vector<Ref<SceneObject>> difficultyBanners;
    Ref<ui::Label> unlockedRaceCounterTxt;

    Ref<SceneObject> topRivalParent;
    Ref<SceneObject> topRivalGreenBG;
    Ref<SceneObject> topRivalYellowBG;
    Ref<ui::Label> topRivalTxt;

    /// The hint that points at the first race.
    Ref<SceneObject> raceTuttorial;

    void CheckButton(const core::ItemsData& items);

    /// Bind both to the tap, `PushFirebaseEvent` first.
    void PushFirebaseEvent();
    void OpenRace();

    void OpenLockedButton(int race);
    void OpenUnlockedButton(int race);
    void OpenDifficultyBanner(int race);
    void OpenDifficultyButton(int race);

    /// Slide it off the screen and back.
    void CloseRaceButton();
    void OpenRaceButton();

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlayUnlockAnimation(int race);
    void BreakLock(int race);
    void LoopTopRivalBanner();
    void OfferDiscounts();
    bool NeedsWarning() const;
    void ShowWarning();

    /// The id of this button's banner loop.
    std::string topRivalID = "TopRival" + std::to_string(InstanceId());
    Slide _slide;
};

}  // namespace merge
