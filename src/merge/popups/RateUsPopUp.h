#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "merge/Prelude.h"

namespace merge {

/// Asks the player to rate the game.
class RateUsPopUp : public Component {
public:
    /// The address of the game's store page.
    std::string storeURL;

    std::vector<Ref<SceneObject>> popUpAnimatedTransforms;
    Curve animatedItemEase;
    Curve animatedStarEase;
    Ref<SceneObject> headerContainer;
    /// The first child of each is the filled star.
    std::vector<Ref<SceneObject>> stars;

    void OpenUp();
    /// Fills that many stars.
    void SelectStarAndOpenIndex(int starIndex);
    void RateUsOpenBTN_Behaviour();
    void CloseButtonBTN_Behaviour();

private:
    void OnEnable() override;

    void PlayIdle();
};

}  // namespace merge
