#include "engine/platform/Application.h"

#include "engine/platform/Log.h"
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
    // The log has said why the commit failed; the player is to hear what that costs, and whoever started the game too.
    if (StoredFiles::Get().HasFailed()) {
        _isQuitUnsaved = true;
        Log::Error("The quit's save failed: what was done since the last good save was not kept");
    }
}

void Application::SaveAndWait() {
    Prefs::Save();
    StoredFiles::Get().CommitAndWait();
}

}  // namespace engine
