/*
 * Builds the meshes of the car bodies and of the tutorial's bare chassis and engine. A body is a
 * shell, shared by the levels of one silhouette, plus the trim of its own level. Symmetrical parts
 * are modelled on the +x side and mirrored, while parts on the centre line are added after the
 * mirroring so that they aren't doubled. Both shells and finished bodies are cached, so a level is
 * put together once.
 */
#include "content/Palette.h"
#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/CarSurfaces.h"
#include "content/models/cars/Hull.h"
#include "content/models/cars/Lights.h"
#include "content/models/cars/Trim.h"
#include "content/models/kit/Decal.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"

namespace content {
namespace {

using namespace car_surface;

/// Fills the body, so that one can't see through the wheel arches.
Shape Floor(const Silhouette& silhouette) {
    const float top = silhouette.deck.Evaluate(1.8f) - 0.06f;
    return BoxBetween({-0.68f, kSillHeight, -1.9f}, {0.68f, top, 1.82f}).Paint(Hollow);
}

/// Two slanted streaks of light across the windscreen and the rear window.
Shape Glints(const Silhouette& silhouette, Shape cabin) {
    // Works on its own copy of the cabin, as the caller still needs the whole one. Faces that look
    // sideways go first, and then all but the untinted corners, which leaves the front and rear
    // glass.
    cabin.Remove([](Vec3, Vec3 normal) { return std::abs(normal.x) > 0.5f; });
    const Shape& glass = cabin.Keep([](const Vertex& corner) { return corner.tint == 0; });

    const float halfWidth = silhouette.cabinTop.halfWidth;
    // The ends are fractions of the cabin top's half width, and the foot is shifted by 0.3 over a
    // height of 0.6, which gives the slant. With a half width of 0.5, a streak from -0.4 runs from
    // x = -0.5 at the foot to -0.2 at the roof.
    const auto streak = [&](float from, float to) -> Outline {
        const float low = silhouette.roof - 0.6f;
        return {{from * halfWidth - 0.3f, low},
                {to * halfWidth - 0.3f, low},
                {to * halfWidth, silhouette.roof},
                {from * halfWidth, silhouette.roof}};
    };
    Shape glints;
    for (const Facing facing : {Facing::Front, Facing::Back})
        glints.Add(Decal(glass, facing, streak(-0.4f, -0.14f))).Add(Decal(glass, facing, streak(-0.04f, 0.04f)));
    return glints.Paint(Glint).Gradient(Color::Hex(0x4a62a8), kWhite);
}

/// What the five bodies of a silhouette share, given the level of any of them.
Shape Shell(int level) {
    constexpr float kCrease = 58;
    const Silhouette& silhouette = SilhouetteOf(level);
    // Smoothed while whole, so that the normals run on across the centre line, and then cut back
    // to one half. The lights are fitted to that half, and the second mirroring copies both.
    Shape hull = HalfHull(silhouette).Mirror().Smooth(kCrease);
    hull.Remove([](Vec3 center, Vec3) { return center.x < 0; });
    const Shape lights = HalfLights(silhouette.style, hull);
    const Shape cabin = HalfCabin(silhouette).Mirror().Smooth(kCrease);
    return hull.Add(lights).Mirror().Add(cabin).Add(Glints(silhouette, cabin)).Add(Floor(silhouette));
}

Shape BareChassis() {
    const Surface tube = Untinted(palette::Orange, 0.8f);
    Shape half = BoxBetween({0.42f, 0.32f, -1.9f}, {0.6f, 0.5f, 1.95f}).Paint(Untinted(palette::Steel, 0.6f));
    const Vec3 cage[] = {{0.55f, 0.5f, 0.7f}, {0.55f, 1.4f, 0.15f}, {0.55f, 1.4f, -0.85f}, {0.55f, 0.5f, -1.6f}};
    for (int i = 0; i + 1 < Count(cage); ++i) half.Add(Rod(cage[i], cage[i + 1], 0.06f, 6).Paint(tube));
    // The crossbars start at x = 0, so the mirrored halves meet in the middle as one bar.
    for (const Vec3& joint : {cage[1], cage[2]}) {
        half.Add(Rod({0, joint.y, joint.z}, joint, 0.06f, 6).Paint(tube));
        half.Add(Sphere(0.08f, 6, 4).Paint(tube), joint);
    }
    for (const float z : {-kAxleZ, kAxleZ}) half.Add(Rod({0, 0.4f, z}, {kWheelX, 0.4f, z}, 0.07f, 6).Paint(Plastic));
    half.Add(Sphere(0.15f, 8, 4).Paint(HeadLight), {0.55f, 0.68f, 1.9f});

    // From here on the parts span both sides, so they must follow the mirroring.
    Shape chassis = half.Mirror();
    chassis.Add(BoxBetween({-0.45f, 0.34f, -1.2f}, {0.45f, 0.44f, 1.7f}).Paint(Carbon));
    for (const float z : {-1.95f, 2.0f}) chassis.Add(Box({1.7f, 0.2f, 0.2f}, 0.06f).Paint(Chrome), {0, 0.42f, z});
    const Surface seat = Untinted(palette::Red, 0.4f);
    chassis.Add(Box({0.7f, 0.2f, 0.7f}, 0.07f).Paint(seat), {0, 0.54f, -0.3f});
    chassis.Add(Box({0.7f, 0.8f, 0.2f}, 0.07f).Paint(seat), {0, 0.88f, -0.72f}, {-12, 0, 0});
    chassis.Add(Rod({0, 0.45f, 0.75f}, {0, 0.95f, 0.25f}, 0.04f, 6).Paint(Chrome));
    return chassis.Add(Torus(0.2f, 0.045f, 10, 5).Paint(Plastic), {0, 0.95f, 0.25f}, {-45, 0, 0});
}

Shape BareEngine() {
    // The bank is tilted and moved to its place before the pipes are added, so their coordinates
    // are those of the block. The row puts them at z = -0.24, 0 and 0.24, and the mirroring makes
    // six.
    Shape bank =
        Box({0.3f, 0.26f, 0.8f}, 0.06f).Paint(Untinted(palette::Red, 1)).Turn({0, 0, -30}).Move({0.24f, 0.45f, 0});
    bank.Add(Rod({0.3f, 0.35f, -0.24f}, {0.6f, 0.5f, -0.34f}, 0.06f, 6).Paint(Chrome).Row(3, {0, 0, 0.24f}));
    Shape block = Block({0.62f, 0.42f, 0.85f}, 0.06f).Paint(Untinted(palette::Steel, 0.8f)).Add(bank.Mirror());
    // The engine is modelled around the origin, and this last move lifts it onto the front axle.
    return block.Add(Cylinder(0.22f, 0.14f, 10).Paint(Chrome), {0, 0.58f, 0}).Move({0, 0.44f, kAxleZ});
}

Shape Body(int level) {
    if (level == 0) return BareChassis();
    // Taking the trim off the level gives all five levels of a silhouette the same cache key. The
    // trim goes onto a new Shape, which leaves the cached shell unchanged.
    return Shape(*Cached<Shell>(level - TrimOf(level))).Add(TrimParts(level));
}

}  // namespace

const MeshPtr& BodyMesh(int level) {
    return Cached<Body>(level);
}

const MeshPtr& BareEngineMesh() {
    return Cached<BareEngine>();
}

}  // namespace content
