/*
 * A tap flips the flag, recolours the box and writes the choice to the UI data, where the race
 * button's warning check reads it.
 */
#include "merge/hud/Checkbox.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"

namespace merge {

void Checkbox::OnDisable() {
    if (_button) _button->onClick.Remove(this, &Checkbox::Click);
}

void Checkbox::Click() {
    tween::PunchScale(parent, Vec3(punchForce), 0.1f);
    value = !value;
    checkBoxImage->SetColor(value ? checkedSprite : uncheckedSprite);
    core::CurrentUIData()->dontShowHardRacePanel = value;
}

}  // namespace merge
