#pragma once

#include "debug/Prelude.h"
#include "engine/math/Curve.h"

namespace debug {

/// For trying out an easing curve: scales its object in whenever it is enabled.
class TestUICurve : public Component {
public:
    float duration = 1;
    Curve animationCurve;

private:
    void OnCreate() override { _tempScale = Object().LocalScale(); }
    void OnEnable() override;

    Vec3 _tempScale;
};

}  // namespace debug
