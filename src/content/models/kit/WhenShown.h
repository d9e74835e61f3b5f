#pragma once

#include <functional>

#include "content/Prelude.h"

namespace content {

/// Runs a function each time its object appears, so that a mesh is only built if it is ever seen.
class WhenShown final : public Component {
public:
    explicit WhenShown(std::function<void()> action) : _action(std::move(action)) {}

private:
    void OnEnable() override { _action(); }

    std::function<void()> _action;
};

/// A new last child that starts hidden.
inline SceneObject& AddHidden(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.SetActive(false);
    return child;
}

}  // namespace content
