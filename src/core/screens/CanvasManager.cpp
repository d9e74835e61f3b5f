/*
 * Opens, closes and refreshes the listed screens. Opening and closing look the screen up first, so
 * a bad id throws before anything is shown or hidden.
 */
#include "core/screens/CanvasManager.h"

namespace core {

void CanvasManager::OpenCanvasById(CanvasID id) {
    const Ref<CanvasBase> canvas = FindCanvas(id);
    canvas->Object().SetActive(true);
    canvas->OnOpen();
}

void CanvasManager::CloseCanvasById(CanvasID id) {
    const Ref<CanvasBase> canvas = FindCanvas(id);
    canvas->Object().SetActive(false);
    canvas->OnClose();
}

Ref<CanvasBase> CanvasManager::FindCanvas(CanvasID id) const {
    const auto hasId = [id](const Ref<CanvasBase>& canvas) { return canvas && canvas->canvasID == id; };
    // Counted before the search so that a duplicate id fails as loudly as a missing one; empty
    // entries in the list don't count.
    const auto matches = std::ranges::count_if(Canvases, hasId);
    if (matches != 1) throw Error("{} screens have the id {}, instead of one", matches, static_cast<int>(id));
    return *std::ranges::find_if(Canvases, hasId);
}

void CanvasManager::UpdateCanvases() {
    // Closed screens are updated too, as isOpen isn't looked at.
    for (const Ref<CanvasBase>& canvas : Canvases)
        if (canvas) canvas->UpdateCanvas();
}

}  // namespace core
