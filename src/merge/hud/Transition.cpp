/*
 * Triggers the covering animation and shows a tip picked at random.
 */
#include "merge/hud/Transition.h"

#include "engine/math/Random.h"

namespace merge {

void Transition::OnOpen() {
    isOpen = true;
    anim->SetTrigger("Start");
    text->SetText(Random::Pick(texts));
}

}  // namespace merge
