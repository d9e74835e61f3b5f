#pragma once

#include "core/assets/SpriteListSO.h"
#include "core/records/UIData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace merge {

class MergeGame;

/// Fills the box button's bar, a step each second and a step for each tap, and puts a box on the board when it is full.
/// It stands apart from the button, so that boxes keep coming while the board is hidden.
class CreateBoxFillComponent : public Component {
public:
    static inline StaticEvent<> OnBoxTap;
    static inline StaticEvent<> OnBoxTapNoSpace;
    static inline StaticEvent<> OnBinTutorialClose;

    /// No boxes come at level 0.
    int boxLevel = 0;
    /// What one step adds.
    int clickMultipler = 1;
    /// `fillRate` steps come by themselves every `fillSecond` seconds.
    float fillSecond = 1;
    float fillRate = 1;
    /// The game time of the next of those.
    double nextFill = 1;
    /// Gathered towards the next box, and still missing.
    float fillCounter = 0;
    float countdown = 10;

    Ref<SceneObject> boxButton;
    Ref<ParticleSystem> tapParticle;
    Ref<ui::Image> tapBoxImg;
    Ref<ui::Image> tapFillImage;
    Ref<ui::Label> countdownTxt;
    Ref<MergeGame> _mergeGame;
    /// The hints that point at the bin and at the race button. Only one shows at a time.
    Ref<SceneObject> _deleteTutorial;
    Ref<SceneObject> _raceTutorial;
    /// By level, less one.
    std::shared_ptr<core::SpriteListSO> _boxSprites_SO;

    /// Takes a step when one is due.
    void FillPackage();
    void Fill();
    /// A tap on the button.
    void FillSpeedUp();
    void ResetFillData();
    void ClickFailedAnimation();

    /// Shows the hint, if the board is full and the player hasn't had it yet.
    void OpenDeleteTutorial();
    void CloseDeleteTuttorial();

    void ObserverLoadData(const core::UIData& uiData);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override { FillPackage(); }

    void ShowCountdown();
    void MoveBar(float seconds);
};

}  // namespace merge
