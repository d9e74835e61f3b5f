#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

/// Confines the drawing and the touches of everything under its object.
class Mask final : public Element {
public:
    /// `Graphic` cuts along the outline of the object's own image, and costs more.
    enum class Shape { Rectangle, Graphic };

    Shape shape;
    /// Whether the object's own graphic is seen too.
    bool showGraphic = true;

    explicit Mask(Shape maskShape = Shape::Rectangle) : shape(maskShape) {}

private:
    void CopyTo(SceneObject& copy) const override { copy.Add<Mask>(shape)->showGraphic = showGraphic; }
};

}  // namespace engine::ui
