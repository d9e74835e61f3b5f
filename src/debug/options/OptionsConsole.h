#pragma once

#include "debug/Prelude.h"
#include "engine/ui/Button.h"

namespace debug {

/// An action that the console offers.
struct Option {
    /// What it is invoked by, and its button's name.
    std::string name;
    /// Neighbours of one group share a heading.
    std::string group;
    std::string displayName;
    std::function<void()> action;
    bool needsMainScene = false;
};

/// Lists the game's cheats as buttons under headings, and invokes them by name.
class OptionsConsole : public Component {
public:
    /// Adds a heading to the window, and returns where its buttons go.
    std::function<Ref<SceneObject>(const std::string& title)> addGroup;
    std::function<Ref<ui::Button>(SceneObject& group, const Option& option)> addButton;

    /// Throws for a name that no option has.
    void Invoke(const std::string& name) const;

private:
    void OnCreate() override;

    std::vector<Option> _options;
};

}  // namespace debug
