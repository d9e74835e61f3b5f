#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/ui/Label.h"

namespace core {

/// A short message over the game. A second one while it shows only changes the text.
class AlertCanvas : public MonoSingleton<AlertCanvas> {
public:
    /// Its object is shown only while a message plays.
    Ref<ui::Label> alertText;

    void OpenAlert(std::string text);
    void CloseAlertImmediately();

protected:
    void OnLateUpdate() override;

private:
    void Hide();

    bool _isShowing = false;
};

}  // namespace core
