#include "engine/platform/Application.h"

#include "engine/storage/Prefs.h"

namespace engine {

void Application::SetFocus(bool focused) {
    if (_hasFocus == focused) return;
    _hasFocus = focused;
    OnFocusChanged.Announce(focused);
    // After the listeners, which may have set preferences.
    if (!focused) Prefs::Save();
}

void Application::Quit() {
    if (_isQuitting) return;
    bool allowed = true;
    OnQuitRequested.Announce(allowed);
    if (!allowed) return;
    _isQuitting = true;
    OnQuitting.Announce();
    Prefs::Save();
}

}  // namespace engine
