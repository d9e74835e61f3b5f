/*
 * Builds a small closed yard in which a kart can be driven through panes of glass. The kart is
 * split in two: a plain sphere carries the physics, and a separate tree of objects carries the car
 * that is seen, with `KartController` holding references to both. The ground layer ties the yard
 * to the controller's mask, and the camera rig takes its name from the controller. The kart must
 * exist before the cameras, which follow its root.
 */
#include "content/models/cars/CarBuilder.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"
#include "content/models/world/Weather.h"
#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/widgets/Widgets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "legacy/loading/KestrelLevelManager.h"
#include "legacy/samples/GismosUtilities.h"
#include "legacy/samples/KartController.h"
#include "legacy/samples/Window.h"

namespace content::leftovers {
namespace {

using legacy::KartController;

// Picks the atmosphere, the road colour and the buildings alike, so the three match.
constexpr int kCity = 0;
constexpr int kGroundLayer = 8;
/// Two city blocks to a side.
constexpr float kYardHalfSize = kBlockLength;
constexpr float kSphereRadius = 0.4f;
constexpr Vec3 kPaneSize{5, 2.6f, 0.1f};

/// Points from the kart to where it is going, which in a drift is not where it faces.
class VelocityArrow final : public Component {
    void OnUpdate() override {
        // Needs a `Rigidbody` on the same object, so it belongs on the sphere and not on the kart.
        const Vec3 velocity = Object().Get<Rigidbody>()->velocity;
        // Nothing is drawn at a speed of 1 or less. Above that the length grows with the speed: 20
        // gives an arrow 7 long.
        if (glm::length(velocity) > 1)
            legacy::GismosUtilities::DrawArrow(false, Object().Position(), velocity * 0.35f, palette::Gold);
    }
};

// Reacts to any collider. It looks up the `Window` beside it only on contact, so the two can be
// added in either order.
class ShattersOnContact final : public Component, public TriggerListener {
    void OnTriggerEnter(Collider&) override { Object().Get<legacy::Window>()->Trigger(); }
};

/// A chequer of two greys, so that speed shows.
Shape YardFloor() {
    constexpr int kSquares = 20;
    constexpr float kSide = 2 * kYardHalfSize / kSquares;
    const Color road = CityAt(kCity).paving.road;
    Shape floor;
    for (int row = 0; row < kSquares; ++row) {
        for (int column = 0; column < kSquares; ++column) {
            // Columns run along x and rows along z. Subtracting half the size centres the floor on
            // the origin, so the first square starts at the negative corner and the last ends at
            // the positive one.
            const Vec3 a = Vec3(column, 0, row) * kSide - Vec3(kYardHalfSize, 0, kYardHalfSize);
            floor.AddQuad(a, a + kForward * kSide, a + (kForward + kRight) * kSide, a + kRight * kSide,
                          {(row + column) % 2 == 0 ? road : palette::Lighter(road, 0.1f)});
        }
    }
    return floor;
}

Shape Pane() {
    return Block(kPaneSize).Paint(Surface{.color = palette::Lighter(palette::Cyan, 0.4f), .gloss = 1});
}

Shape WindowFrame() {
    // Only the right post and the right half of the top bar are modelled, with their corner at
    // (2.5, 2.6). `Mirror` supplies the left side.
    const Vec3 corner{kPaneSize.x / 2, kPaneSize.y, 0};
    return Rod({corner.x, 0, 0}, corner, 0.12f)
        .Add(Rod({0, corner.y, 0}, corner, 0.12f))
        .Mirror()
        .Paint(palette::Orange);
}

void AddYard() {
    SceneObject& yard = SceneObject::Create("Yard");
    yard.layer = kGroundLayer;
    yard.Add<MeshRenderer>(Cached<YardFloor>());
    // The box is 2 high and its centre lies 1 below the ground, so its top face is level with the
    // floor. It is twice as wide as the floor and reaches beyond the walls.
    yard.Add<BoxCollider>(Vec3{4 * kYardHalfSize, 2, 4 * kYardHalfSize}, -kUp);

    int block = 0;
    // Each side is built as if it lay to the right and then turned into place by its parent's
    // rotation.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        SceneObject& side = yard.AddChild("Side");
        side.SetLocalRotation(Euler(0, yaw, 0));
        // The wall is 10 thick with its centre 4 beyond the floor's edge, so its inner face stands
        // 1 inside the edge, in front of the blocks.
        side.Add<BoxCollider>(Vec3{10, 20, 2 * kYardHalfSize}, kRight * (kYardHalfSize + 4));
        const std::vector<MeshPtr>& rows = ModelsOfCity(kCity).rows;
        // Two blocks, half a length either side of the middle, fill a side exactly. `block` counts
        // on over all four sides, so the eight places go through the city's models in turn and
        // start again when these run out.
        for (const float z : {-kBlockLength / 2, kBlockLength / 2})
            side.AddChild("Block", {kYardHalfSize, 0, z}).Add<MeshRenderer>(At(rows, block++ % Count(rows)));
    }
}

void AddWindow(Vec3 position) {
    SceneObject& frame = SceneObject::Create("WindowFrame");
    frame.SetPosition(position);
    frame.Add<MeshRenderer>(Cached<WindowFrame>());

    const Vec3 middle = kUp * kPaneSize.y / 2.0f;
    SceneObject& pane = frame.AddChild("Window");
    pane.Add<MeshRenderer>(Cached<Pane>(),
                           Material::Create({.color = kWhite.WithAlpha(0.5f), .blend = BlendMode::Alpha}));
    // A trigger, so the kart drives through and is not stopped. It is 1 deep where the pane is
    // only 0.1, which gives a fast body more depth to be noticed in.
    pane.Add<BoxCollider>(Vec3{kPaneSize.x, kPaneSize.y, 1}, middle)->isTrigger = true;
    pane.Add<ShattersOnContact>();
    pane.Add<legacy::Window>()->prtcl =
        pane.AddChild("Shards", middle)
            .Add<ParticleSystem>(ParticleSettings{
                .bursts = {{70}},
                .shape = {.kind = EmitterShape::Box, .angle = 50, .direction = kForward, .scale = kPaneSize},
                .lifetime = {0.6f, 0.95f},
                .speed = {6, 20},
                .size = {0.12f, 0.34f},
                .rotation = {0, 360},
                .color = {palette::Cyan, kWhite},
                .gravity = 9,
                .tumble = 3});
}

void AddSparks(KartController& kart, SceneObject& car) {
    for (const float x : {-1.0f, 1.0f}) {
        const Vec3 rearWheel{x, 0.2f, -1.6f};
        ParticleSettings sparks{.sprite = Sprite::Load("particles/spark"),
                                .shape = {.angle = 35, .direction = Normalized(kUp - kForward)},
                                .lifetime = 0.3f,
                                .speed = {3, 7},
                                .size = 0.4f};
        // Copied before `loop` and `rate` are set, so the flash stays a single burst. At 40 a
        // second for 0.3 seconds the sparks keep about 12 alive, as many as one burst has.
        ParticleSettings flash = sparks;
        flash.bursts = {{12}};
        sparks.loop = true;
        sparks.rate = 40;
        // Both lists are filled in the same order, left wheel first, so equal indices mean the
        // same wheel.
        kart.primaryParticles.push_back(car.AddChild("Sparks", rearWheel).Add<ParticleSystem>(sparks));
        kart.secondaryParticles.push_back(car.AddChild("Flash", rearWheel).Add<ParticleSystem>(flash));
    }
}

// An object of its own and not a child of the kart, so turning the kart does not turn the body.
// Its centre is raised by the radius, so that it rests on the ground at `position`.
Ref<Rigidbody> AddSphere(Vec3 position) {
    SceneObject& sphere = SceneObject::Create("KartSphere");
    sphere.SetPosition(position + kUp * kSphereRadius);
    const auto collider = sphere.Add<SphereCollider>(kSphereRadius);
    // With no friction the ball does not grip the floor, and the drag below is what slows it.
    collider->friction = collider->bounciness = 0;
    const auto body = sphere.Add<Rigidbody>();
    body->drag = 1.8f;
    sphere.Add<VelocityArrow>();
    return body;
}

SceneObject& AddKart(Vec3 position) {
    SceneObject& root = SceneObject::Create("Kart");
    root.SetPosition(position);
    const auto kart = root.Add<KartController>();
    kart->sphere = AddSphere(position);
    // Must name the layer that `AddYard` gives the floor, or the controller's mask would miss the
    // ground.
    kart->layerMask = MaskOf(kGroundLayer);
    kart->kartNormal = root.AddChild("Normal");
    kart->kartModel = kart->kartNormal->AddChild("Pivot").AddChild("Model");
    // This quarter turn and the opposite one on the car cancel out, so the car still faces
    // forward. Change them only together.
    kart->kartModel->SetLocalRotation(Euler(0, 90, 0));

    SceneObject& car = kart->kartModel->AddChild("Car");
    car.SetLocalRotation(Euler(0, -90, 0));
    // Scales the spark emitters too, as they are children of the car: x = 1 ends up 0.5 from its
    // middle.
    car.SetLocalScale(0.5f);
    Dress(BuildCar(car), {.body = 4, .wheels = 12, .sticker = 1});
    AddSparks(*kart, car);
    return root;
}

void AddCameras(SceneObject& kart) {
    SceneObject& view = SceneObject::Create("MainCamera");
    view.Add<Camera>();
    view.Add<CameraBrain>();

    // Named by the controller's own constant, so the two names cannot drift apart.
    SceneObject& rig = SceneObject::Create(KartController::kCameraName);
    rig.Add<ImpulseSource>()->amplitude = 0.12f;
    const auto camera = rig.Add<VirtualCamera>();
    camera->follow = camera->lookAt = kart;
    // Behind and above the kart, looking at a point ahead of it. With the kart at z = -36 the
    // camera starts from (0, 3.2, -42) and looks at (0, 1.4, -34).
    camera->followOffset = {0, 3.2f, -6};
    camera->lookAtOffset = {0, 1.4f, 2};
    camera->followDamping = 0.3f;
    camera->fieldOfView = 70;
}

void AddControls() {
    using namespace widgets;
    SceneObject& screen = Screen("KartHud");
    Pill(screen, "Help", {.y = 180, .width = 980, .anchor = anchor::Bottom},
         {.text = "Hold to drive, arrows steer, space drifts"});
    // Lives on the screen itself, so the button's listener lasts as long as the button.
    const auto levels = screen.Add<legacy::KestrelLevelManager>();
    Button(screen, "NextLevel", {.x = -200, .y = -90, .width = 340, .height = 110, .anchor = anchor::TopRight},
           {.text = "NEXT LEVEL"})
        .button->onClick.Add(levels, &legacy::KestrelLevelManager::NextLevel);
}

}  // namespace

void BuildKartScene() {
    ApplyCityAtmosphere(kCity);
    AddYard();
    // The first window stands straight ahead of the kart, 16 from its start.
    for (const Vec3& position : {Vec3{0, 0, -20}, Vec3{-14, 0, 10}, Vec3{14, 0, 25}}) AddWindow(position);
    AddCameras(AddKart({0, 0, -36}));
    AddControls();
}

}  // namespace content::leftovers
