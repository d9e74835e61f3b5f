#pragma once

#include <optional>

#include "debug/Prelude.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

namespace debug {

/// The dialog that asks for a slot's name, or for the text to import.
class PermanentSaveSlotNameUIView : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    Ref<ui::TextField> inputField;
    Ref<ui::Label> errorView;
    Ref<ui::Label> titleView;

    /// Shows the dialog. `onClick` refuses a text by throwing an `Error`, which the dialog stays open to show.
    void Initialize(const std::string& defaultName, Callback onClick, int maxNameLenght,
                    const std::optional<std::string>& title = {});
    void Save();

private:
    void OnCreate() override;
    void ShowError(std::string message);

    Callback OnSaveClick;
    int _maxNameLenght = 0;
    std::string _defaultTitle;
};

}  // namespace debug
