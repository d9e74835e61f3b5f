#pragma once

#include <functional>

#include "content/Prelude.h"

namespace content {

/// Holds its rectangle over a car on the road, at one size however far away the car is, and clear of the controls along
/// the top of the screen. It stands in a screen canvas.
class RoadSign final : public Component {
public:
    Ref<SceneObject> car;
    /// The sign grows while this holds, and shrinks away while it doesn't.
    std::function<bool()> isWanted;

    /// Whether any of this sign shows where `other` stands, or would stand.
    bool Covers(const RoadSign& other) const;

private:
    void OnLateUpdate() override;

    /// On the screen, at full size.
    Rect _place;
    float _grown = 0;
};

}  // namespace content
