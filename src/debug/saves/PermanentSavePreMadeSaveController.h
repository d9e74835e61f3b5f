#pragma once

#include "debug/saves/PermanentSaveConfig.h"
#include "debug/saves/PermanentSavePreMadeSaveUIView.h"
#include "engine/ui/RectTransform.h"

namespace debug {

/// The list of the saves that ship with the game.
class PermanentSavePreMadeSaveController : public Component {
public:
    std::shared_ptr<PermanentSaveConfig> config;
    /// The list's content, which grows with its rows.
    Ref<ui::RectTransform> context;
    Template<PermanentSavePreMadeSaveUIView> preMadeSaveTemplate;
    /// Hidden: the game can't make new assets.
    Ref<ui::Button> preMadeSaveButton;
    /// Says why a save could not be loaded.
    Ref<ui::Label> errorView;

    /// A row for the last save in the list.
    void AddNewSave();

private:
    void OnCreate() override;
    void AddRow(const std::shared_ptr<PermanentSavePreMadeSaveHolder>& holder);
    void Load(const PermanentSavePreMadeSaveHolder& holder);

    int _preMadeSaveViewAmount = 0;
};

}  // namespace debug
