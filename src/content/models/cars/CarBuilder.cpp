/*
 * Builds a car as a tree of hidden objects, one for each body, wheel, sticker and underglow, which
 * are chosen by activating them. Showing a body or wheel sets its mesh, so building a car doesn't
 * need them all. The body hangs from the chassis, while wheels and ground hang from the car's
 * parent, so the body can lean without them. StickerFitter links bodies and stickers, as a
 * sticker's mesh depends on both. Lists and child positions double as level or garage index, so
 * entries that show nothing must keep their place.
 */
#include "content/models/cars/CarBuilder.h"

#include "content/Palette.h"
#include "content/models/cars/CarFlames.h"
#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/CarPaints.h"
#include "content/models/cars/Trim.h"
#include "content/models/kit/WhenShown.h"
#include "content/models/kit/ZUp.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

// The chassis turns about a point this high above the road. The shell is lowered by the same
// amount, so that the bodies are still modelled from y = 0.
constexpr float kRollCenterHeight = 0.5f;
// Lifts the shadow and the glow off the road, so that they don't flicker against its surface.
constexpr float kPoolHeight = 0.02f;
constexpr int kPoolDecalLevel = 3;

/// Keeps the stickers that are showing cut to the body.
class StickerFitter final : public Component {
public:
    std::vector<Ref<MeshRenderer>> stickers;

    void FitTo(int bodyLevel) {
        _bodyLevel = bodyLevel;
        Refit();
    }

    void Refit() const {
        // The position in the list is the sticker index that picks the mesh, so stickers must be
        // added in index order.
        for (int i = 0; i < Count(stickers); ++i)
            if (stickers[i]->Object().IsActiveSelf()) stickers[i]->SetMesh(StickerMesh(i, _bodyLevel));
    }

private:
    int _bodyLevel = 0;
};

// Other code reaches into a body by child position: 0 is the paintwork, or the engine for level 0,
// and 1 holds the exhausts. That is why the frame of level 0 is added last, as child 2.
void AddBody(CarModel& car, SceneObject& bodies, int level, Ref<StickerFitter> fitter) {
    SceneObject& body = AddHidden(bodies, fmt::format("Body{}", level));
    SceneObject& first = body.AddChild(level == 0 ? "Engine" : "Paintwork");
    SceneObject& exhausts = body.AddChild("Exhausts");
    if (level == 0) {
        // Hidden in its own right, so showing body 0 doesn't bring the engine along.
        first.SetActive(false);
        first.Add<WhenShown>([engine = first.Add<MeshRenderer>()] { engine->SetMesh(BareEngineMesh()); });
    } else {
        // Turned half round, so that a flame's forward direction points out behind the car.
        for (const Vec3& mouth : ExhaustMouths(level))
            exhausts.AddChild("Pipe", mouth).SetLocalRotation(Euler(0, 180, 0));
    }

    SceneObject& paintwork = level == 0 ? body.AddChild("Frame") : first;
    const Ref<MeshRenderer> renderer = paintwork.Add<MeshRenderer>(nullptr, At(StockPaints(), level));
    paintwork.Add<WhenShown>([renderer, fitter, level] {
        renderer->SetMesh(BodyMesh(level));
        fitter->FitTo(level);
    });
    car.bodies.emplace_back(body);
    car.bodyRenderers.push_back(renderer);
}

void AddShell(CarModel& car, SceneObject& parent) {
    car.chassis = AddZUpFrame(parent, "Suspension", {0, kRollCenterHeight, 0}).AddChild("Chassis");
    SceneObject& shell = AddUprightFrame(*car.chassis, "Shell");
    shell.SetLocalPosition({0, 0, -kRollCenterHeight});

    SceneObject& bodies = shell.AddChild("Bodies");
    SceneObject& stickers = shell.AddChild("Stickers");
    const Ref<StickerFitter> fitter = stickers.Add<StickerFitter>();
    for (int level = 0; level <= kCarLevels; ++level) AddBody(car, bodies, level, fitter);
    for (int index = 0; index < kStickerCount; ++index) {
        SceneObject& sticker = AddHidden(stickers, fmt::format("Sticker{}", index));
        fitter->stickers.push_back(sticker.Add<MeshRenderer>());
        sticker.Add<WhenShown>([fitter] { fitter->Refit(); });
        car.stickers.emplace_back(sticker);
    }
}

