/*
 * Draws the lamps, grilles, bumpers and number plate of a body as thin decals cut from its own
 * hull. Face and Rear list flat figures for a style, and Marked lays them on one end of the half
 * hull, each a little higher than the one before. HalfLights joins both ends into one shape. The
 * order within a list therefore decides what covers what: backing first, lamp last.
 */
#include "content/models/cars/Lights.h"

#include "content/models/cars/CarSurfaces.h"
#include "content/models/kit/Decal.h"

namespace content {
namespace {

using namespace car_surface;

/// A figure on the nose or the tail, in (x, y). Each lies over those before it.
struct Marking {
    Outline outline;
    Surface surface;
};

// Takes two opposite corners and derives the centre and size that RectangleOutline wants: (0,
// 0.68) and (0.36, 0.76) give centre (0.18, 0.72) and size (0.36, 0.08).
Outline Between(Vec2 low, Vec2 high, float chamfer = 0) {
    return RectangleOutline((low + high) / 2.0f, high - low, chamfer);
}

Outline Round(Vec2 center, float radius) {
    return CircleOutline(center, Vec2(radius), 8);
}

// Figures that start at x = 0 run right up to the cut along the middle of the half body. A lamp's
// dark rim is the part of the larger figure beneath it that stays visible: 0.19 under 0.15 leaves
// 0.04.
std::vector<Marking> Face(BodyStyle style) {
    switch (style) {
        case BodyStyle::Hatchback:
            return {{{{0, 0.4f}, {0.42f, 0.4f}, {0.52f, 0.54f}, {0, 0.54f}}, Hollow},
                    {Between({0, 0.68f}, {0.36f, 0.76f}), Plastic},
                    {Round({0.6f, 0.72f}, 0.19f), Plastic},
                    {Round({0.6f, 0.72f}, 0.15f), HeadLight}};
        case BodyStyle::Coupe:
            return {{{{0, 0.38f}, {0.5f, 0.38f}, {0.4f, 0.55f}, {0, 0.55f}}, Hollow},
                    {CircleOutline({0.66f, 0.74f}, {0.2f, 0.15f}, 8), Plastic},
                    {CircleOutline({0.66f, 0.74f}, {0.16f, 0.115f}, 8), HeadLight}};
        case BodyStyle::Muscle:
            return {{Between({0, 0.36f}, {0.98f, 0.47f}), Chrome},
                    {Between({0, 0.55f}, {0.9f, 0.87f}), Hollow},
                    {Between({0, 0.69f}, {0.32f, 0.73f}), Chrome},
                    {Round({0.73f, 0.71f}, 0.13f), HeadLight},
                    {Round({0.46f, 0.71f}, 0.11f), AmberLight}};
        case BodyStyle::Supercar:
            return {{{{0.3f, 0.36f}, {0.84f, 0.36f}, {0.84f, 0.52f}, {0.42f, 0.47f}}, Hollow},
                    {{{0.46f, 0.6f}, {0.86f, 0.62f}, {0.92f, 0.84f}, {0.7f, 0.78f}}, Plastic},
                    {{{0.56f, 0.635f}, {0.83f, 0.65f}, {0.87f, 0.79f}, {0.72f, 0.75f}}, IceLight}};
        // Leaves the switch for the return below it, so Prototype shares its markings with any
        // value that has no case.
        case BodyStyle::Prototype: break;
    }
    return {{{{0, 0.35f}, {0.55f, 0.35f}, {0.42f, 0.45f}, {0, 0.45f}}, Hollow},
            {Between({0.66f, 0.5f}, {0.93f, 0.89f}), Plastic},
            {Between({0.7f, 0.55f}, {0.89f, 0.86f}), IceLight}};
}

std::vector<Marking> Rear(BodyStyle style) {
    switch (style) {
        case BodyStyle::Hatchback:
            return {{Between({0, 0.58f}, {0.27f, 0.76f}), Enamel},
                    {Between({0.46f, 0.64f}, {0.86f, 0.95f}, 0.07f), Plastic},
                    {Between({0.5f, 0.77f}, {0.82f, 0.91f}), TailLight},
                    {Between({0.5f, 0.68f}, {0.82f, 0.75f}), AmberLight}};
        case BodyStyle::Coupe:
            return {{Between({0, 0.44f}, {0.24f, 0.57f}), Enamel},
                    {{{0, 0.66f}, {0.82f, 0.6f}, {0.86f, 0.86f}, {0, 0.84f}}, Plastic},
                    {Round({0.69f, 0.735f}, 0.105f), TailLight},
                    {Round({0.44f, 0.745f}, 0.09f), TailLight}};
        case BodyStyle::Muscle:
            return {{Between({0, 0.46f}, {0.98f, 0.58f}), Chrome},
                    {Between({0, 0.66f}, {0.88f, 0.96f}), Plastic},
                    {Between({0, 0.73f}, {0.18f, 0.89f}), Enamel},
                    {Between({0.3f, 0.71f}, {0.45f, 0.91f}), TailLight},
                    {Between({0.49f, 0.71f}, {0.64f, 0.91f}), TailLight},
                    {Between({0.68f, 0.71f}, {0.83f, 0.91f}), TailLight}};
        case BodyStyle::Supercar:
            return {{{{0, 0.36f}, {0.55f, 0.36f}, {0.92f, 0.7f}, {0.92f, 0.92f}, {0, 0.88f}}, Plastic},
                    {{{0.42f, 0.77f}, {0.8f, 0.69f}, {0.87f, 0.87f}, {0.3f, 0.85f}}, TailLight},
                    {Between({0, 0.66f}, {0.2f, 0.79f}), Enamel}};
        case BodyStyle::Prototype: break;
    }
    return {{Between({0, 0.36f}, {0.95f, 0.78f}), Plastic},
            {Between({0, 0.66f}, {0.8f, 0.73f}), TailLight},
            {Between({0.78f, 0.45f}, {0.9f, 0.9f}), TailLight}};
}

Shape Marked(const Shape& halfHull, Facing facing, const std::vector<Marking>& markings) {
    constexpr float kEndStartsAt = 1.75f;
    // The highest sticker layer lies at 0.006 * 3 = 0.018, so the first marking at 0.022 still
    // covers it. Raising the sticker lift or adding layers there means raising this too.
    constexpr float kFirstLift = 0.022f;  // clear of the stickers
    constexpr float kLiftStep = 0.004f;
    const float outwards = facing == Facing::Front ? 1.0f : -1.0f;
    Shape end = halfHull;
    // Multiplying by the direction lets one test serve both ends: at the back, z = -2 becomes 2
    // and stays, while z = 2 becomes -2 and goes. Figures can then land only on the chosen end of
    // the hull.
    end.Remove([&](Vec3 center, Vec3) { return center.z * outwards < kEndStartsAt; });

    Shape marked;
    float lift = kFirstLift;
    for (const Marking& marking : markings) {
        marked.Add(Decal(end, facing, marking.outline, lift).Paint(marking.surface));
        // Separate heights keep overlapping figures from sharing a plane and flickering. The
        // fourth marking lies at 0.022 + 3 * 0.004 = 0.034.
        lift += kLiftStep;
    }
    return marked;
}

}  // namespace

Shape HalfLights(BodyStyle style, const Shape& halfHull) {
    return Marked(halfHull, Facing::Front, Face(style)).Add(Marked(halfHull, Facing::Back, Rear(style)));
}

}  // namespace content
