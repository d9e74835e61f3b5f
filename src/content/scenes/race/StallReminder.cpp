/*
 * Watches the player's car during a race and shows the driving hint when it has stood still for a
 * moment with no finger on the screen. Any sign of driving hides the hint and restarts the wait.
 */
#include "content/scenes/race/StallReminder.h"

#include "content/scenes/race/RaceWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"

namespace content {
namespace {

using race::RaceController;

// A held pointer counts as driving, so a car that is still picking up speed from rest isn't taken
// for a stalled one.
bool IsPlayerStalled() {
    constexpr float kCrawl = 1;
    const auto race = RaceController::Instance();
    if (!race || !race->HasStarted() || Input::IsPointerHeld()) return false;
    const auto car = RaceController::CarPlayer();
    return car->Velocity() < kCrawl && !RaceController::IsCarAtFinishLine(car);
}

class StallReminder final : public Component {
public:
    explicit StallReminder(Ref<Animator> hint) : _hint(hint) {}

private:
    static constexpr float kPatienceSeconds = 0.4f;

    void OnUpdate() override {
        if (!IsPlayerStalled()) {
            _hint->Object().SetActive(false);
            _secondsToShow = kPatienceSeconds;
            return;
        }
        _secondsToShow -= Time::Delta();
        if (_secondsToShow > 0) return;
        _hint->Object().SetActive(true);
        _hint->SetTrigger("Start");
        // The wait is now as long as the animation, so the hint replays without a pause: 0.4, 2.4
        // and 4.4 seconds into a stall.
        _secondsToShow = kDrivingHintSeconds;
    }

    Ref<Animator> _hint;
    float _secondsToShow = kPatienceSeconds;
};

}  // namespace

void AddStallReminder(SceneObject& screen) {
    const Ref<Animator> hint = AddDrivingHint(screen);
    hint->Object().SetName("StallReminder");
    screen.Add<StallReminder>(hint);
}

}  // namespace content
