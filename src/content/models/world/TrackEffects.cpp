/*
 * Puts glowing pads, the finish tape and particle shows into the scene as children of a given
 * object. A pad is a rim and a bed of arrows: their meshes are made once for each kind and shared,
 * while materials are created for each pad. The bed's texture coordinates carry the direction and
 * spacing of the arrows, so one arrow image serves all kinds. Each function returns the component
 * that a caller needs for further control.
 */
#include "content/models/world/TrackEffects.h"

#include <array>

#include "content/Palette.h"
#include "content/models/world/Masonry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace content::furniture {
namespace {

using namespace palette;

constexpr float kPadRim = 0.3f;
constexpr float kPadLift = 0.06f;

struct PadLook {
    const char* name;
    Color bed;
    Color arrows;
    /// The way that the arrows point and run, in x and z.
    Vec2 heading;
    /// From one arrow to the next.
    float pitch;
    /// How many arrows lie side by side.
    float columns = 1;
};

// IndexOf uses a Pad's value as the index, so the entries must stand in the order of that enum. A
// new kind also needs its own call in ForEachPad.
constexpr std::array<PadLook, 3> kPadLooks{{
    {"SpeedPad", Color::Hex(0x0a8cff), Color::Hex(0xd8ffff), {0, 1}, 3.6f},
    {"SlowPad", Color::Hex(0xe8262e), Color::Hex(0xffe08a), {0, -1}, 3.6f},
    {"SidePad", Color::Hex(0x8a3cff), Color::Hex(0xffe9ff), {1, 0}, 2.2f, 3},
}};

std::size_t IndexOf(Pad pad) {
    return static_cast<std::size_t>(pad);
}

// Maps u across the arrows and v along them, one unit to an arrow. The bed is 3.8 by 10.4: on the
// speed pad u runs from 0 to 1 and v from about -1.44 to 1.44, while on the side pad the 10.4 side
// is the width and u runs from 0 to 3. Both pass the 0 to 1 range, so the image has to repeat.
MeshPtr PadBed(const PadLook& look) {
    const Vec2 size = kPadSize - 2 * kPadRim;
    const Vec2 across{look.heading.y, -look.heading.x};
    // The direction across may be negative, as it is for the slow and side pads, but a width must
    // not be.
    const float width = std::abs(glm::dot(size, across));
    Shape bed = Patch(RectangleOutline({}, size)).Paint(Lit(look.bed)).Edit([&](Vertex& corner) {
        const Vec2 at{corner.position.x, corner.position.z};
        corner.uv = {look.columns * (0.5f + glm::dot(at, across) / width), glm::dot(at, look.heading) / look.pitch};
    });
    return bed.Move({0, kPadLift, 0}).Finish();
}

MeshPtr PadRim(const PadLook& look) {
    // The middle line of the rim lies at x = 2.05, so a stroke 0.3 wide covers 1.9 to 2.2, from
    // the edge of the bed to the edge of the pad.
    const Vec2 half = (kPadSize - kPadRim) / 2.0f;
    // Starts and ends in the middle of one side, so that all four corners are inner points and get
    // a mitre.
    const std::vector<Vec2> path{{0, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}, -half, {0, -half.y}};
    // A figure faces -z; the quarter turn about x lays it flat, facing up.
    return masonry::Stroke(path, kPadRim, Lit(look.arrows)).Turn({90, 0, 0}).Move({0, kPadLift, 0}).Finish();
}

std::array<MeshPtr, kPadLooks.size()> ForEachPad(MeshPtr (*make)(const PadLook&)) {
    return {make(kPadLooks[0]), make(kPadLooks[1]), make(kPadLooks[2])};
}

Gradient PartyColors() {
    return Gradient::OneOf({Gold, Red, Cyan, Pink, Green, White});
}

// Thrown in a single burst from a flat box as wide as the road.
ParticleSettings Confetti(int count) {
    return {.sprite = Sprite::Load("particles/confetti"),
            .bursts = {{count}},
            .shape = {.kind = EmitterShape::Box, .angle = 50, .scale = {2 * kRoadHalfWidth, 0.5f, 0.5f}},
            .lifetime = {1.4f, 2.4f},
            .speed = {8, 20},
            .size = {0.6f, 0.95f},
            .rotation = {0, 360},
            .spin = {-240, 240},
            .color = PartyColors(),
            .gravity = 9,
            .drag = 1.8f,
            .flutter = 1.2f,
            .colorOverLife = Gradient::Fade(0, 0.75f),
            .tumble = 2};
}

// Emits steadily, unlike the bursts of the other effects. Particles are stretched along their
// flight, which makes them look like streaks.
ParticleSettings Fountain() {
    return {.sprite = Sprite::Load("particles/flame"),
            .duration = 2.2f,
            .rate = 70,
            .shape = {.radius = 0.2f, .angle = 9},
            .lifetime = {0.6f, 1},
            .speed = {15, 24},
            .size = {0.5f, 0.9f},
            .color = {Orange, Color::Hex(0xfff27a)},
            .gravity = 20,
            .colorOverLife = Gradient::Fade(0, 0.6f),
            .facing = ParticleFacing::Velocity,
            .stretch = 0.07f};
}

// Bursts twice, at once and 1.5 later, so the duration of 1.6 has to outlast the second burst.
ParticleSettings Shell(Color color, float delay) {
    return {.sprite = Sprite::Load("particles/star"),
            .delay = delay,
            .duration = 1.6f,
            .bursts = {{45}, {45, 1.5f}},
            .shape = {EmitterShape::Sphere, 0.2f},
            .lifetime = {0.9f, 1.3f},
            .speed = {24, 29},
            .size = {2, 3},
            .spin = {-200, 200},
            .color = {color, Lighter(color, 0.5f)},
            .gravity = 4,
            .drag = 2.6f,
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.65f, 0.9f}, {1, 0}}};
}

}  // namespace

