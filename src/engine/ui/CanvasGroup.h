#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Element.h"

namespace engine::ui {

/// Fades, tints or disarms its object and everything under it.
class CanvasGroup final : public Element {
public:
    /// When false, the controls inside don't respond, though they still stop touches.
    bool interactable = true;
    /// When false, touches pass through everything inside.
    bool catchesHits = true;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = Clamp01(alpha); }

    /// What the groups on an object and above it come to.
    struct Effect {
        Color tint;
        bool interactable = true;
        bool catchesHits = true;
    };
    static Effect EffectOn(Ref<SceneObject> object);

private:
    void CopyTo(SceneObject& copy) const override;

    Color _color;
};

}  // namespace engine::ui
