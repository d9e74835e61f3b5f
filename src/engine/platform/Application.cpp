#include "engine/platform/Application.h"

namespace engine {

void Application::SetFocus(bool focused) {
    if (_hasFocus == focused) return;
    _hasFocus = focused;
    OnFocusChanged.Announce(focused);
}

void Application::Quit() {
    if (_isQuitting) return;
    bool allowed = true;
    OnQuitRequested.Announce(allowed);
    if (!allowed) return;
    _isQuitting = true;
    OnQuitting.Announce();
}

}  // namespace engine
