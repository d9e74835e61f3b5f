/*
 * Starts the particles and hides the mesh at once, then switches the whole object off a second
 * later.
 */
#include "legacy/samples/Window.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace legacy {

void Window::Trigger() {
    if (std::exchange(isPlayed, true)) return;
    prtcl->Play();
    Object().Get<MeshRenderer>()->SetEnabled(false);
    tween::After(this, 1, [this] { Object().SetActive(false); });
}

}  // namespace legacy
