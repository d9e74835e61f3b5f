#pragma once

#include "debug/saves/PermanentSaveSlotNameUIView.h"
#include "debug/saves/PermanentSaveSlotUIView.h"

namespace debug {

/// The window of save slots: it carries out what their rows ask for.
class PermanentSaveSlotController : public Component {
public:
    std::shared_ptr<PermanentSaveConfig> config;
    Ref<PermanentSaveSlotNameUIView> permanentSaveSlotNameUIView;
    std::vector<Ref<PermanentSaveSlotUIView>> slots;

private:
    void OnCreate() override;
    /// The slots may have gone with the other preferences while the window was closed.
    void OnEnable() override { ReRenderAll(); }

    void Save(int slotIndex);
    void Load(int slotIndex);
    void Rename(int slotIndex);
    void Export(int slotIndex);
    void Import(int slotIndex);
    void Delete(int slotIndex);
    void ReRenderAll();
};

}  // namespace debug
