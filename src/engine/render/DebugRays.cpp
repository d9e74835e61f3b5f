/*
 * Shows rays as thin beams by reusing child objects. `Draw` queues rays in `_asked`; the late
 * update moves them to `_shown`, adds beams until there are enough, then poses and colours one for
 * each ray.
 */
#include "engine/render/DebugRays.h"

#include <utility>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Two crossed strips from the origin to z = 1.
MeshPtr MakeBeam() {
    constexpr float kHalfWidth = 0.03f;
    Mesh mesh{.indices = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}};
    // Each strip adds four corners, two at the origin and two at z = 1, in the order that the
    // indices above expect.
    for (const Vec3& across : {kRight * kHalfWidth, kUp * kHalfWidth})
        for (const Vec3& corner : {-across, across, kForward - across, kForward + across})
            mesh.vertices.push_back({.position = corner});
    return std::make_shared<const Mesh>(std::move(mesh));
}

void AddBeam(SceneObject& parent) {
    // The beams share one mesh, but each gets its own material because the update colours it
    // separately.
    static const MeshPtr kBeam = MakeBeam();
    parent.AddChild("Ray").Add<MeshRenderer>(kBeam,
                                             Material::Create({.shading = Shading::Unlit, .isDoubleSided = true}));
}

}  // namespace

DebugRays& DebugRays::Current() {
    if (!_current) _current = SceneObject::Create("DebugRays").Add<DebugRays>();
    return *_current;
}

void DebugRays::Draw(const Ray& ray) {
    // The setting is read when a ray is asked for, so changing it doesn't affect rays already
    // queued.
    if (!ray.isGizmo || showsGizmos) _asked.push_back(ray);
}

void DebugRays::OnLateUpdate() {
    // Leaves `_asked` empty, so a ray must be drawn again every frame to stay.
    _shown = std::exchange(_asked, {});
    while (Object().ChildCount() < Count(_shown)) AddBeam(Object());

    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& beam = Object().Child(i);
        // Beams beyond the number of rays are switched off and kept for a later frame.
        beam.SetActive(i < Count(_shown));
        if (!beam.IsActiveSelf()) continue;
        const Ray& ray = At(_shown, i);
        beam.SetPosition(ray.origin);
        beam.SetRotation(LookRotation(ray.direction));
        // The mesh is 1 long, so stretching z alone gives the ray's length: a direction of (0, 0,
        // 5) makes a beam 5 long and still 0.06 wide.
        beam.SetLocalScale({1, 1, glm::length(ray.direction)});
        beam.Get<MeshRenderer>()->SharedMaterial()->SetColor(shader::kBaseColor, ray.color);
    }
}

}  // namespace engine
