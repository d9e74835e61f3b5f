/*
 * Advances the effects that have work to do, from a list that each effect joins through `Wake` and
 * leaves when it is done or hidden.
 */
#include "engine/render/Effect.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

class AwakeEffects final : public System {
public:
    AwakeEffects() : System(Phase::Effects) {}

    void Run() override {
        const float seconds = Time::Delta();
        if (seconds <= 0) return;
        // The list is taken out first, since `Wake` appends to `effects` during the loop.
        for (const Ref<Effect>& ref : std::exchange(effects, {})) {
            Effect* effect = ref.Get();
            if (!effect) continue;
            // Cleared first, or the `Wake` after it would do nothing.
            effect->_isAwake = false;
            if (effect->IsActiveAndEnabled() && effect->Advance(seconds)) effect->Wake();
        }
    }

    std::vector<Ref<Effect>> effects;
};

Effect::Effect(SpritePtr sprite, BlendMode blend)
    : Drawable(Material::Create(
          {.texture = std::move(sprite), .blend = blend, .shading = Shading::Unlit, .isDoubleSided = true})) {}

void Effect::Wake() {
    if (!std::exchange(_isAwake, true)) Engine::Current().Get<AwakeEffects>().effects.emplace_back(this);
}

}  // namespace engine
