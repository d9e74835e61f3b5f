/*
 * Draws frames, warming the renderer up again once the last scene's marker object has died.
 */
#include "app/GameView.h"

namespace app {

void GameView::Draw() {
    if (!_readiedScene) {
        _readiedScene = SceneObject::CreateInactive("ReadiedForDrawing");
        _renderer.WarmUp();
    }
    _renderer.Draw();
}

}  // namespace app
