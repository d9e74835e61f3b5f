#pragma once

#include <vector>

#include "legacy/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace legacy {

/// What the builders of the player's and the computer's cars have in common: every look a car can have.
class CarLookBuilder : public Component {
public:
    /// By level.
    std::vector<Ref<SceneObject>> bodyList;
    /// The tyre anchors, each with a child for every level.
    std::vector<Ref<SceneObject>> tiersList;
    std::vector<Ref<SceneObject>> stickers;
    std::vector<Ref<SceneObject>> underlights;
    std::vector<Ref<SceneObject>> activeExhousts;

protected:
    void ShowParts(int bodyLevel, int tierLevel);
    void ReplaceExhausts(int bodyLevel, const Template<ParticleSystem>& effect);
};

}  // namespace legacy
