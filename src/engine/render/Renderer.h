#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace engine {

class Display;

/// What the cameras drew in a frame, apart from canvases.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// Held on the GPU.
    int meshes = 0;
    int textures = 0;
};

/// Draws the current `Engine`'s scene and canvases. It may serve one engine after another, and must go before its
/// display does.
class Renderer {
public:
    explicit Renderer(Display& display);
    ~Renderer();

    /// Has the driver compile every shader now, and uploads the meshes and textures of the current scene, hidden ones
    /// too, so that none of it stalls a frame later. For use behind a loading screen.
    void WarmUp();
    /// `Display::Present` then shows the frame.
    void Draw();
    /// Draws the frame and reads it back; `SavePng` writes it.
    Bitmap Capture();

    DrawStatistics Statistics() const;

private:
    struct Passes;

    Display& _display;
    std::unique_ptr<Passes> _passes;
};

}  // namespace engine
