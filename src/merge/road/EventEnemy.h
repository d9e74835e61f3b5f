#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "merge/Prelude.h"

namespace merge {

/// The look of the rival on the road behind the board.
class EventEnemy : public Component {
public:
    /// By level; entry 0 is never shown.
    std::vector<Ref<SceneObject>> bodyList;
    /// One anchor for each wheel, whose child N is the tyre of level N.
    std::vector<Ref<SceneObject>> tiersList;
    std::vector<MaterialPtr> matList;

    /// A random body, tyres and paint.
    void ChangeCarApperiance();

private:
    void OnCreate() override { ChangeCarApperiance(); }
};

}  // namespace merge
