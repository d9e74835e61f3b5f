#pragma once

#include "debug/saves/PermanentSaveConfig.h"
#include "engine/ui/Label.h"

namespace debug {

/// One slot's row.
class PermanentSaveSlotUIView : public Component {
public:
    /// With the slot's index.
    using Request = Event<int>;

    Request OnSaveRequest;
    Request OnLoadRequest;
    Request OnRenameRequest;
    Request OnExportRequest;
    Request OnImportRequest;
    Request OnDeleteRequest;

    Ref<SceneObject> fullSlotButtons;
    Ref<SceneObject> emptySlotButtons;
    Ref<ui::Label> slotNameView;

    void Initialize(int slotIndex, std::shared_ptr<PermanentSaveConfig> config);
    /// What a button does: raises one of this row's requests.
    void Send(const Request& request) const { request.Raise(_slotIndex); }
    void ReRender();

private:
    int _slotIndex = 0;
    std::shared_ptr<PermanentSaveConfig> _config;
};

}  // namespace debug
