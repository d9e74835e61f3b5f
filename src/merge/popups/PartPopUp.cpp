/*
 * Fills what the part pop-ups share: the picture, the name and attribute labels that the caller
 * passes in, and the info panel that fits the part type. It neither activates nor animates the
 * pop-up.
 */
#include "merge/popups/PartPopUp.h"

#include "merge/board/CarAttributes.h"
#include "merge/popups/Info.h"

namespace merge {
namespace {

const char* PartName(core::ItemType type) {
    switch (type) {
        case core::ItemType::Body: return "BODY";
        case core::ItemType::Engine: return "ENGINE";
        case core::ItemType::Tires: return "TIRES";
        default: return "";
    }
}

}  // namespace

void PartPopUp::ShowPart(SpritePtr sprite, int level, core::ItemType type, ui::Label& name, ui::Label& attribute) {
    itemImage->SetSprite(std::move(sprite));
    name.SetText(fmt::format("{} LEVEL <color=#7DFFB9> {}", PartName(type), level));
    attribute.SetText(CarAttributes::Instance().GetStatForPanel(type, level));
    infopanel->infoPanel = AttributeInfoOf(type);
}

Ref<SceneObject> PartPopUp::AttributeInfoOf(core::ItemType type) const {
    switch (type) {
        case core::ItemType::Engine: return maxSpeedAttributeInfo;
        case core::ItemType::Tires: return handlingAttributeInfo;
        // Body lands here, as does a type without a name in PartName.
        default: return stabilityAttributeInfo;
    }
}

}  // namespace merge
