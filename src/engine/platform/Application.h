#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace engine {

/// The running program as the game sees it: its focus and its end.
class Application {
public:
    static constexpr const char* kProductName = "Kestrel";

    /// True when focus returns, false when it is lost. Losing focus is also what a phone calls a pause.
    static inline StaticEvent<bool> OnFocusChanged;
    /// A listener may clear the flag to refuse the quit.
    static inline StaticEvent<bool&> OnQuitRequested;
    /// Raised once a quit is allowed.
    static inline StaticEvent<> OnQuitting;

    static bool HasFocus() { return _hasFocus; }
    static void SetFocus(bool focused);

    /// Asks to quit. When no listener refuses, the game stops at once: the rest of the frame doesn't run, nor any
    /// other, and the program ends.
    static void Quit();
    static bool IsQuitting() { return _isQuitting; }
    /// Whether the quit's save failed, so that the program is to end with a failing status.
    static bool IsQuitUnsaved() { return _isQuitUnsaved; }

private:
    /// Both files, on disk before it returns.
    static void SaveAndWait();

    static inline ClassWide<bool> _hasFocus{true};
    static inline ClassWide<bool> _isQuitting{false};
    static inline ClassWide<bool> _isQuitUnsaved{false};
};

}  // namespace engine
