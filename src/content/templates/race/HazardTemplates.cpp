/*
 * Builds the templates of what a car can run into: pads that act as triggers, loose obstacles, and
 * the particles of a crash. `MakePad` and `MakeObstacle` do the common work and take the view's
 * class as a parameter, so that a strip or a stack is a single pad or crate whose view also keeps
 * a list of children. Those groups are registered under the same base type as the single ones, and
 * can be asked for in the same way. `DefineHazardTemplates` registers it all by name, along with
 * the materials for the pads' arrows.
 */
#include "content/templates/race/HazardTemplates.h"

#include "content/Palette.h"
#include "content/Prelude.h"
#include "content/models/kit/MeshCache.h"
#include "content/models/kit/Solids.h"
#include "content/models/world/TrackEffects.h"
#include "content/templates/race/ImpactParticles.h"
#include "engine/config/Configs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "race/hazards/BoosterParentView.h"
#include "race/hazards/DynamicObstaclesParentView.h"
#include "race/hud/RaceCrashParticlesView.h"

namespace content {
namespace {

using namespace race;
using furniture::kCrateSize;
using furniture::kPadSize;
using furniture::Pad;

// Pads

template <class View = BoosterView>
Ref<View> MakePad(SceneObject& root, Pad pad, float yaw = 0) {
    // Narrower than it looks, since a car counts with its whole width.
    constexpr Vec3 kTrigger{kPadSize.x - 0.8f, 2, kPadSize.y};
    // The box is centred 1 above the root, so its height of 2 starts at the ground.
    root.Add<BoxCollider>(kTrigger, kUp * (kTrigger.y / 2))->isTrigger = true;
    SceneObject& look = root.AddChild("Look");
    // Turns the look alone. The root, and with it the trigger, keeps its direction, which is how
    // the left pad can be the side pad turned by 180.
    look.Rotate({0, yaw, 0});

    const Ref<View> view = root.Add<View>();
    view->transformCached = root;
    view->_meshRendererArrows = furniture::AddPad(look, pad);
    return view;
}

/// Three speed pads, end to end.
Ref<BoosterView> BuildSpeedStrip(SceneObject& root) {
    const auto strip = MakePad<BoosterParentView>(root, Pad::Speed);
    const auto config = Configs::Load<BoosterConfig>("BoosterAccelerate");
    for (const float place : {1, 2}) {
        // The strip's own root is the first pad, and these two follow with a gap of 1. Were a pad
        // 4 long, they would stand at 5 and 10. Both have their own trigger and view, and are
        // listed in the strip with the config they use.
        SceneObject& next = root.AddChild("SpeedPad", kForward * (place * (kPadSize.y + 1)));
        strip->childViews.push_back({MakePad(next, Pad::Speed), config});
    }
    return strip;
}

void DefinePad(const std::string& name, Pad pad, float yaw = 0) {
    // Captured by value, since the builder runs long after the arguments of this call are gone.
    Resources<Template<BoosterView>>::Define({name, [=](SceneObject& root) { return MakePad(root, pad, yaw); }});
}

void DefineArrows(const std::string& name, Pad pad) {
    Resources<MaterialPtr>::Define(name, [pad] { return furniture::PadArrowMaterial(pad); });
}

// Obstacles

/// `tumble` is how it turns once it is loose, in radians a second.
template <class View = DynamicObstacleView>
Ref<View> MakeObstacle(SceneObject& root, MeshPtr mesh, Vec3 size, Vec3 tumble) {
    root.Add<MeshRenderer>(std::move(mesh));
    // The body goes on before the view, because `rigidbodyCached` is used below without being set
    // here: the view has to find it by itself.
    root.Add<Rigidbody>();
    const Ref<View> view = root.Add<View>();
    view->colliderCached = root.Add<BoxCollider>(size, kUp * (size.y / 2));
    // Earth's gravity would look like the moon's beside cars this fast.
    view->rigidbodyCached->gravityScale = 3;
    // The tumble is given to the body in advance, and the obstacle is then put to rest, so that it
    // stands still until something sets it loose.
    view->rigidbodyCached->angularVelocity = tumble;
    view->SetResting(true);
    return view;
}

Ref<DynamicObstacleView> BuildCone(SceneObject& root) {
    // The collider has the cone's full height but 0.8 of its width and depth, as a box would
    // otherwise reach well past the round shape at its corners.
    return MakeObstacle(root, furniture::TrafficCone(), furniture::kConeSize * Vec3(0.8f, 1, 0.8f), {9, 2, 7});
}

Ref<DynamicObstacleView> BuildBarrel(SceneObject& root) {
    return MakeObstacle(root, furniture::Barrel(), furniture::kBarrelSize * Vec3(0.9f, 1, 0.9f), {-6, 3, 5});
}

Ref<DynamicObstacleView> BuildCrate(SceneObject& root) {
    return MakeObstacle(root, furniture::Crate(), kCrateSize, {5, 3, -4});
}

Shape StackMat() {
    // Sized to show around the bottom row. With crates 1 wide, that row spans 2 * 1.12 + 1 = 3.24,
    // and the mat is 3.5.
    return Patch(RectangleOutline({}, {3.5f * kCrateSize.x, 1.6f * kCrateSize.z})).Paint(Color::Hex(0x7a5a38));
}

/// A pyramid of six. The group itself is the middle crate at the bottom, and a car is too wide to hit only that.
Ref<DynamicObstacleView> BuildCrateStack(SceneObject& root) {
    // Columns and rows count in steps of `kPitch` from the root crate, which fills column 0 of row
    // 0 and so is missing here. With crates of size 1, {0.5, 1} stands at x = 0.56 and y = 1.01.
    // Half columns rest a crate on the two below it.
    const struct {
        float column, row, yaw;
        Vec3 tumble;
    } crates[] = {{-1, 0, 3, {4, -3, 5}},
                  {1, 0, -4, {-5, 3, -4}},
                  {-0.5f, 1, -7, {3, 4, 3}},
                  {0.5f, 1, 6, {-3, -4, -3}},
                  {0, 2, 12, {4, 2, 2}}};
    // The gaps keep the colliders from overlapping: 0.12 sideways leaves room for the small yaws,
    // and 0.01 upwards parts the layers without being seen.
    constexpr Vec2 kPitch{kCrateSize.x + 0.12f, kCrateSize.y + 0.01f};

    const auto stack = MakeObstacle<DynamicObstaclesParentView>(root, furniture::Crate(), kCrateSize, {5, 2, 3});
    stack->selfKinematic = stack->childrenKinematic = true;
    stack->visuals = root.AddChild("Mat");
    stack->visuals->Add<MeshRenderer>(Cached<StackMat>(), Material::Create({.name = "StackMat", .decal = 2}));

    const auto config = Configs::Load<DynamicObstacleConfig>("Crate");
    for (const auto& crate : crates) {
        SceneObject& object = root.AddChild("Crate", {crate.column * kPitch.x, crate.row * kPitch.y, 0});
        object.Rotate({0, crate.yaw, 0});
        // The children are complete obstacles with their own body, collider and tumble, so they
        // can fly apart singly. They share one config, which is stored beside them in the list.
        stack->childObstacles.push_back({MakeObstacle(object, furniture::Crate(), kCrateSize, crate.tumble), config});
    }
    return stack;
}

// Sparks

Ref<RaceCrashParticlesView> BuildCrashParticles(SceneObject& root) {
    root.AddChild("Sparks").Add<ParticleSystem>(CrashSparks());
    root.AddChild("Stars").Add<ParticleSystem>(CrashStars());
    const auto view = root.Add<RaceCrashParticlesView>();
    view->transformCached = root;
    return view;
}

}  // namespace

void DefineHazardTemplates() {
    DefinePad("SpeedPad", Pad::Speed);
    DefinePad("SlowPad", Pad::Slow);
    DefinePad("RightPad", Pad::Side);
    // Both side pads share one look and one arrow material, and differ in this half turn and their
    // name.
    DefinePad("LeftPad", Pad::Side, 180);
    Resources<Template<BoosterView>>::Define({"SpeedStrip", BuildSpeedStrip});
    DefineArrows("pads/speed", Pad::Speed);
    DefineArrows("pads/slow", Pad::Slow);
    DefineArrows("pads/side", Pad::Side);

    using Obstacles = Resources<Template<DynamicObstacleView>>;
    Obstacles::Define({"Cone", BuildCone});
    Obstacles::Define({"Barrel", BuildBarrel});
    Obstacles::Define({"Crate", BuildCrate});
    Obstacles::Define({"CrateStack", BuildCrateStack});

    Resources<Template<RaceCrashParticlesView>>::Define({"CrashParticles", BuildCrashParticles});
}

}  // namespace content
