#pragma once

#include "engine/render/ParticleSystem.h"
#include "race/Prelude.h"

namespace race {

/// Gives a set of particle systems their colours in one go.
class ParticleSystemRecolor : public Component {
public:
    std::vector<Ref<ParticleSystem>> singleColorPs;
    /// Each of their particles takes a random colour of the gradient.
    std::vector<Ref<ParticleSystem>> gradientColorPs;
    Color singleColor{1, 0.49f, 0, 1};
    Gradient gradient = Gradient::Of({{0.5f, {1, 0.49f, 0, 1}}, {1, {0, 0.45f, 1, 1}}}, Gradient::Mode::Fixed);

    void Recolor() {
        for (const auto& system : singleColorPs) system->settings.color = singleColor;
        for (const auto& system : gradientColorPs) system->settings.color = gradient;
    }
};

}  // namespace race
