#pragma once

#include "core/assets/IntListSO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// One row of the attribute panel: a part's picture, the stat that it gives and a bar of its level.
struct CarAttribute {
    /// The row, which carries a `ParticleAttractor`.
    Ref<SceneObject> parent;
    /// The stat by level, from 0.
    std::shared_ptr<core::IntListSO> statList;
    Ref<ui::Image> partImg;
    Ref<ui::Label> statTxt;
    Ref<ui::Image> fillBar;

    int StatAt(int level) const;

    void Load(int level, int maxLevel, SpritePtr sprite) const;
    /// Counts up from the level before.
    void UpdateData(int level, int maxLevel, SpritePtr sprite) const;

    static void AnimateTextValue(Ref<ui::Label> tmpText, int startValue, int endValue, float duration, bool isMaxLevel);
    void AnimateFillValue(float endValue, float duration) const;
};

}  // namespace merge
