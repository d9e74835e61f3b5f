#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Element.h"

namespace engine::ui {

class Painter;

/// Something drawn in a rectangle of a canvas. An object has one at most; disabling it hides it but not its children.
class Graphic : public Element {
public:
    /// Whether a touch in the rectangle stops here, however transparent it is.
    bool catchesHits = true;
    /// How far beyond the rectangle touches still count.
    float hitMargin = 0;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// True turns the nearest `Mask` above inside out for this graphic: it shows, and is hit, only outside the mask.
    virtual bool InvertsMask() const { return false; }

    /// Paints in the object's own space.
    virtual void Draw(Painter& painter) const = 0;

protected:
    void CopyLookTo(Graphic& twin) const {
        twin.catchesHits = catchesHits;
        twin.hitMargin = hitMargin;
        twin._color = _color;
        twin.SetEnabled(IsEnabled());
    }

private:
    Color _color;
};

}  // namespace engine::ui
