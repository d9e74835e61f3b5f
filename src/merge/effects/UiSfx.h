#pragma once

#include "merge/Prelude.h"

namespace merge {

/// Tells the sound effects what the menus are doing.
class UiSfx {
public:
    static inline StaticEvent<> OnPopupAppear;
    static inline StaticEvent<> OnUpgradeSuccessful;

    static void PopupAppearSFX() { OnPopupAppear.Raise(); }
    static void UpgradeSuccessfulSFX() { OnUpgradeSuccessful.Raise(); }
};

}  // namespace merge
