#pragma once

#include "core/records/ItemType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

class FlyingItemPanel;
class Info;

/// What the pop-ups that present a new best part have in common.
class PartPopUp : public Component {
public:
    Ref<ui::Image> itemImage;
    /// Its panel becomes the one of these three that explains the part's attribute.
    Ref<Info> infopanel;
    Ref<SceneObject> maxSpeedAttributeInfo;
    Ref<SceneObject> handlingAttributeInfo;
    Ref<SceneObject> stabilityAttributeInfo;
    Ref<merge::FlyingItemPanel> FlyingItemPanel;

protected:
    /// Sets the picture and the info panel, and writes the part's name and what it gains on these labels.
    void ShowPart(SpritePtr sprite, int level, core::ItemType type, ui::Label& name, ui::Label& attribute);

private:
    Ref<SceneObject> AttributeInfoOf(core::ItemType type) const;
};

}  // namespace merge
