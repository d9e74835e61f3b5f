/*
 * Calls ZenitManager's LogAppClosed whenever the application loses focus; a return of focus sends
 * nothing.
 */
#include "services/analytics/AppClosedEventsDispatcher.h"

#include "engine/platform/Application.h"
#include "services/analytics/ZenitManager.h"

namespace services {

void AppClosedEventsDispatcher::OnCreate() {
    Application::OnFocusChanged.Add(this, [](bool focused) {
        if (!focused) ZenitManager::Instance().LogAppClosed();
    });
}

}  // namespace services
