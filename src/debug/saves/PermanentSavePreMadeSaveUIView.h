#pragma once

#include "debug/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace debug {

/// One pre-made save's row.
class PermanentSavePreMadeSaveUIView : public Component {
public:
    Ref<ui::Label> saveNameView;
    Ref<ui::Button> loadButton;
    /// Hidden: a pre-made save has its asset's name.
    Ref<ui::Button> renameButton;

    void Initialize(std::string saveName, std::function<void()> onLoadClick);

private:
    void OnCreate() override;

    std::function<void()> _onLoadClick;
};

}  // namespace debug
