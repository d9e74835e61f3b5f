#pragma once

#include "debug/Prelude.h"

namespace debug {

/// Opens and closes the debug window that is its object.
class WindowActivator : public Component {
public:
    /// Closing such a window sets the time scale to 1, whatever it was before.
    bool pauseGameOnOpened = false;

    virtual void Open();
    virtual void Close();
};

}  // namespace debug
