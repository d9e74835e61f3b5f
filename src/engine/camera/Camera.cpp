/*
 * Chooses which cameras draw and turns a camera's settings into the matrices and culling planes of
 * a `View`. `Rendering` builds on `Main`, while `Projection` and `WorldToScreenPoint` share the
 * magnification and lens shift, so a point is reported where it is drawn. Depth runs along the
 * camera's positive z.
 */
#include "engine/camera/Camera.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr float kNearestClip = 0.01f;

bool IsOn(const Ref<Camera>& camera) {
    return camera && camera->IsEnabled() && camera->Object().IsActiveInHierarchy();
}

bool CanBeMain(const Ref<Camera>& camera) {
    return IsOn(camera) && !camera->isOverlay;
}

}  // namespace

Ref<Camera> Camera::Main() {
    static Ref<Camera> main;
    // The cached camera stays main while it qualifies, even if another qualifying one now comes
    // earlier in the scene.
    if (CanBeMain(main)) return main;
    const std::vector<Ref<Camera>> cameras = Scenes::FindAll<Camera>();
    const auto found = std::ranges::find_if(cameras, CanBeMain);
    return main = found != cameras.end() ? *found : nullptr;
}

std::vector<Ref<Camera>> Camera::Rendering() {
    const Ref<Camera> main = Main();
    if (!main) return {};
    std::vector<Ref<Camera>> cameras{main};
    std::ranges::copy_if(main->stack, std::back_inserter(cameras), IsOn);
    return cameras;
}

Vec2 Camera::Magnification() const {
    // The clamp keeps the tangent finite and above zero. At 90 degrees this gives 1, and a
    // viewport twice as wide as it is high then has an x of 0.5.
    const float vertical = 1 / std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * kDegToRad / 2);
    return {vertical * viewport.size.y / viewport.size.x, vertical};
}

Mat4 Camera::Projection() const {
    const float nearest = std::max(nearClipPlane, kNearestClip);
    const float range = std::max(farClipPlane - nearest, kNearestClip);
    const Vec2 magnification = Magnification();
    Mat4 projection(0);
    projection[0][0] = magnification.x;
    projection[1][1] = magnification.y;
    // The 1 copies z into w, so the shift survives the perspective divide; it is doubled because
    // clip space is 2 wide. Depth becomes -1 at `nearest` and 1 at `nearest + range`.
    projection[2] = {lensShift * 2.0f, 1 + 2 * nearest / range, 1};
    projection[3][2] = -2 * nearest * (nearest + range) / range;
    return projection;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    // At zero depth there is nothing to divide by, so the offset falls back to none.
    const Vec2 offset = seen.z != 0 ? Vec2(seen) / seen.z * Magnification() * 0.5f : Vec2();
    return {viewport.Center() + (offset + lensShift) * viewport.size, seen.z};
}

View Camera::GetView() const {
    const SceneObject& eye = Object();
    View view{eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
    view.hasPerspective = true;
    view.cullingMask = cullingMask;
    view.offsetProjection = Projection() * glm::mat4_cast(glm::conjugate(eye.Rotation()));
    view.viewProjection = view.offsetProjection * Compose(-view.position, {}, Vec3(1));

    const RenderSettings& settings = RenderSettings::Current();
    if (settings.fog && !isOverlay) view.fogEnd = settings.fogEndDistance;

    // Matrices are stored by column, hence the transpose. A world point is inside a plane when the
    // plane's dot product with (x, y, z, 1) is not negative.
    const Mat4 rows = glm::transpose(view.viewProjection);
    const Vec4 farSide{-view.forward, glm::dot(view.forward, view.position) + farClipPlane};
    view.planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], farSide};
    return view;
}

}  // namespace engine
