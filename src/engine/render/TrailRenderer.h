#pragma once

#include <deque>

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Effect.h"

namespace engine {

struct View;

struct TrailSettings {
    /// Its u runs from the head to the tail. With none, the ribbon is plain.
    SpritePtr sprite;
    BlendMode blend = BlendMode::Alpha;
    /// Seconds of game time that a piece lasts.
    float time = 0.4f;
    float width = 0.2f;
    /// Both run over a piece's life, 0..1.
    Curve widthOverLife{{0, 1}, {1, 0}};
    Gradient color;
    float minVertexDistance = 0.5f;
    /// Lies along the object's right axis, as a tyre mark does, instead of facing the camera.
    bool isFlat = false;
};

/// A ribbon that its object leaves behind as it moves.
class TrailRenderer final : public Effect {
public:
    explicit TrailRenderer(TrailSettings initial = {});

    /// May be changed at any time, but for `sprite` and `blend`.
    TrailSettings settings;
    /// While false the ribbon gets no longer, and what there is fades.
    bool emitting = true;

    void Clear() { _points.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        Vec3 right;
        float age = 0;
        /// False at the start of each stretch of ribbon.
        bool isJoined = false;
    };

    void OnEnable() override;
    bool Advance(float seconds) override;
    void Extend();
    Vec3 Across(std::size_t point, const View& view) const;

    /// Oldest first.
    std::deque<Point> _points;
    bool _wasEmitting = false;
};

}  // namespace engine
