#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace app {

class GameView;

/// Plays the whole game on a virtual clock, with no display or sound card, doing only what a player can do.
///
/// A name is an object's name, or several joined by "/", each somewhere inside the one before; the first visible match
/// in hierarchy order is taken. What can't be done throws an `Error` that says why.
class Driver {
public:
    Driver();
    ~Driver();

    /// Runs after every frame.
    std::function<void()> afterFrame;

    /// Stops any game that is running, without a save, and starts a new one. No frame has run yet.
    void Launch(const GameOptions& options, int framesPerSecond = 60);
    /// As when the process is killed.
    void Kill() { _game.reset(); }
    /// A quit request, and then the end.
    void Quit();
    bool IsRunning() const { return _game != nullptr; }

    void Step(int frames = 1);
    /// One frame of any length.
    void StepFor(double seconds);
    /// Runs that much real time.
    void Wait(double seconds);
    /// Runs until `isDone`; false when that takes longer than `seconds`.
    bool RunUntil(const std::function<bool()>& isDone, double seconds);
    void WaitFor(const std::string& name, double seconds = 10);
    void WaitForScene(const std::string& scene, double seconds = 10);

    /// Empty when nothing of that name is visible.
    static Ref<SceneObject> Find(const std::string& name);
    static bool IsVisible(const std::string& name) { return static_cast<bool>(Find(name)); }
    /// Whether a touch at its centre would reach it or something inside it.
    static bool CanTap(const std::string& name);
    static Vec2 CenterOf(const std::string& name);
    /// Every visible UI object, in hierarchy order.
    static std::vector<Ref<SceneObject>> VisibleObjects();
    /// What the visible labels on and inside it read.
    static std::vector<std::string> TextsOf(const std::string& name);

    void Tap(const std::string& name);
    void Drag(const std::string& from, const std::string& to);
    /// Each of these three runs one frame.
    void FingerDown(Vec2 position, int finger = 0);
    void FingerMove(Vec2 position, int finger = 0);
    void FingerUp(int finger = 0);

    void PressKey(const std::string& key, double seconds = 0);
    void Type(const std::string& text);
    void SetFocus(bool focused);

    /// Draws the frame at 540 x 960, and waits until that is done.
    DrawStatistics Render();
    /// The same, and reads it back.
    Bitmap Draw();
    void Shoot(const std::string& pngFile);

private:
    // The view outlives every game that it draws.
    std::unique_ptr<GameView> _view;
    std::unique_ptr<Game> _game;
    double _frameSeconds = 0;
};

}  // namespace app
