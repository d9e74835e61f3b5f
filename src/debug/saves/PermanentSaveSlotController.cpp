/*
 * Connects the requests of the slot rows to the config's slot operations and redraws what they
 * changed. Save, Rename and Import open the shared dialog and do their work in the callback that
 * it runs, while Load, Export and Delete act at once. If the config refuses inside such a
 * callback, the exception skips the redraw and reaches the dialog.
 */
#include "debug/saves/PermanentSaveSlotController.h"

#include <limits>

#include "engine/platform/Clipboard.h"

namespace debug {

void PermanentSaveSlotController::OnCreate() {
    for (int index = 0; index < Count(slots); ++index) {
        PermanentSaveSlotUIView& slot = *At(slots, index);
        slot.OnSaveRequest.Add(this, &PermanentSaveSlotController::Save);
        slot.OnLoadRequest.Add(this, &PermanentSaveSlotController::Load);
        slot.OnRenameRequest.Add(this, &PermanentSaveSlotController::Rename);
        slot.OnExportRequest.Add(this, &PermanentSaveSlotController::Export);
        slot.OnImportRequest.Add(this, &PermanentSaveSlotController::Import);
        slot.OnDeleteRequest.Add(this, &PermanentSaveSlotController::Delete);
        // A row's index is its place in `slots`, which lets Rename and Delete find the row again
        // from the request. ReRender reads the config through the row, so this must come first.
        slot.Initialize(index, config);
    }
}

void PermanentSaveSlotController::Save(int slotIndex) {
    const auto save = [this, slotIndex](const std::string& name) {
        config->SaveAllToSlot(slotIndex, name);
        ReRenderAll();
    };
    // Slot 2 is offered the name "Saved Slot2", which the tester can edit before anything is
    // stored.
    permanentSaveSlotNameUIView->Initialize(fmt::format("Saved Slot{0}", slotIndex), save, config->maxNameLenght);
}

void PermanentSaveSlotController::Load(int slotIndex) {
    config->LoadAllFromSlot(slotIndex);
}

void PermanentSaveSlotController::Rename(int slotIndex) {
    const auto rename = [this, slotIndex](const std::string& name) {
        config->SetSlotName(name, slotIndex);
        At(slots, slotIndex)->ReRender();
    };
    permanentSaveSlotNameUIView->Initialize(config->GetSlotName(slotIndex), rename, config->maxNameLenght);
}

void PermanentSaveSlotController::Export(int slotIndex) {
    Clipboard::SetText(config->ExportFromSlot(slotIndex));
}

void PermanentSaveSlotController::Import(int slotIndex) {
    const auto read = [this, slotIndex](const std::string& text) {
        config->ImportFromText(text, slotIndex);
        ReRenderAll();
    };
    // An export is far longer than a name, so the length limit is lifted; the dialog still refuses
    // an empty text.
    permanentSaveSlotNameUIView->Initialize("Enter imported data", read, std::numeric_limits<int>::max(),
                                            "Please enter exported text...");
}

void PermanentSaveSlotController::Delete(int slotIndex) {
    config->DeleteSlot(slotIndex);
    At(slots, slotIndex)->ReRender();
}

void PermanentSaveSlotController::ReRenderAll() {
    for (const auto& slot : slots) slot->ReRender();
}

}  // namespace debug
