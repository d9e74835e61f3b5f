/*
 * Sets the object's scale to 0 at each enabling and tweens it along the curve to the scale that
 * OnCreate stored.
 */
#include "debug/samples/TestUICurve.h"

#include "engine/tween/Tween.h"

namespace debug {
namespace {

constexpr const char* kTweenId = "test";

}  // namespace

void TestUICurve::OnEnable() {
    Object().SetLocalScale(0);
    tween::Scale(Object(), _tempScale, duration).Ease(animationCurve).Id(kTweenId).OnComplete([] {
        tween::Kill(kTweenId);
    });
}

}  // namespace debug