MaterialPtr PadArrowMaterial(Pad pad) {
    const PadLook& look = kPadLooks[IndexOf(pad)];
    // A new material for each call lets a caller change one pad's arrows without touching the
    // others.
    MaterialPtr material =
        Material::Create({.name = look.name, .emissionMap = Sprite::Load("effects/pad_arrow"), .decal = 2});
    material->SetColor(shader::kEmissionColor, look.arrows);
    return material;
}

Ref<MeshRenderer> AddPad(SceneObject& parent, Pad pad) {
    static const auto beds = ForEachPad(PadBed);
    static const auto rims = ForEachPad(PadRim);
    parent.AddChild("Rim").Add<MeshRenderer>(rims[IndexOf(pad)], Material::Create({.name = "PadRim", .decal = 2}));
    // Returns the arrows' renderer, not the rim's, as the arrows are the part that is meant to
    // run.
    return parent.AddChild("Arrows").Add<MeshRenderer>(beds[IndexOf(pad)], PadArrowMaterial(pad));
}

Ref<MeshRenderer> AddFinishRibbon(SceneObject& parent) {
    return parent.AddChild("Ribbon").Add<MeshRenderer>(FinishRibbon(),
                                                       Material::Create({.name = "Ribbon", .shading = Shading::Unlit}));
}

Ref<ParticleSystem> AddRibbonBurst(SceneObject& parent) {
    return parent.AddChild("RibbonBurst", {0, 1.5f, 0}).Add<ParticleSystem>(Confetti(140));
}

Ref<ParticleSystem> AddFireworks(SceneObject& parent) {
    // Farther shells go off later, so the show moves away down the road. The last starts at 0.9,
    // bursts again 1.5 later and fades within 1.3, at 3.7 in all, inside the parent's duration of
    // 4. Longer delays would need a longer duration there.
    const struct {
        Vec3 position;
        Color color;
        float delay;
    } shells[] = {
        {{-9, 24, 14}, Pink, 0}, {{10, 29, 28}, Gold, 0.3f}, {{-5, 32, 60}, Cyan, 0.6f}, {{8, 26, 95}, Green, 0.9f}};

    SceneObject& fireworks = parent.AddChild("Fireworks");
    fireworks.AddChild("Confetti", {0, 9, 0}).Add<ParticleSystem>(Confetti(90));
    // Two fountains stand on each edge of the road, four in all.
    for (const float side : {-kRoadHalfWidth, kRoadHalfWidth})
        for (const float z : {4.0f, 22.0f})
            fireworks.AddChild("Fountain", {side, 0.5f, z}).Add<ParticleSystem>(Fountain());
    for (const auto& shell : shells)
        fireworks.AddChild("Shell", shell.position).Add<ParticleSystem>(Shell(shell.color, shell.delay));
    // It emits nothing itself, and lasts as long as the show; playing it plays all that is below it.
    return fireworks.Add<ParticleSystem>(ParticleSettings{.duration = 4});
}

}  // namespace content::furniture
