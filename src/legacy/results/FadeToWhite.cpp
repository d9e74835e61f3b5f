/*
 * Starts from clear and takes one second by default: 0.1 to fade in, 0.3 held and 0.6 to fade out.
 */
#include "legacy/results/FadeToWhite.h"

#include "engine/tween/Tween.h"

namespace legacy {

void FadeToWhite::OnOpen() {
    isOpen = true;
    cg->SetAlpha(0);
    tween::Sequence(this).Append(tween::Fade(cg, 1, FadeIn)).Wait(WaitTime).Append(tween::Fade(cg, 0, FadeOut));
}

}  // namespace legacy
