/*
 * Runs small scenes through the engine and checks trigger and collision events, body motion and
 * spatial queries. Recorder sits beside a collider or body and notes what it hears; Take hands
 * over the notes and clears them, so a check sees just what came since the previous one. The
 * fixture's helpers build the objects, and FixedSteps drives time forward and with it the bodies
 * and events.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public Component, public TriggerListener, public CollisionListener {
public:
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    std::function<void(Collider&)> onEnter;
    Vec3 collisionNormal;

private:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.other);
        collisionNormal = collision.normal;
    }
    void Note(const std::string& what, const Collider& other) { _heard.push_back(what + " " + other.Object().Name()); }

    std::vector<std::string> _heard;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr int kGroundLayer = 8;
    static constexpr float kStep = 1.0f / 64;

    static SceneObject& Object(std::string name, Vec3 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }

    static Ref<Recorder> KinematicTrigger(std::string name, Vec3 position) {
        SceneObject& object = Object(std::move(name), position);
        object.Add<BoxCollider>(Vec3(2))->isTrigger = true;
        object.Add<Rigidbody>()->isKinematic = true;
        return object.Add<Recorder>();
    }

    /// A flat mesh of many strips at height 0.
    static void AddGround() {
        // Row r adds vertices 2r and 2r + 1 at z = 10r - 50, and two triangles join it to the row
        // before: row 1 gives 0, 2, 3 and 0, 3, 1, wound to face up. Row 0 has no row before it,
        // and i - 2 would wrap around there.
        Mesh mesh;
        for (std::uint32_t row = 0; row <= 60; ++row) {
            for (const float x : {-50, 50}) mesh.vertices.emplace_back().position = {x, 0, 10.0f * row - 50};
            if (const std::uint32_t i = 2 * row; row > 0)
                mesh.indices.insert(mesh.indices.end(), {i - 2, i, i + 1, i - 2, i + 1, i - 1});
        }
        SceneObject& ground = Object("Ground", {});
        ground.layer = kGroundLayer;
        ground.Add<MeshCollider>(std::make_shared<Mesh>(mesh));
    }

    static Ref<Rigidbody> Crate(Vec3 position) {
        SceneObject& crate = Object("Crate", position);
        crate.Add<BoxCollider>(Vec3(1), Vec3{0, 0.5f, 0});
        return crate.Add<Rigidbody>();
    }

    // Frame and fixed step are equal, so a frame holds one physics step. 1/64 is exact in binary,
    // so adding it up brings no rounding that could drop a step.
    static void FixedSteps(int count = 1) {
        Time::SetFixedStep(kStep);
        for (int i = 0; i < count; ++i) Engine::Current().Step(kStep);
    }
};

TEST_F(PhysicsTest, KinematicTriggersBothHearEnterStayAndExit) {
    const Ref<Recorder> a = KinematicTrigger("A", {});
    const Ref<Recorder> b = KinematicTrigger("B", {2.2f, 0, 0});
    FixedSteps();
    EXPECT_THAT(a->Take(), IsEmpty());

    // Unturned, the boxes are 0.2 apart. Turned by 45 degrees, B's corner reaches 1.41 from its
    // centre, to x = 0.79, which is inside A. The first step brings both enter and stay.
    b->Object().SetRotation(Euler(0, 45, 0));
    FixedSteps(2);
    EXPECT_THAT(a->Take(), ElementsAre("enter B", "stay B", "stay B"));
    EXPECT_THAT(b->Take(), ElementsAre("enter A", "stay A", "stay A"));

    // Their bounding boxes still overlap here.
    b->Object().SetPosition({2, 0, 2});
    // Along the diagonal the centres are 2.83 apart, while A's corner and B's face together reach
    // 1.41 + 1 = 2.41.
    FixedSteps(2);
    EXPECT_THAT(a->Take(), ElementsAre("exit B"));
    EXPECT_THAT(b->Take(), ElementsAre("exit A"));
}

TEST_F(PhysicsTest, TriggersNeedABodyAndLayersThatMeet) {
    // Pad and Post overlap but neither has a body; Ghost has one but sits on a layer that ignores
    // layer 0.
    SceneObject& pad = Object("Pad", {});
    pad.Add<SphereCollider>(1.0f)->isTrigger = true;
    const Ref<Recorder> heardByPad = pad.Add<Recorder>();
    Object("Post", {}).Add<BoxCollider>();
    KinematicTrigger("Ghost", {})->Object().layer = 3;
    Physics::IgnoreLayerPair(3, 0);
    FixedSteps();
    EXPECT_THAT(heardByPad->Take(), IsEmpty());

    SceneObject& car = Object("Car", {0, 10, 0});
    // The nose cancels the car's height and ends up at the pad. The pad hears the name of the
    // collider's object, the car hears through the body on the parent.
    car.AddChild("Nose", {0, -10, 0}).Add<CapsuleCollider>();
    car.Add<Rigidbody>()->isKinematic = true;
    const Ref<Recorder> heardByCar = car.Add<Recorder>();
    FixedSteps();
    EXPECT_THAT(heardByPad->Take(), ElementsAre("enter Nose", "stay Nose"));
    EXPECT_THAT(heardByCar->Take(), ElementsAre("enter Pad", "stay Pad"));

    car.SetActive(false);
    FixedSteps();
    EXPECT_THAT(heardByPad->Take(), ElementsAre("exit Nose"));
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatItMetOrThrow) {
    const Ref<Recorder> car = KinematicTrigger("Car", {});
    // Coin and Gem overlap the car but not each other. Each enter destroys its object and throws,
    // yet the other enter still arrives, no stay follows, and each throw is logged as an error.
    KinematicTrigger("Coin", {1.5f, 0, 0});
    KinematicTrigger("Gem", {-1.5f, 0, 0});
    car->onEnter = [](Collider& other) {
        other.Object().DestroyImmediately();
        throw Error("Oops");
    };
    FixedSteps(2);
    EXPECT_THAT(car->Take(), ElementsAre("enter Coin", "enter Gem"));
    EXPECT_EQ(heard.TakeErrors().size(), 2u);
}

TEST_F(PhysicsTest, ForceModesDragAndConstraints) {
    // With mass 4, a push of 64 gives 64 / 4 / 64 = 0.25 as a force, 64 / 64 = 1 as an
    // acceleration and 64 / 4 = 16 as an impulse. The quarter turn points local z along world x,
    // and the frozen y takes out the upward push and gravity.
    const struct {
        ForceMode mode;
        float speed;
    } cases[] = {{ForceMode::Force, 16 * kStep}, {ForceMode::Acceleration, 64 * kStep}, {ForceMode::Impulse, 16}};
    for (const auto& c : cases) {
        const Ref<Rigidbody> body = Crate({});
        body->mass = 4;
        body->constraints.position.y = true;
        body->Object().SetRotation(Euler(0, 90, 0));
        body->AddRelativeForce({0, 64, 64}, c.mode);
        // The push counts in the first step alone, and its speed already moves the body in that
        // step, hence two steps of travel.
        FixedSteps(2);
        EXPECT_THAT(body->velocity, IsNear({c.speed, 0, 0}));
        EXPECT_THAT(body->Object().Position(), IsNear({2 * kStep * c.speed, 0, 0}));
        body->Object().DestroyImmediately();
    }

    // The fall settles where drag equals gravity: 4v = g, so v = g / 4. The same drag on the spin
    // would leave almost nothing of it after three seconds.
    const Ref<Rigidbody> feather = Crate({});
    feather->drag = 4;
    feather->angularVelocity = kUp * 2.0f;
    FixedSteps(200);
    EXPECT_NEAR(feather->velocity.y, Physics::kGravity.y / 4, 0.2);
    EXPECT_GT(feather->angularVelocity.y, 1);
}

TEST_F(PhysicsTest, ARestingObstacleKnockedLooseFliesLandsAndAlwaysTheSameWay) {
    const auto knock = [&] {
        Restart();
        AddGround();
        const Ref<Rigidbody> crate = Crate({0, 3, 0});
        const Ref<Collider> collider = crate->Object().Get<Collider>();
        const Ref<Recorder> recorder = crate->Object().Add<Recorder>();
        crate->isKinematic = collider->isTrigger = true;
        crate->AddForce({9, 9, 9}, ForceMode::Impulse);
        FixedSteps(10);
        EXPECT_THAT(crate->Object().Position(), IsNear({0, 3, 0}));

        crate->isKinematic = collider->isTrigger = false;
        crate->drag = 0.5f;
        crate->AddForce({0, -90, 60}, ForceMode::Impulse);
        FixedSteps(1000);
        EXPECT_THAT(recorder->Take(), testing::Contains("hit Ground"));
        EXPECT_THAT(recorder->collisionNormal, IsNear(kUp));
        EXPECT_THAT(crate->velocity, IsNear({}));
        return crate->Object().TransformPoint(collider->Center());
    };
    const Vec3 rest = knock();
    EXPECT_NEAR(rest.y, 0.5, 0.06);
    EXPECT_GT(rest.z, 5);
    // The second run starts from a fresh engine and must match exactly, as == on vectors allows no
    // tolerance.
    EXPECT_EQ(knock(), rest);
}

TEST_F(PhysicsTest, AFastBodySlidesOverAMeshWithoutTripping) {
    AddGround();
    SceneObject& motor = Object("Motor", {0, 0.5f, 0});
    motor.Add<SphereCollider>()->friction = 0;
    const Ref<Rigidbody> body = motor.Add<Rigidbody>();
    body->velocity = {0, 0, 100};
    // 256 steps of 100 / 64 = 1.56 units make 400 units, with a seam every 10. A seam taken for a
    // wall would lift or slow the sphere.
    for (int step = 0; step < 256; ++step) {
        FixedSteps();
        ASSERT_NEAR(motor.Position().y, 0.5, 0.06) << step;
    }
    EXPECT_NEAR(motor.Position().z, 400, 1);
}

TEST_F(PhysicsTest, CastsFindTheNearestSolidInTheirLayers) {
    AddGround();
    KinematicTrigger("Pad", {0, 6, 0});
    SceneObject& box = Object("Box", {0, 2, 0});
    box.SetLocalScale(2);
    box.Add<BoxCollider>();

    const Vec3 above{0, 10, 0};
    EXPECT_THAT(Physics::Raycast(above, -kUp, 20).value().point, IsNear({0, 3, 0}, 0.01f));
    const RaycastHit ground = Physics::Raycast(above, -kUp * 5.0f, 20, MaskOf(kGroundLayer)).value();
    EXPECT_EQ(ground.collider->Object().Name(), "Ground");
    EXPECT_NEAR(ground.distance, 10, 1e-3);
    EXPECT_THAT(ground.normal, IsNear(kUp));
    EXPECT_FALSE(Physics::Raycast(above, -kUp, 6.9f));
    EXPECT_FALSE(Physics::Raycast(above, {}, 20));

    // The box now begins at x = 0.2, so a ray at 0 misses it and a sphere of radius 0.5 clips it.
    // A sphere cast measures the way of the centre: 10 - 0.5 = 9.5.
    box.SetPosition({1.2f, 2, 0});
    FixedSteps();
    EXPECT_EQ(Physics::Raycast(above, -kUp, 20).value().collider, ground.collider);
    EXPECT_EQ(Physics::SphereCast(above, 0.5f, -kUp, 20).value().collider->Object().Name(), "Box");
    EXPECT_NEAR(Physics::SphereCast(above, 0.5f, -kUp, 20, MaskOf(kGroundLayer)).value().distance, 9.5, 0.01);
}

TEST_F(PhysicsTest, ClosestPointFollowsTheTransform) {
    SceneObject& object = Object("Shapes", {10, 0, 0});
    object.SetRotation(Euler(0, 90, 0));
    object.SetLocalScale(2);
    // The quarter turn lays local z along world x. With scale 2 the box spans x from 6 to 14 and y
    // from 1 to 3, so {6, 1, 0} is nearest to the origin; a point inside is its own nearest.
    const Ref<Collider> box = object.Add<BoxCollider>(Vec3{1, 1, 4}, Vec3{0, 1, 0});
    EXPECT_THAT(box->ClosestPoint({0, 0, 0}), IsNear({6, 1, 0}));
    EXPECT_THAT(box->ClosestPoint({9, 2, 0}), IsNear({9, 2, 0}));
    EXPECT_THAT(object.Add<SphereCollider>()->ClosestPoint({10, 5, 0}), IsNear({10, 1, 0}));
    EXPECT_THAT(object.Add<CapsuleCollider>(0.5f, 4.0f, CapsuleCollider::Axis::Z)->ClosestPoint({12, 5, 0}),
                IsNear({12, 1, 0}));

    AddGround();
    EXPECT_THAT(Physics::Raycast(kUp, -kUp, 2).value().collider->ClosestPoint({70, 4, 3}), IsNear({50, 0, 3}));
}

}  // namespace
}  // namespace engine