// The hub carries the height, steer turns inside it and spin rolls inside that, so steering and
// rolling don't disturb each other.
WheelMount AddWheel(SceneObject& parent, std::string name, float side, bool isFront) {
    const Vec3 footprint{side * kWheelX, 0, isFront ? kAxleZ : -kAxleZ};
    const Ref<SceneObject> hub = AddZUpFrame(parent, std::move(name), footprint + kUp * WheelRadius(1));
    SceneObject& steer = hub->AddChild("Steer");
    SceneObject& spin = steer.AddChild("Spin");
    // The first turn undoes the z-up frame for the wheel's mesh. The half turn on the left makes
    // both sides show the same face outwards.
    const Quat upright = Euler(90, 0, 0) * Euler(0, side > 0 ? 0 : 180, 0);
    for (int level = 0; level <= kCarLevels; ++level) {
        SceneObject& wheel = AddHidden(spin, fmt::format("Wheel{}", level));
        wheel.SetLocalRotation(upright);
        wheel.Add<WhenShown>([renderer = wheel.Add<MeshRenderer>(), hub, footprint, level] {
            renderer->SetMesh(WheelMesh(level));
            // Wheels differ in radius, so the hub moves to the height at which the shown one
            // touches the road.
            hub->SetLocalPosition(footprint + kUp * WheelRadius(level));
        });
    }
    return {steer, spin, isFront};
}

void AddGround(CarModel& car, SceneObject& parent) {
    const auto pool = [](Color color, BlendMode blend, int decal) {
        return Material::Create(
            {.name = "Pool", .color = color, .blend = blend, .shading = Shading::Unlit, .decal = decal});
    };
    car.ground = parent.AddChild("Ground");
    const Color shade = Color::Hex(0x0a0e24, 0.55f);
    car.ground->AddChild("Shadow", kUp * kPoolHeight)
        .Add<MeshRenderer>(ShadowMesh(), pool(shade, BlendMode::Alpha, kPoolDecalLevel));
    for (int index = 0; index < Count(palette::Underglows); ++index) {
        SceneObject& glow = AddHidden(*car.ground, fmt::format("Underglow{}", index));
        glow.SetLocalPosition(kUp * kPoolHeight);
        // Entry 0 stays an empty object, which keeps the list in step with the garage index. The
        // glows lie at the shadow's height, so a decal level one higher tells the two apart.
        if (index > 0)
            glow.Add<MeshRenderer>(UnderglowMesh(),
                                   pool(palette::Underglows[index], BlendMode::Alpha, kPoolDecalLevel + 1));
        car.underglows.emplace_back(glow);
    }
}

}  // namespace

std::vector<Ref<SceneObject>> CarModel::WheelAnchors() const {
    std::vector<Ref<SceneObject>> anchors;
    for (const WheelMount& wheel : wheels) anchors.push_back(wheel.spin);
    return anchors;
}

CarModel BuildCar(SceneObject& parent) {
    CarModel car;
    AddShell(car, parent);
    car.wheels = {AddWheel(parent, "WheelLF", -1, true), AddWheel(parent, "WheelRF", 1, true),
                  AddWheel(parent, "WheelLB", -1, false), AddWheel(parent, "WheelRB", 1, false)};
    AddGround(car, parent);
    return car;
}

// Shows objects but hides none, so a second call with another look would leave the first one
// showing too. The body goes first, so that the fitter can know its level when the sticker
// appears.
void Dress(const CarModel& car, const CarLook& look) {
    const Ref<SceneObject> body = At(car.bodies, look.body);
    body->SetActive(true);
    // Paint 0 leaves the stock material that the body was built with.
    if (look.paint != 0) At(car.bodyRenderers, look.body)->SetSharedMaterial(At(GaragePaints(), look.paint));
    for (const WheelMount& wheel : car.wheels) wheel.spin->Child(look.wheels).SetActive(true);
    At(car.stickers, look.sticker)->SetActive(true);
    At(car.underglows, look.underglow)->SetActive(true);
    if (look.engine == 0) return;
    for (const Ref<SceneObject>& pipe : body->Child(1).Children()) ExhaustFlame(look.engine).Instantiate(pipe);
}

}  // namespace content
