#pragma once

#include <string>
#include <vector>

#include "core/assets/RaceButtonSO.h"
#include "engine/math/Curve.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// Says which car level the locked race needs, and offers the discounts that help to get there. Activate it to show it;
/// with nothing to offer it closes again at once.
class BeterCarRequiredPopUp : public Component {
public:
    std::vector<Ref<SceneObject>> popUpAnimatedTransforms;
    Curve animatedItemEase;
    std::shared_ptr<core::RaceButtonSO> buttonConfig;
    Ref<ui::Label> reachLevelTxt;
    Ref<SceneObject> tilePanelParent;
    Ref<SceneObject> boxPanelParent;

    void LoadPanelData();
    /// What stands in the way of the box upgrade; empty when nothing does.
    std::string CheckUpgradeIsPosibble() const;
    void Close() { Object().SetActive(false); }

private:
    void OnEnable() override;
};

}  // namespace merge
