#pragma once

#include "content/Prelude.h"

// Doors, suspensions and steering are driven in a frame whose z points up. These turn into that frame and back.
namespace content {

/// A child whose z points up and whose y points backwards.
inline SceneObject& AddZUpFrame(SceneObject& parent, std::string name, Vec3 position = {}) {
    SceneObject& frame = parent.AddChild(std::move(name), position);
    frame.SetLocalRotation(Euler(-90, 0, 0));
    return frame;
}

/// A child of a z-up object in which y points up again.
inline SceneObject& AddUprightFrame(SceneObject& zUpParent, std::string name) {
    SceneObject& frame = zUpParent.AddChild(std::move(name));
    frame.SetLocalRotation(Euler(90, 0, 0));
    return frame;
}

}  // namespace content
