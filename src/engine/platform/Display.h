#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct DisplayOptions {
    enum class Smoothing { WithGpu, Always, Never };

    std::string title;
    /// In pixels. A window starts smaller on a desktop that is too small for it.
    int width = kScreenWidth / 2;
    int height = kScreenHeight / 2;
    /// Draws to memory, and needs no desktop.
    bool offscreen = false;
    /// Multisampling.
    Smoothing smoothing = Smoothing::WithGpu;
    /// The window's icon, fitted into a square; none when null.
    SpritePtr icon;
};

/// A resizable window or an offscreen surface, with its OpenGL ES 3.0 context. The game's screen is letterboxed into
/// it. Only one exists at a time; it needs no `Engine`, and leaves window events to whoever runs the loop.
class Display {
public:
    /// Throws an `Error` of one line when there is no desktop, or no OpenGL ES 3.0.
    explicit Display(const DisplayOptions& options = {});
    ~Display();

    /// Binds a framebuffer with depth and stencil that holds just the game's screen, and returns its size in pixels.
    glm::ivec2 BeginFrame();
    /// Shows the frame in the window. With a GPU this waits for the monitor.
    void Present();
    /// Waits until the frame is drawn.
    void Finish();
    /// The frame that was drawn last.
    Bitmap ReadPixels();

    /// From a point of a window event (origin top left) to the game's screen. The bars fall outside it.
    Vec2 WindowToScreen(Vec2 windowPoint) const;
    /// In the units of window events.
    Vec2 WindowSize() const;

private:
    struct Surface;

    std::unique_ptr<Surface> _surface;
};

/// The largest rectangle of the screen's shape in the middle of `area`, in whole pixels.
Rect Letterbox(Vec2 area);

}  // namespace engine
