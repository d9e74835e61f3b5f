#pragma once

#include "engine/ui/draw/Painter.h"

namespace engine {
class ParticleSystem;
class SceneObject;
struct View;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class Mask;

/// Walks canvases and has their graphics paint themselves, within their groups and masks.
class CanvasPainter {
public:
    /// `viewport` is the size, in pixels, that the screen is shown at.
    CanvasPainter(Atlas& atlas, PaintList& list, Vec2 viewport);

    void PaintScreen();
    /// From far to near.
    void PaintWorld(const View& view);
    /// Paints every graphic on a screen canvas, hidden ones too, and every label's digits, to get them into the atlas.
    void Rehearse();

private:
    void PaintCanvas(const Canvas& canvas);
    void PaintObject(const SceneObject& object);
    void PaintChildren(const SceneObject& object);
    void PaintMasked(const Mask& mask, const Graphic* graphic);
    void PaintMaskShape(const Mask& mask, const Graphic* graphic, PaintList::Stencil stencil);
    void PaintGraphic(const Graphic& graphic);
    void PaintParticles(const ParticleSystem& particles);

    /// Makes the painter work in the object's own space.
    void EnterSpaceOf(const SceneObject& object);
    bool IsInView(const Graphic& graphic) const;
    /// The pixels that a unit of a world canvas covers.
    float WorldDensity(const Mat4& toClip) const;

    Painter _painter;
    Vec2 _viewport;
    /// Pixels of the window for each of the screen's.
    float _pixelScale;
    Mat4 _worldToClip;
    /// Null on the screen.
    const View* _view = nullptr;
};

}  // namespace engine::ui
