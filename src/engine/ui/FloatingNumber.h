#pragma once

#include <functional>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Element.h"

namespace engine::ui {

class CanvasGroup;
class Label;

/// A number that pops up, rises, fades and destroys its object, with whatever else is under it. It takes no touches.
/// Give it a `Canvas` with a higher sort order to draw it over its parent's neighbours.
class FloatingNumber final : public Element {
public:
    /// One from `source` under `parent`, starting `offset` away from the parent's position.
    static Ref<FloatingNumber> Spawn(const Template<FloatingNumber>& source, SceneObject& parent, Vec2 offset,
                                     double number);

    Ref<Label> label;
    /// Optional; without it the number is written out in full.
    std::function<std::string(double)> format;
    /// In seconds of game time.
    float lifetime = 1.1f;
    /// In the parent's units.
    float rise = 90;

    void SetNumber(double number);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<CanvasGroup> _group;
    Vec3 _fullScale;
    float _progress = 0;
};

}  // namespace engine::ui
