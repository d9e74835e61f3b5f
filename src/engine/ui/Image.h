#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Which part of an image shows as its fill amount grows.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A sprite, or a plain rectangle when it has none, multiplied by the colour. A sprite with borders is sliced: its
/// corners keep their size. Filled along a line, a sliced image grows with both of its ends whole; others are cut.
class Image : public Graphic {
public:
    /// Fits the sprite inside the rectangle, whole and unsliced, instead of stretching it.
    bool preserveAspect = false;
    /// Scales the corners of a sliced sprite.
    float borderScale = 1;

    Fill fill = Fill::None;
    /// Where a radial fill starts, clockwise from the top, and how far a full one goes; negative runs anticlockwise.
    float fillStartDegrees = 0;
    float fillSweepDegrees = 360;

    explicit Image(SpritePtr sprite = nullptr, Color color = kWhite) : _sprite(std::move(sprite)) { SetColor(color); }

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    float FillAmount() const { return _fillAmount; }
    /// Held to 0..1.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Draw(Painter& painter) const override;

private:
    void CopyTo(SceneObject& copy) const override;

    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawSliced(Painter& painter, const Rect& rect) const;
    /// In 0..1; all of it for a radial fill.
    Rect FilledPart() const;

    SpritePtr _sprite;
    float _fillAmount = 1;
};

}  // namespace engine::ui
