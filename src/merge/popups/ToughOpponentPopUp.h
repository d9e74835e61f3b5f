#pragma once

#include <vector>

#include "core/assets/RaceButtonSO.h"
#include "core/base/MonoSingleton.h"
#include "engine/math/Curve.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

class Checkbox;

/// Warns that the next race's top rival has a better car. Activate it to show it.
class ToughOpponentPopUp : public core::MonoSingleton<ToughOpponentPopUp> {
public:
    /// The scale to which the second of `popUpAnimatedTransforms` grows.
    static constexpr float kPictureScale = 0.34f;

    std::vector<Ref<SceneObject>> popUpAnimatedTransforms;
    Curve animatedItemEase;
    /// "Don't show again".
    Ref<Checkbox> checkbox;
    std::shared_ptr<core::RaceButtonSO> buttonConfig;
    Ref<ui::Label> opponentLvl;

    /// Also claims a level-up pop-up that is open behind it.
    void Close();
    SceneObject& Get() const { return Object(); }

private:
    void OnEnable() override;
};

}  // namespace merge
