/*
 * Opens a window or hidden surface with an OpenGL ES context, and draws each frame into a
 * framebuffer of its own instead of straight into the window. BeginFrame sizes and binds that
 * framebuffer; Present, Finish and ReadPixels first resolve the multisampled copy, if there is
 * one, into the single-sampled frame, so they throw until BeginFrame has run once. Letterbox
 * places the picture both for drawing and for turning window points into screen points, which
 * keeps the two in step.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/platform/Error.h"
#include "engine/render/gl/Framebuffer.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
/// Leaves room for the title bar on a small desktop.
constexpr float kMostOfDesktop = 0.92f;
constexpr glm::ivec2 kSmallestWindow{180, 320};

constexpr std::string_view kNoDesktop = "There is no display to draw on (no X11 or Wayland desktop was found)";

/// Asked before SDL looks for one, since a search that fails prints complaints of its own.
bool MayHaveDesktop() {
    // A variable that is set but empty counts as not set.
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    return std::string_view(SDL_GetPlatform()) != "Linux" || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

/// A software rasteriser takes and frees megabytes in every frame. Handing them back to the system each time, only to
/// fault them in again, can cost more than the drawing does.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Blocks below 32 MB now come from the heap instead of a mapping of their own, and the heap's
    // top is returned only once more than 128 MB of it lies free.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
#endif
}

/// SDL's video, for as long as this lives.
class Video {
public:
    explicit Video(bool offscreen) {
        // With no event loop to hear of them, signals must keep their usual effect.
        if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Override priority is needed to win over a driver named in the environment, which SDL
        // prefers to a hint of normal priority.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL_GetHint also sees the environment variable. A driver chosen either way skips both
        // desktop checks, even one that shows nothing.
        const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!isDriverChosen && !MayHaveDesktop()) throw Error(kNoDesktop);
        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Comes before the throw, so that a failed start doesn't leave the forced driver behind
        // for the next one.
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!hasStarted) throw Error("There is no display to draw on ({})", SDL_GetError());

        // Finding no desktop, SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (isDriverChosen || (driver != "offscreen" && driver != "dummy")) return;
        // The destructor doesn't run for an object whose constructor throws, so the subsystem is
        // closed by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error(kNoDesktop);
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

template <class Pointer>
Pointer OrThrow(Pointer made) {
    if (!made) throw Error("OpenGL ES 3.0 is not available ({})", SDL_GetError());
    return made;
}

// Scales both sides by one factor, never above 1, so the shape is kept and the window doesn't
// grow. With 600 by 1000 wanted and 1920 by 1000 usable, the factors are 2.944 and 0.92, which
// gives 552 by 920.
glm::ivec2 FirstWindowSize(const DisplayOptions& options) {
    const Vec2 wanted(options.width, options.height);
    SDL_Rect desktop;
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kMostOfDesktop / wanted;
    return wanted * std::min({1.0f, room.x, room.y});
}

/// The picture in the middle of a clear square, with its colour no longer multiplied by its alpha, as desktops want.
void SetIcon(SDL_Window* window, const Sprite& icon) {
    constexpr int kSide = 128;
    const Bitmap picture = icon.Rasterize(kSide / std::max(icon.Size().x, icon.Size().y));
    // Held to the square in case the longer side comes out a pixel above it; the copy below would
    // otherwise run past its edge.
    const int width = std::min(picture.width, kSide);
    const int height = std::min(picture.height, kSide);
    const glm::ivec2 corner((kSide - width) / 2, (kSide - height) / 2);

    std::vector<std::uint8_t> square(static_cast<std::size_t>(kSide * kSide * 4), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* from = &picture.rgba[static_cast<std::size_t>((y * picture.width + x) * 4)];
            std::uint8_t* to = &square[static_cast<std::size_t>(((corner.y + y) * kSide + corner.x + x) * 4)];
            const int alpha = from[3];
            // Adding half of alpha rounds to nearest: a channel of 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap covers a channel larger than its alpha, and alpha 0 skips
            // the division.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] =
                    static_cast<std::uint8_t>(alpha ? std::min(255, (from[channel] * 255 + alpha / 2) / alpha) : 0);
            to[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    // The surface borrows the pixels of square, which is declared earlier and so outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(square.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

SDL_Window* OpenWindow(const DisplayOptions& options) {
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Depth belongs to the framebuffers that the game draws into; the window only receives the
    // finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = FirstWindowSize(options);
    const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = OrThrow(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  size.x, size.y, SDL_WINDOW_OPENGL | kind));
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    if (options.icon && !options.offscreen) SetIcon(window, *options.icon);
    return window;
}

// Needs a current context, since glGetString returns null without one; a null name counts as a
// GPU.
bool IsSoftwareRasterizer() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = text ? text : "";
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader"},
                               [name](std::string_view word) { return name.find(word) != name.npos; });
}

}  // namespace

// The order of the members matters. They are initialised from the top, so video runs before the
// window opens, and the context exists before hasGpu asks for the renderer's name. They are
// destroyed from the bottom, so the framebuffers go while their context still lives, and video
// stops last.
struct Display::Surface {
    explicit Surface(const DisplayOptions& options)
        : video(options.offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(OrThrow(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext),
          hasGpu(!IsSoftwareRasterizer()),
          isSmooth(options.smoothing == DisplayOptions::Smoothing::Always ||
                   (options.smoothing == DisplayOptions::Smoothing::WithGpu && hasGpu)) {
        // A software rasteriser doesn't wait for the monitor, as it needs the time for drawing.
        SDL_GL_SetSwapInterval(hasGpu ? 1 : 0);
    }

    // Measured in drawable pixels, which outnumber the window's units on a high-density desktop.
    Rect PictureArea() const {
        glm::ivec2 pixels;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        return Letterbox(pixels);
    }

    /// The last frame, with one sample a pixel.
    const gl::Framebuffer& FinishedFrame() {
        if (!frame) throw Error("Nothing has been drawn yet");
        if (multisampled) {
            // The blit writes to whatever is bound for drawing, which since BeginFrame has been
            // the multisampled buffer itself.
            frame->Bind(GL_DRAW_FRAMEBUFFER);
            multisampled->Blit();
        }
        return *frame;
    }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    bool hasGpu;
    bool isSmooth;
    std::optional<gl::Framebuffer> frame;
    std::optional<gl::Framebuffer> multisampled;
};

Display::Display(const DisplayOptions& options) : _surface(std::make_unique<Surface>(options)) {
    KeepFreedMemory();
}

Display::~Display() = default;

glm::ivec2 Display::BeginFrame() {
    Surface& surface = *_surface;
    const glm::ivec2 size = surface.PictureArea().size;
    // Both buffers are replaced together when the window's size changes, so the resolve always
    // joins equal sizes. Without smoothing, multisampled stays empty and the game draws straight
    // into frame.
    if (!surface.frame || surface.frame->Size() != size) {
        surface.frame.emplace(size, 0);
        if (surface.isSmooth) surface.multisampled.emplace(size, kSamples);
    }
    (surface.multisampled ? *surface.multisampled : *surface.frame).Bind();
    return size;
}

void Display::Present() {
    // Has to come before the window is bound, because resolving binds frame for drawing.
    const gl::Framebuffer& frame = _surface->FinishedFrame();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on by the game would limit both the clear and the blit, leaving old pixels in
    // the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    frame.Blit(_surface->PictureArea().min);
    SDL_GL_SwapWindow(_surface->window.get());
}

void Display::Finish() {
    // Queues the resolve as well, so that glFinish waits for it too.
    _surface->FinishedFrame();
    glFinish();
}

Bitmap Display::ReadPixels() {
    const gl::Framebuffer& frame = _surface->FinishedFrame();
    const glm::ivec2 size = frame.Size();
    const int rowBytes = size.x * 4;
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * size.y))};
    frame.Bind(GL_READ_FRAMEBUFFER);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());

    const auto row = [&](int y) { return bitmap.rgba.begin() + y * rowBytes; };
    // OpenGL returns the bottom row first, so rows are swapped from the outside in. Of 5 rows, 0
    // swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Whatever alpha blending left in the frame is dropped, so the bitmap is opaque.
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 0xff;
    return bitmap;
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_surface->window.get(), &size.x, &size.y);
    return size;
}

// Works in window units throughout, not drawable pixels. A point in the left bar gives a negative
// x, and one in the right bar an x beyond kScreenWidth.
Vec2 Display::WindowToScreen(Vec2 windowPoint) const {
    const Vec2 window = WindowSize();
    const Rect picture = Letterbox(window);
    const Vec2 fromBottomLeft{windowPoint.x, window.y - windowPoint.y};
    return (fromBottomLeft - picture.min) / picture.size * Vec2(kScreenWidth, kScreenHeight);
}

// The tighter side sets the scale. Were the screen 100 by 200, an area of 301 by 400 would give a
// picture of 200 by 400 at x = 50, floored from 50.5. The minimum of 1 keeps an empty area from
// giving an empty framebuffer or a division by zero.
Rect Letterbox(Vec2 area) {
    const Vec2 screen(kScreenWidth, kScreenHeight);
    const Vec2 size = glm::max(glm::round(screen * std::min(area.x / screen.x, area.y / screen.y)), Vec2(1));
    return {glm::floor((area - size) / 2.0f), size};
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables for good. Unloading it would make the leak check blame the game for them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
