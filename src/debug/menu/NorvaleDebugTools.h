#pragma once

#include "debug/menu/WindowActivator.h"

namespace debug {

/// Keeps the debug tools through scene loads, and opens their menu at a three-finger tap.
class NorvaleDebugTools : public Component {
public:
    Ref<WindowActivator> _mainWindowActivator;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace debug
