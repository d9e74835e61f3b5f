/*
 * Breaks the tape with one sequence on its material and particles, and switches the renderer off
 * at the end.
 */
#include "race/hud/RaceFinishLine.h"

#include "engine/tween/Tween.h"

namespace race {

void RaceFinishLine::OnTriggerEnter(Collider& /*other*/) {
    // The exchange sets the flag while reading it, so a second entry stops here.
    if (std::exchange(lineBroken, true)) return;

    const MaterialPtr material = raceFinishLineMR->OwnMaterial();
    const auto tweenTo = [&](ShaderProperty property, float value, float seconds) {
        // The inner lambdas capture by value because the sequence runs on after this method's
        // locals are gone.
        return tween::To(
            this, [=] { return material->GetFloat(property); }, [=](float v) { material->SetFloat(property, v); },
            value, seconds);
    };
    tween::Sequence(this)
        .Append(tweenTo(shape2ColorWeightProperty, 1, toWhiteDuration))
        .Call([this] { breakLinePS->Play(); })
        .Append(tweenTo(alphaProperty, 0, fadeDuration))
        .Call([this] { raceFinishLineMR->SetEnabled(false); });
}

}  // namespace race
