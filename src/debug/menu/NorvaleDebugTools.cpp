/*
 * Watches the touches at each update and opens the main window when a third finger lands.
 */
#include "debug/menu/NorvaleDebugTools.h"

#include "engine/input/Input.h"

namespace debug {

void NorvaleDebugTools::OnCreate() {
    Object().KeepAcrossLoads();
}

void NorvaleDebugTools::OnUpdate() {
    const std::vector<Touch>& touches = Input::Touches();
    // Only the update in which the third touch begins counts, so fingers that stay down don't open
    // the window again.
    if (touches.size() >= 3 && touches[2].phase == TouchPhase::Began) _mainWindowActivator->Open();
}

}  // namespace debug
