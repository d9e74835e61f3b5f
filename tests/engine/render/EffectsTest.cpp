/*
 * Steps particle systems, attractors and trails through set times and checks counts, positions and
 * bounds, along with colour gradients. Play starts a system's timed emission, while Emit brings
 * out particles at once. Wait and Step then move them, and Quads gives the corners from which
 * positions are read.
 */
#include "engine/render/ParticleAttractor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Effects : public EngineTest {
protected:
    static Ref<ParticleSystem> Add(ParticleSettings settings) {
        return SceneObject::Create("Effect").Add<ParticleSystem>(std::move(settings));
    }

    static Vec3 FirstPosition(const Ref<ParticleSystem>& system) {
        // Corners 0 and 2 are opposite, so their mean is the particle's centre.
        const auto corners = system->Quads().at(0).corners;
        return (corners[0] + corners[2]) / 2.0f;
    }
};

TEST_F(Effects, EmissionFollowsRatesAndBursts) {
    const struct {
        const char* name;
        ParticleSettings settings;
        int count;
    } cases[] = {
        {"one run", {.duration = 1, .rate = 10.5f, .lifetime = 9}, 10},
        {"a loop", {.loop = true, .rate = 10, .lifetime = 9}, 25},
        {"a delay", {.loop = true, .delay = 2, .rate = 10, .lifetime = 9}, 5},
        {"bursts once", {.bursts = {{3}, {4, 0.5f}}, .lifetime = 9}, 7},
        {"bursts each loop", {.loop = true, .bursts = {{3}, {4, 0.9f}}, .lifetime = 9}, 17},
        {"the cap", {.bursts = {{50}}, .maxParticles = 20, .lifetime = 9}, 20},
        {"prewarmed", {.loop = true, .prewarm = true, .rate = 1, .lifetime = 9}, 9},
    };
    // After 2.55 seconds the loop has made 25.5, so 25, and the delayed one 0.55 * 10, so 5. The
    // looping bursts fire at 0, 0.9, 1, 1.9 and 2: 3 + 4 + 3 + 4 + 3 = 17. The prewarmed system
    // starts full, with 1 a second living for 9 seconds.
    for (const auto& c : cases) {
        const Ref<ParticleSystem> system = Add(c.settings);
        system->Play();
        Wait(2.55);
        EXPECT_EQ(system->ParticleCount(), c.count) << c.name;
    }
}

TEST_F(Effects, PlayAndStopReachChildrenAndHidingClears) {
    const Ref<ParticleSystem> burst = Add({.duration = 0.1f, .bursts = {{5}}, .lifetime = 0.5f});
    const auto stream =
        burst->Object().AddChild("Stream").Add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 30});
    // The burst emits for 0.1 seconds and its particles live 0.5, so it counts as playing at 0.3
    // but not at 0.6.
    burst->Play();
    Wait(0.3);
    EXPECT_TRUE(burst->IsPlaying()) << "its particles are still alive";
    Wait(0.3);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(stream->IsPlaying());

    burst->Stop();
    EXPECT_FALSE(stream->IsPlaying());
    EXPECT_GT(stream->ParticleCount(), 0);
    burst->Object().SetActive(false);
    burst->Play();
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(stream->ParticleCount(), 0);
}

TEST_F(Effects, OnlyLocalParticlesFollowTheirObject) {
    for (const auto space : {ParticleSpace::World, ParticleSpace::Local}) {
        const Ref<ParticleSystem> system = Add({.shape = {.direction = kForward}, .space = space, .speed = 2});
        // The turn sends the particle along x, 2 * 0.5 = 1 unit. The later move to y = 7 carries
        // it along in local space alone.
        system->Object().Rotate({0, 90, 0});
        system->Emit(1);
        system->Object().SetPosition({0, 7, 0});
        Wait(0.5);
        EXPECT_THAT(FirstPosition(system), IsNear({1, space == ParticleSpace::Local ? 7 : 0, 0}));
    }
}

TEST_F(Effects, ParticlesStandStillWithTimeAndLeaveTheGamesDiceAlone) {
    Random::Seed(3);
    const Ref<ParticleSystem> system = Add({.shape = {EmitterShape::Sphere}, .speed = {1, 5}});
    system->Emit(10);
    Time::SetScale(0);
    Wait(2);
    EXPECT_THAT(FirstPosition(system), IsNear({}));
    // The random speeds come from another stream, so the first value after the seed is still
    // unused.
    EXPECT_EQ(Random::Value(), RandomStream(3).Value());
}

TEST_F(Effects, AttractedParticlesArriveAsTheyDie) {
    const Ref<ParticleSystem> system = Add({.shape = {EmitterShape::Circle}, .lifetime = 1.01f, .speed = 300});
    const auto attractor = SceneObject::Create("Row").AddChild("Bar", {500, 800, 0}).Add<ParticleAttractor>(system);
    int arrivals = 0;
    system->onAttracted.Add([&] { ++arrivals; });
    system->Emit(3);
    // After 1 of 1.01 seconds the particles are near the bar; the next frame ends them and counts
    // their arrival.
    Wait(1);
    EXPECT_THAT(FirstPosition(system), IsNear({500, 800, 0}, 40));
    Step();
    EXPECT_EQ(arrivals, 3);
    attractor->SetEnabled(false);
    EXPECT_FALSE(system->attractor);
}

TEST_F(Effects, WrappedWeatherIsAlwaysBeforeTheCamera) {
    const Ref<ParticleSystem> snow = Add({.shape = {.kind = EmitterShape::Box, .scale = Vec3(2000)}, .wrap = 40});
    snow->Emit(100);
    const View view{.position = {9000, 0, 0}};
    EXPECT_EQ(snow->Quads(view).size(), 100u);
    for (const ParticleQuad& quad : snow->Quads(view)) EXPECT_LT(glm::distance(quad.corners[0], view.position), 51);
}

TEST_F(Effects, ATrailCoversTheLastMomentsAndFadesOnceSwitchedOff) {
    SceneObject& car = SceneObject::Create("Car");
    const Ref<TrailRenderer> trail = car.Add<TrailRenderer>(TrailSettings{.time = 0.5f, .width = 0});
    const auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            car.SetPosition(car.Position() + kForward * 0.2f);
            Step();
        }
    };
    // 100 frames of 0.2 bring the car to 20. Half a second covers about 30 of them, or 6 units, so
    // the trail begins near 14. Once it stops emitting, 10 frames leave its front at 20, and 40
    // outlast it.
    drive(100);
    EXPECT_NEAR(trail->WorldBounds().max.z, 20, 0.01);
    EXPECT_NEAR(trail->WorldBounds().min.z, 14, 0.7);
    trail->emitting = false;
    drive(10);
    EXPECT_NEAR(trail->WorldBounds().max.z, 20, 0.01);
    drive(30);
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

TEST(Gradients, BlendOrStepBetweenKeys) {
    const std::vector<Gradient::Key> keys{{0.5f, kBlack}, {1, kWhite}};
    // Fixed takes the colour of the next key, so 0.75 is already white. Outside the keys the
    // nearest one holds.
    const struct { float time, blended, fixed; } cases[] = {{0, 0, 0}, {0.5f, 0, 0}, {0.75f, 0.5f, 1}, {2, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Gradient::Of(keys).Evaluate(c.time).r, c.blended) << c.time;
        EXPECT_EQ(Gradient::Of(keys, Gradient::Mode::Fixed).Evaluate(c.time).r, c.fixed) << c.time;
    }
}

}  // namespace
}  // namespace engine
