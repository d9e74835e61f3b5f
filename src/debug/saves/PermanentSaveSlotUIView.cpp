/*
 * Shows a slot as full or empty, where a slot without a name counts as empty. ReRender reads the
 * name anew through the config, so Initialize must come first.
 */
#include "debug/saves/PermanentSaveSlotUIView.h"

namespace debug {

void PermanentSaveSlotUIView::Initialize(int slotIndex, std::shared_ptr<PermanentSaveConfig> config) {
    _slotIndex = slotIndex;
    _config = std::move(config);
}

void PermanentSaveSlotUIView::ReRender() {
    const std::string name = _config->GetSlotName(_slotIndex);
    emptySlotButtons->SetActive(name.empty());
    fullSlotButtons->SetActive(!name.empty());
    slotNameView->SetText(name.empty() ? "EmptySlot" : name);
}

}  // namespace debug
