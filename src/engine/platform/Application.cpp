#include "engine/platform/Application.h"

#include "engine/storage/Prefs.h"
#include "engine/storage/StoredFiles.h"

namespace engine {

void Application::SetFocus(bool focused) {
    if (_hasFocus == focused) return;
    _hasFocus = focused;
    OnFocusChanged.Announce(focused);
    // After the listeners, which may have set preferences. A phone may end the program soon after.
    if (!focused) SaveAndWait();
}

void Application::Quit() {
    if (_isQuitting) return;
    bool allowed = true;
    OnQuitRequested.Announce(allowed);
    if (!allowed) return;
    _isQuitting = true;
    OnQuitting.Announce();
    SaveAndWait();
}

void Application::SaveAndWait() {
    Prefs::Save();
    StoredFiles::Get().CommitAndWait();
}

}  // namespace engine
