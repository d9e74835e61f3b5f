#pragma once

#include "engine/ui/Button.h"
#include "merge/Prelude.h"
#include "merge/popups/BounceOpening.h"

namespace merge {

/// Announces something that a win has unlocked. It never opens once the board has all its tiles.
class BasicPopUp : public Component {
public:
    Ref<SceneObject> upperHeader;
    Ref<SceneObject> bottomExplanation;
    Ref<SceneObject> backgroundCircle_IMG;
    /// Without one, the pop-up opens still and silent.
    Ref<SceneObject> shineHolder_IMG;
    Ref<SceneObject> unlockedItem;
    Ref<SceneObject> unlocked_TXT;
    Ref<ui::Button> claim_BTN;

    void OpenUp();
    void ClosePopUp();

private:
    void OnStart() override { claim_BTN->onClick.Add(this, &BasicPopUp::ClosePopUp); }

    BounceOpening Opening() const;
};

}  // namespace merge
