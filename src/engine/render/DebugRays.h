#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Thin lines in the world that last for one frame, for seeing what code is doing.
class DebugRays final : public Component {
public:
    struct Ray {
        Vec3 origin;
        /// As long as the ray.
        Vec3 direction;
        Color color = kWhite;
        bool isGizmo = false;
    };

    /// Gizmos are aids for laying a scene out, and show only while this is set.
    bool showsGizmos = false;

    /// The current scene's, made on first use.
    static DebugRays& Current();

    void Draw(const Ray& ray);
    /// What the last frame showed.
    const std::vector<Ray>& Shown() const { return _shown; }

private:
    int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }
    void OnLateUpdate() override;

    static inline Ref<DebugRays> _current;
    std::vector<Ray> _asked;
    std::vector<Ray> _shown;
};

}  // namespace engine
