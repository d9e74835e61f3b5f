/*
 * Closes a screen through the manager, so that hiding and OnClose both happen.
 */
#include "core/screens/CanvasBase.h"

#include "core/screens/CanvasManager.h"

namespace core {

void CanvasBase::CloseYourSelf() {
    CanvasManager::Instance().CloseCanvasById(canvasID);
}

}  // namespace core
