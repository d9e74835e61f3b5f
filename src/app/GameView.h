#pragma once

#include "app/Prelude.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"

namespace app {

/// Draws the running game, to a window or to memory.
class GameView {
public:
    explicit GameView(const DisplayOptions& options) : _display(options), _renderer(_display) {}

    /// The first frame of each scene also readies all that the scene can show, while the loading or transition screen
    /// still covers it.
    void Draw();

    Display& GetDisplay() { return _display; }
    DrawStatistics Statistics() const { return _renderer.Statistics(); }

private:
    Display _display;
    Renderer _renderer;
    /// Something of the scene that was readied last, which dies with it.
    Ref<SceneObject> _readiedScene;
};

}  // namespace app
