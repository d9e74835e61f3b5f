/*
 * Plays the game by queueing input and running frames, and finds its targets by name in the live
 * scene. Waits, touches, keys and typing all advance the game through `StepFor`, which also calls
 * `afterFrame`, so no frame escapes that hook. Lookups go from `Find` to `FindIn`, and actions use
 * `Require` or `CenterOf` to turn a missing object into an `Error`. Drawing is separate: it runs
 * no frame and happens only on request.
 */
#include "app/Driver.h"

#include <span>

#include "app/GameView.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Application.h"
#include "engine/platform/Parse.h"
#include "engine/render/Png.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"

namespace app {
namespace {

constexpr int kDragFrames = 6;

// Walks depth first and drops a name once an object matches it, for that object's subtree only.
// For "Tile0/Body", `Tile0` leaves "Body" to be sought at any depth below it. An inactive object
// hides its whole subtree, while a last match that isn't visible is passed over and its children
// are still searched.
Ref<SceneObject> FindIn(SceneObject& object, std::span<const std::string> names) {
    if (!object.IsActiveSelf()) return nullptr;
    if (object.Name() == names.front()) {
        if (names.size() > 1) {
            names = names.subspan(1);
        } else if (ui::IsVisible(object)) {
            return object;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Ref<SceneObject> found = FindIn(object.Child(i), names)) return found;
    return nullptr;
}

// An active object that isn't visible itself is left out, but its children are still visited.
void CollectVisible(SceneObject& object, std::vector<Ref<SceneObject>>& visible) {
    if (!object.IsActiveSelf()) return;
    if (ui::IsVisible(object)) visible.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectVisible(object.Child(i), visible);
}

SceneObject& Require(const std::string& name) {
    const Ref<SceneObject> object = Driver::Find(name);
    if (!object) throw Error("{} is not visible", name);
    return *object;
}

}  // namespace

// Defined here, where `GameView` is a complete type, as its `unique_ptr` needs; the header only
// declares it.
Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Launch(const GameOptions& options, int framesPerSecond) {
    // The old game must be gone first: the assignment alone would build the new one while the old
    // still ran.
    Kill();
    _game = std::make_unique<Game>(options);
    _frameSeconds = 1.0 / framesPerSecond;
}

void Driver::Quit() {
    Application::Quit();
    Kill();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFor(_frameSeconds);
}

void Driver::StepFor(double seconds) {
    if (!_game) throw Error("The game is not running");
    _game->Step(seconds);
    if (afterFrame) afterFrame();
}

// Rounded to whole frames: at 60 frames a second, 0.01 s runs one frame and 0.005 s none.
void Driver::Wait(double seconds) {
    Step(RoundToInt(seconds / _frameSeconds));
}

bool Driver::RunUntil(const std::function<bool()>& isDone, double seconds) {
    // The condition is tested before the first frame and again after the last. If it already
    // holds, no frame runs; otherwise 10 s at 60 frames a second allows 600.
    for (int frames = RoundToInt(seconds / _frameSeconds); !isDone(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::WaitFor(const std::string& name, double seconds) {
    if (!RunUntil([&] { return IsVisible(name); }, seconds)) throw Error("{} did not show in {} s", name, seconds);
}

void Driver::WaitForScene(const std::string& scene, double seconds) {
    if (!RunUntil([&] { return Scenes::CurrentName() == scene; }, seconds))
        throw Error("{} did not open in {} s; the scene is {}", scene, seconds, Scenes::CurrentName());
}

Ref<SceneObject> Driver::Find(const std::string& name) {
    const std::vector<std::string> names = Split(name, '/');
    // `FindIn` reads the first name without a check, so an empty list must stop here.
    if (names.empty()) return nullptr;
    for (const auto& root : Scenes::Roots())
        if (Ref<SceneObject> found = FindIn(*root, names)) return found;
    return nullptr;
}

bool Driver::CanTap(const std::string& name) {
    // Asked first because `CenterOf` throws for what isn't visible.
    if (!IsVisible(name)) return false;
    const Ref<SceneObject> hit = ui::HitTest(CenterOf(name));
    return hit && hit->IsInside(Require(name));
}

Vec2 Driver::CenterOf(const std::string& name) {
    const std::optional<Rect> rect = ui::ScreenRect(Require(name));
    if (!rect) throw Error("{} has no place on the screen", name);
    return rect->Center();
}

std::vector<Ref<SceneObject>> Driver::VisibleObjects() {
    std::vector<Ref<SceneObject>> visible;
    for (const auto& root : Scenes::Roots()) CollectVisible(*root, visible);
    return visible;
}

std::vector<std::string> Driver::TextsOf(const std::string& name) {
    std::vector<Ref<SceneObject>> visible;
    CollectVisible(Require(name), visible);
    std::vector<std::string> texts;
    for (const auto& object : visible)
        if (auto text = ui::TextOf(*object)) texts.push_back(std::move(*text));
    return texts;
}

void Driver::Tap(const std::string& name) {
    // Throws if the object is not visible, so a failed `CanTap` below means that the touch would
    // land elsewhere, and the error can name what it hit.
    const Vec2 center = CenterOf(name);
    if (!CanTap(name)) {
        const Ref<SceneObject> hit = ui::HitTest(center);
        throw Error("A tap on {} hit {}", name, hit ? hit->Path() : "nothing");
    }
    FingerDown(center);
    FingerUp();
}

void Driver::Drag(const std::string& from, const std::string& to) {
    // Both centres are taken before the press, so a target that moves during the drag isn't
    // followed. Unlike `Tap`, nothing checks what the finger lands on.
    const Vec2 start = CenterOf(from);
    const Vec2 end = CenterOf(to);
    FingerDown(start);
    // Starts at 1, as the press has already spent a frame at the start; the sixth move lands
    // exactly on the end.
    for (int frame = 1; frame <= kDragFrames; ++frame) FingerMove(Lerp(start, end, float(frame) / kDragFrames));
    FingerUp();
}

void Driver::FingerDown(Vec2 position, int finger) {
    InputQueue::Current().FingerDown(finger, position);
    Step();
}

void Driver::FingerMove(Vec2 position, int finger) {
    InputQueue::Current().FingerMove(finger, position);
    Step();
}

void Driver::FingerUp(int finger) {
    InputQueue::Current().FingerUp(finger);
    Step();
}

void Driver::PressKey(const std::string& key, double seconds) {
    const std::optional<Key> known = KeyNamed(key);
    if (!known) throw Error("There is no key named {}", key);
    InputQueue::Current().KeyDown(*known);
    Step();
    // The step above is the first frame of the hold. For 0.5 s at 60 frames a second, 29 more
    // follow; for 0 the count is negative and none do, which still leaves the key down for one
    // frame.
    Wait(seconds - _frameSeconds);
    InputQueue::Current().KeyUp(*known);
    Step();
}

void Driver::Type(const std::string& text) {
    if (!InputQueue::Current().TextFocus()) throw Error("No text field has the focus");
    InputQueue::Current().Type(text);
    Step();
}

void Driver::SetFocus(bool focused) {
    Application::SetFocus(focused);
    Step();
}

DrawStatistics Driver::Render() {
    // Made at the first drawing, so a run that never draws creates no display, and then kept
    // across launches.
    if (!_view) _view = std::make_unique<GameView>(DisplayOptions{.offscreen = true});
    _view->Draw();
    _view->GetDisplay().Finish();
    return _view->Statistics();
}

Bitmap Driver::Draw() {
    // Must come first, as it creates the view and finishes the frame that is read back.
    Render();
    return _view->GetDisplay().ReadPixels();
}

void Driver::Shoot(const std::string& pngFile) {
    SavePng(Draw(), pngFile);
}

}  // namespace app
