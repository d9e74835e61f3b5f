#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/PaintList.h"

namespace engine {
struct View;
}

namespace engine::ui {

/// Draws the canvases into the current GL viewport, whose stencil must be clear. It leaves culling, the scissor and
/// the stencil test off and the depth buffer writable.
class CanvasRenderer {
public:
    CanvasRenderer();

    /// Readies the shaders, and the sprites and glyphs of the scene's screen canvases, hidden ones too, in place
    /// of those that were ready before.
    void WarmUp();
    /// Depth-tested against what the view has drawn.
    void DrawWorld(const View& view);
    void DrawScreen();

private:
    /// Starts the atlas afresh when the window has changed size or it has gathered too much.
    void TidyAtlas(Vec2 viewport);
    void UploadPictures();
    /// Draws and empties the list.
    void Flush(const Rect& viewport, bool isDepthTested);
    void Apply(const PaintList::Clip& clip, const Rect& viewport) const;

    gl::Program _colorProgram;
    gl::Program _maskProgram;
    gl::Geometry _geometry;
    std::vector<std::unique_ptr<gl::Texture>> _pages;
    Atlas _atlas;
    Vec2 _atlasViewport;
    PaintList _list;
};

}  // namespace engine::ui
