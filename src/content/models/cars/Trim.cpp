/*
 * Builds the parts that a car wears over its body, picked by the trim of its level and fitted to
 * its silhouette. TrimParts looks up silhouette, trim and accent, then merges what the builders
 * return. They take heights and widths from the silhouette, so the parts follow a change to its
 * curves. Mirrors, skirts and struts are modelled at positive x and mirrored across x = 0, while
 * ExhaustMouths places the pipes one by one.
 */
#include "content/models/cars/Trim.h"

#include "content/Palette.h"
#include "content/models/cars/CarSurfaces.h"
#include "content/models/kit/Solids.h"

namespace content {
namespace {

using namespace car_surface;

// The trim at which each part first appears.
constexpr int kScoopTrim = 1;
constexpr int kSkirtTrim = 2;
constexpr int kWingTrim = 3;
constexpr int kTopTrim = 4;

/// A side view in (z, y), given `width` across the car and centred on `x`.
Shape Slab(const Outline& sideView, float width, float x = 0) {
    return Extrude(sideView, width).Turn({0, -90, 0}).Move({x, 0, 0});
}

// The limit of -0.9 takes faces within about 26 degrees of straight down, so slanted sides stay.
// Cut before Smooth, as Mirrors does, or the lost faces would still tilt the normals of the sides.
Shape WithoutUnderside(Shape shape) {
    return shape.Remove([](Vec3, Vec3 normal) { return normal.y < -0.9f; });
}

Shape Mirrors(const Silhouette& silhouette) {
    const float z = silhouette.cabinBase.front - 0.6f;
    const Vec3 at{silhouette.cabinBase.halfWidth + 0.08f, silhouette.shoulder.Evaluate(z) + 0.08f, z};
    const Outline plan = {{-0.14f, 0.08f}, {0.12f, 0.04f}, {0.17f, -0.07f}, {-0.14f, -0.05f}};
    // Mirror has to follow Move: it reflects across x = 0, so the housing must already stand off
    // to one side.
    return WithoutUnderside(Prism(plan, 0.14f)).Smooth(100).Paint(Paint).Move(at - Vec3(0, 0.07f, 0)).Mirror();
}

Shape Pipes(int level) {
    const float radius = 0.09f + 0.008f * TrimOf(level);
    // The pipe is modelled upright with its mouth at y = 0, and the turn by -90 about x points
    // that mouth backwards. As ExhaustMouths puts it 0.12 behind the tail, 0.13 of the 0.25 length
    // reaches into the body.
    Shape pipe = Lathe({{radius, -0.25f}, {radius * 1.1f, 0}}, 6).Paint(Chrome);
    pipe.Add(Patch(CircleOutline({}, Vec2(radius * 1.1f), 6)).Paint(Chrome));
    pipe.Add(Patch(CircleOutline({}, Vec2(radius * 0.75f), 6)).Paint(Hollow).Move({0, 0.008f, 0}));
    Shape pipes;
    for (const Vec3& mouth : ExhaustMouths(level)) pipes.Add(pipe, mouth, {-90, 0, 0});
    return pipes;
}

/// An air intake that opens forwards, with its mouth at the origin.
Shape Scoop(Vec3 size) {
    // The shares scale `size`, so the scoop starts low and narrow at the back and is full at z =
    // 0. Its feet lie 0.08 below the origin to sink into the panel.
    const auto section = [&](float widthShare, float heightShare, float z) -> Section {
        const float x = size.x / 2 * widthShare;
        const float y = size.y * heightShare;
        return {{x, -0.08f, z}, {x * 0.75f, y, z}, {-x * 0.75f, y, z}, {-x, -0.08f, z}};
    };
    Shape scoop = Sheet({section(0.8f, 0, -size.z), section(1, 0.9f, -size.z * 0.4f), section(1, 1, 0)});
    const Section mouth = section(1, 1, 0);
    // Paint comes before Gradient, which multiplies the colour already there. The mouth is added
    // last and so keeps an even Hollow.
    return scoop.Paint(Paint)
        .Gradient(Color::Hex(0x605878), kWhite)
        .AddQuad(mouth[0], mouth[1], mouth[2], mouth[3], Hollow);
}

/// A supercharger that stands out of a muscle car's bonnet.
Shape Blower(float height) {
    Shape blower = WithoutUnderside(Block({0.5f, height, 0.6f})).Paint(Carbon);
    blower.Add(WithoutUnderside(Block({0.62f, 0.18f, 0.56f}, 0.05f)).Paint(Chrome).Move({0, height, 0.08f}));
    const Shape flap = Panel(CircleOutline({}, Vec2(0.075f), 6)).Flip().Paint(TailLight).Row(3, {0.17f, 0, 0});
    return blower.Add(flap, {-0.17f, height + 0.09f, 0.37f});
}

Shape BonnetScoop(const Silhouette& silhouette, int trim) {
    const float z = Lerp(silhouette.cabinBase.front, silhouette.nose, 0.55f);
    const Vec3 at{0, silhouette.deck.Evaluate(z), z};
    if (silhouette.style == BodyStyle::Muscle && trim >= kSkirtTrim)
        return Blower(0.04f + 0.04f * trim).Move(at - Vec3(0, 0.02f, 0.2f));
    // The angle comes from the deck's height half a unit further back: a rise of 0.05 gives
    // atan(0.1), about 5.7 degrees. A positive turn about x lifts the rear of the scoop to match.
    const float slope = kRadToDeg * std::atan((silhouette.deck.Evaluate(z - 0.5f) - at.y) / 0.5f);
    return Scoop({0.56f + 0.04f * trim, 0.11f + 0.01f * trim, 0.62f}).Turn({slope, 0, 0}).Move(at);
}

Shape Skirts(const Silhouette& silhouette, const Surface& accent) {
    const float x = silhouette.halfWidth.Evaluate(0);
    const Outline side = {{x - 0.1f, -0.78f}, {x + 0.16f, -0.78f}, {x + 0.1f, 0.7f}, {x - 0.1f, 0.78f}};
    // Mirrored before the front plate joins, since that one already spans both sides and would be
    // doubled.
    Shape skirts = Prism(side, 0.1f).Mirror();

    const float front = silhouette.nose + 0.13f;
    const float wide = silhouette.halfWidth.Evaluate(silhouette.nose) + 0.1f;
    skirts.Add(Prism({{-wide, 1.84f},
                      {-wide, front - 0.22f},
                      {-wide * 0.7f, front},
                      {wide * 0.7f, front},
                      {wide, front - 0.22f},
                      {wide, 1.84f}},
                     0.09f));
    return WithoutUnderside(skirts).Paint(accent).Move({0, kSillHeight - 0.05f, 0});
}

/// Where a spoiler or a wing stands: the back of the roof on a hatchback, the boot on the others.
Vec3 WingFoot(const Silhouette& silhouette) {
    if (silhouette.style == BodyStyle::Hatchback) return {0, silhouette.roof - 0.1f, silhouette.cabinTop.back + 0.02f};
    const float z = silhouette.tail + 0.28f;
    return {0, silhouette.deck.Evaluate(z), z};
}

Shape Spoiler(const Silhouette& silhouette) {
    const float width = silhouette.style == BodyStyle::Hatchback ? 1.36f : 1.56f;
    const Outline side = {{0.2f, 0}, {-0.3f, 0.2f}, {-0.34f, 0.14f}, {-0.14f, -0.08f}};
    return Slab(side, width).Paint(Carbon).Move(WingFoot(silhouette));
}

Shape Wing(const Silhouette& silhouette, int trim, const Surface& accent) {
    const bool isOnRoof = silhouette.style == BodyStyle::Hatchback;
    // Runs from 0 to 2 over trims 2 to 4. On a boot, trim 4 gives a height of 0.24 + 0.22 = 0.46
    // and a half span of 0.84 + 0.18 = 1.02; a prototype stands 0.16 higher still.
    const float grown = static_cast<float>(trim - kSkirtTrim);
    const float lowDeck = silhouette.style == BodyStyle::Prototype ? 0.16f : 0;
    const float height = (isOnRoof ? 0.14f + 0.05f * grown : 0.24f + 0.11f * grown) + lowDeck;
    const float halfSpan = (isOnRoof ? 0.72f : 0.84f) + 0.09f * grown;

    const Outline blade = {{0.16f, 0}, {0.06f, 0.06f}, {-0.36f, 0.13f}, {-0.36f, 0.06f}};
    Shape wing = Slab(blade, 2 * halfSpan).Smooth().Paint(trim >= kWingTrim ? Carbon : Paint);
    if (trim >= kTopTrim) wing.Add(Slab(blade, 2 * halfSpan).Scale({1, 0.8f, 0.5f}).Paint(Paint), {0, 0.17f, -0.3f});
    if (trim >= kWingTrim) {
        const float top = trim >= kTopTrim ? 0.34f : 0.22f;
        const Outline plate = {{0.22f, -0.07f}, {0.08f, 0.12f}, {-0.5f, top}, {-0.42f, -0.07f}};
        wing.Add(Slab(plate, 0.06f, halfSpan).Paint(trim >= kTopTrim ? accent : Paint).Mirror());
    }
    // The blade stays at the origin until the final Move, so the struts hang down by the height
    // and 0.05 more, which buries their feet in the body.
    const Outline strut = {{0.18f, -height - 0.05f}, {0, 0.03f}, {-0.2f, 0.05f}, {-0.04f, -height - 0.05f}};
    wing.Add(WithoutUnderside(Slab(strut, 0.07f, 0.42f)).Paint(Plastic).Mirror());
    return wing.Move(WingFoot(silhouette) + Vec3(0, height, 0));
}

Shape Fin(const Silhouette& silhouette, int trim) {
    const float back = silhouette.tail + 0.2f;
    const float top = silhouette.roof - 0.14f + 0.04f * trim;
    return Slab({{silhouette.cabinTop.back + 0.1f, silhouette.roof - 0.06f}, {back, top}, {back + 0.1f, 0.85f}}, 0.08f)
        .Paint(Paint);
}

/// The top trims wear gold or neon; the others a plain contrast.
Surface AccentOf(int level) {
    constexpr Color kTopAccents[] = {palette::White, palette::Gold, palette::Cyan, palette::Mint, palette::Red};
    // Subtracting 1 before the division keeps a group on one accent: with five trims to a
    // silhouette, levels 1 to 5 give index 0.
    if (TrimOf(level) == kTopTrim) return Untinted(At(kTopAccents, (level - 1) / kTrimsPerSilhouette), 0.8f, 0.55f);
    return TrimOf(level) == kWingTrim ? Enamel : Carbon;
}

}  // namespace

Shape TrimParts(int level) {
    const Silhouette& silhouette = SilhouetteOf(level);
    const int trim = TrimOf(level);
    const Surface accent = AccentOf(level);

    Shape parts = Mirrors(silhouette).Add(Pipes(level));
    if (silhouette.style == BodyStyle::Prototype) parts.Add(Fin(silhouette, trim));
    if (trim >= kScoopTrim) parts.Add(BonnetScoop(silhouette, trim));
    // An exact match, because from kSkirtTrim on the wing stands on the same WingFoot and takes
    // the spoiler's place.
    if (trim == kScoopTrim) parts.Add(Spoiler(silhouette));
    if (trim >= kSkirtTrim) parts.Add(Skirts(silhouette, accent)).Add(Wing(silhouette, trim, accent));
    if (trim >= kTopTrim)
        parts.Add(Scoop({0.46f, 0.12f, 0.6f}), {0, silhouette.roof - 0.01f, silhouette.cabinTop.front - 0.2f});
    return parts;
}

std::vector<Vec3> ExhaustMouths(int level) {
    static const std::vector<float> kPipesByTrim[] = {
        {0.55f}, {-0.58f, 0.58f}, {-0.58f, 0.58f}, {-0.24f, 0, 0.24f}, {-0.68f, -0.42f, 0.42f, 0.68f},
    };
    std::vector<Vec3> mouths;
    for (const float x : At(kPipesByTrim, TrimOf(level)))
        mouths.emplace_back(x, 0.34f, SilhouetteOf(level).tail - 0.12f);
    return mouths;
}

}  // namespace content
