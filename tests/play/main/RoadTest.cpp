/*
 * Watches the road behind the board: the parts shown on the car, the endless street, the speeds,
 * the camera's drift and the overtakes that raise the player's rank. The helpers read what is
 * really shown, such as active objects, places on screen and the stored rank, so that the tests
 * compare pictures and positions. Many checks run for a span of time with RunUntil and expect
 * false, which means that the bad state never came up. The overtake tests begin half an interval
 * in, so that their spans run from the middle of one gap to the middle of the next.
 */
#include <numeric>

#include "content/models/world/Street.h"
#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/road/CarRig.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "merge/garage/CarControl.h"
#include "merge/road/CameraManager.h"
#include "merge/road/CarRank.h"
#include "merge/road/EnemyEventManagerB.h"
#include "merge/road/EnemyRank.h"
#include "merge/road/EngineControl.h"
#include "merge/road/EnvironmentManager.h"
#include "play/PlayTest.h"

namespace merge {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kOvertakeEvery = 7;

class Road : public PlayTest {
protected:
    static CarControl& Car() { return *CarControl::instance; }
    static EnvironmentManager& Street() { return EnvironmentManager::Instance(); }
    // Read from the stored prefs and not from CarRank, so it shows what a restart would find.
    static int SavedRank() { return Prefs::GetInt(CarRank::PlayerRankKey); }

    /// The names of the body, the wheel and each flame that the car shows.
    static std::vector<std::string> PartsShown() {
        // The wheel is read from the first entry of `tiersList` alone. The flames come from the
        // second child of the current body, pipe by pipe, so a body with two pipes lists its flame
        // twice.
        std::vector<std::string> names;
        for (const auto& list : {Car().bodyList, Car().tiersList[0]->Children()})
            for (const auto& part : list)
                if (part->IsActiveInHierarchy()) names.push_back(part->Name());
        for (const auto& pipe : Car().bodyList[Car().bodyLevel]->Child(1).Children())
            for (const auto& flame : pipe->Children()) names.push_back(flame->Name());
        return names;
    }

    static Rect PlaceOf(const std::string& name) {
        const Ref<SceneObject> object = Find(name);
        // An object that isn't found gives an empty rectangle, which covers nothing, so checks for
        // overlap pass while it is absent.
        return object ? object->Get<ui::RectTransform>()->WorldRect() : Rect{};
    }

    /// Where the corners of the car's body are drawn.
    static std::vector<Vec2> CarOnScreen() {
        const Ref<Camera> camera = Camera::Main();
        const auto body = Car().bodyList[Car().bodyLevel]->GetInChildren<MeshRenderer>();
        std::vector<Vec2> points;
        // Each vertex goes from the mesh's own space to the world and then to the screen, where
        // its depth is dropped.
        for (const Vertex& vertex : body->GetMesh()->vertices)
            points.emplace_back(camera->WorldToScreenPoint(body->Object().TransformPoint(vertex.position)));
        return points;
    }
};

TEST_F(Road, ClaimingALevelUpPutsThePartOnTheCar) {
    // Two equal parts of each kind, so that three merges raise the body, the wheels and the engine
    // one after the other.
    Start({.board = {{0, Body, 1}, {1, Body, 1}, {2, Tires, 4}, {3, Tires, 4}, {4, Engine, 7}, {5, Engine, 7}}});
    EXPECT_THAT(PartsShown(), ElementsAre("Body1", "Wheel4", "Flame7"));

    const struct {
        const char *from, *to;
        std::vector<std::string> parts;
    } merges[] = {
        {"Tile0", "Tile1", {"Body2", "Wheel4", "Flame7", "Flame7"}},
        {"Tile2", "Tile3", {"Body2", "Wheel5", "Flame7", "Flame7"}},
        {"Tile4", "Tile5", {"Body2", "Wheel5", "Flame8", "Flame8"}},
    };
    for (const auto& merge : merges) {
        const auto before = PartsShown();
        Drag(merge.from, merge.to);
        ASSERT_TRUE(RunUntil([] { return CanTap("CarLevelUp_PopUp/Claim"); }, 5));
        Wait(2);
        // Two seconds with the pop-up open must change nothing on the car; the new part waits for
        // the claim.
        EXPECT_EQ(PartsShown(), before);

        Tap("CarLevelUp_PopUp/Claim");
        EXPECT_TRUE(RunUntil([] { return Car().anim->StateName() == "Powerup"; }, 3));
        // The part is compared after the animation has had time to play out, since it may change
        // at some point within it.
        Wait(3.1);
        EXPECT_EQ(PartsShown(), merge.parts);
    }
}

TEST_F(Road, EachCityLoopsWithoutEverRunningOut) {
    for (const int wins : {3, 4, 11, 12, 19, 20}) {
        Start({.board = {{0, Body, 25}, {1, Engine, 25}}, .wins = wins});
        // Four wins to a city and five cities to a round: 3 gives city 0, 4 gives 1, 11 gives 2,
        // 12 gives 3, 19 gives 4 and 20 is back at 0.
        const int city = wins % 20 / 4;
        for (const auto* layer : {&Street().roads, &Street().barriers, &Street().environments}) {
            for (int i = 0; i < Count(*layer); ++i) EXPECT_EQ((*layer)[i]->IsActiveSelf(), i == city) << wins;

            const SceneObject& blocks = *(*layer)[city];
            const auto hasGap = [&] {
                // The blocks must reach from behind z = -30 to the end of the fog. A first block
                // ahead of that point, or a last one nearer than the fog's end, would leave an
                // edge in view.
                return blocks.Child(0).Position().z > -30 ||
                       blocks.Child(blocks.ChildCount() - 1).Position().z < RenderSettings::Current().fogEndDistance;
            };
            EXPECT_FALSE(RunUntil(hasGap, 2)) << wins;
        }
    }
}

TEST_F(Road, EachCityLooksTheSameAtBothEndsOfItsLoop) {
    Start({});
    const auto drawScrolled = [&](float share) {
        for (const auto& scroll : {Street().roadAnim, Street().barrierAnim, Street().environmentAnim}) {
            // The surroundings repeat after several blocks and the road and barriers after one, so
            // a share of 1 moves each layer by exactly its own loop.
            const int blocks = scroll == Street().environmentAnim ? content::kStreetStretches : 1;
            scroll->Object().SetLocalPosition({0, 0, -share * blocks * content::kBlockLength});
        }
        return Draw().rgba;
    };
    const auto changeBetween = [](const auto& first, const auto& second) {
        // Counts the colour values that differ by more than 12 between two pictures, so a single
        // pixel can count more than once.
        return std::inner_product(first.begin(), first.end(), second.begin(), 0, std::plus(),
                                  [](int a, int b) { return std::abs(a - b) > 12; });
    };
    for (const char* view : {"the first camera", "the second camera"}) {
        for (int city = 0; city < content::kCityCount; ++city) {
            Street().OpenSpesificCity(city);
            Step();
            const auto start = drawScrolled(0);
            // Rounding moves a few edges by a pixel.
            EXPECT_LT(changeBetween(start, drawScrolled(1)), 300) << "city " << city << " from " << view;
            // The counter-check: a street stopped 1% short of its loop must differ visibly, or the
            // comparison above would prove nothing.
            EXPECT_GT(changeBetween(start, drawScrolled(0.99f)), 10'000) << "city " << city << " from " << view;
        }
        // Lets the view pass to the second camera, from which the cities are then all compared
        // again.
        Wait(29);
    }
}

TEST_F(Road, RunsAsFastAsTheCarIsGoodAndFasterInACombo) {
    Start({.board = {{0, Body, 5}, {1, Engine, 4}, {2, Tires, 3}}});
    const auto speeds = [] {
        return std::vector{Street().roadAnim->speed, Street().barrierAnim->speed, Street().environmentAnim->speed};
    };
    EXPECT_THAT(speeds(), Each(testing::FloatEq(1.3f)));

    Street().NosSpeedUP(0.4f, 3.5f, 1);
    // The boost rises for 0.4 s, holds for 3.5 and falls for 1. The samples at 0.45 s and 3.85 s
    // lie just inside the hold, at 1.3 + 5 = 6.3, and the next, at 4.95 s, just after the end at
    // 4.9.
    for (const double seconds : {0.45, 3.4}) {
        Wait(seconds);
        EXPECT_THAT(speeds(), Each(testing::FloatEq(6.3f)));
    }
    Wait(1.1);
    EXPECT_THAT(speeds(), Each(testing::FloatEq(1.3f)));

    Street().ComboNitro();
    Wait(2);
    // The combo adds 3 to the speed, and by 4.1 s after its start it must have gone completely.
    EXPECT_THAT(speeds(), Each(testing::FloatNear(4.3f, 0.01f)));
    Wait(2.1);
    EXPECT_THAT(speeds(), Each(testing::FloatEq(1.3f)));
}

TEST_F(Road, TheDebugKeysStepRoundTheCitiesAndSpeedUp) {
    options.engine.debugKeys = true;
    Start({.board = {{0, Body, 1}}});
    PressKey("A");
    EXPECT_FLOAT_EQ(core::DataManager::Instance().envData.animSpeed, 0.5f);
    // Five presses go through the cities and wrap from the last to the first. The speed set by the
    // key before must survive each change.
    for (const int city : {1, 2, 3, 4, 0}) {
        PressKey("C");
        for (int i = 0; i < content::kCityCount; ++i) EXPECT_EQ(Street().roads[i]->IsActiveSelf(), i == city);
        EXPECT_FLOAT_EQ(Street().roadAnim->speed, 0.5f);
    }
}

TEST_F(Road, AWheeliePlaysOutThroughALaneChange) {
    Start({});
    // A reference, so the checks see the pose as it changes from frame to frame.
    const content::CarRig::Pose& pose = Car().garageRotator->Get<content::CarRig>()->pose;
    Car().anim->SetTrigger("Sahlanma");
    Wait(0.5);
    Car().GoLeft();
    // The wheelie must stay at 15 or more for 2.3 s after the lane change is asked for, so the
    // change may not cut it short.
    EXPECT_FALSE(RunUntil([&] { return pose.wheelie < 15; }, 2.3));
    Wait(1.2);
    EXPECT_EQ(pose.wheelie, 0);
}

TEST_F(Road, OverlayParticlesPlayOnlyWhileTheyAreOpen) {
    using enum core::OverlayParticleTypes;
    Start({});
    CameraManager& director = *CameraManager::instance;
    director.OverlayCameraHolderSetActive(true);
    director.OpenOverlayParticles({LineParticle, SnowParticle, DustParticle});
    // Closing one kind must leave the other two playing, and a kind that was never opened stays
    // silent.
    director.CloseOverlayParticles({SnowParticle});
    Step();

    std::vector<bool> playing;
    for (const auto& particles : director.overlayParticles) playing.push_back(particles->IsPlaying());
    EXPECT_THAT(playing, ElementsAre(true, false, false, true));
    // The overlay camera draws in addition to the main one.
    EXPECT_EQ(Count(Camera::Rendering()), 2);
}

TEST_F(Road, TheDriftingCameraKeepsTheCarClearOfTheControls) {
    Start({.board = {{0, Body, 25}}, .wins = 3});
    // Samples the drift four times a second for 95 seconds, 380 looks at the car.
    for (double second = 0; second < 95; second += 0.25) {
        Wait(0.25);
        const std::vector<Vec2> car = CarOnScreen();
        const auto pointsIn = [&](Rect area) {
            return std::ranges::count_if(car, [&](Vec2 p) { return area.Contains(p); });
        };
        constexpr float kDeckTop = content::main_layout::kDeckTop;
        // The area is everything on screen above the deck. The count must equal the number of
        // vertices, so a point off the screen fails just like one behind the deck.
        EXPECT_EQ(pointsIn({{0, kDeckTop}, {kScreenWidth, kScreenHeight - kDeckTop}}), Count(car)) << second;
        for (const char* name : {"MainRaceButton", "GarageButton", "Speedometer"}) {
            EXPECT_EQ(pointsIn(PlaceOf(name)), 0) << name << " after " << second << " s";
        }
    }
}

TEST_F(Road, EachOvertakeChangesLaneAndGainsAPlaceUpToTheFirst) {
    Start({.prefs = R"({"velloc.player.rank": 3})"});
    const auto rival = EnemyEventManagerB::Instance()._enemyCarRank;
    Wait(kOvertakeEvery / 2);

    const struct {
        float lane;
        int rank;
    } overtakes[] = {{-3, 2}, {0, 1}, {-3, 1}};
    // Starting from place 3, the first two overtakes reach 2 and 1. The third still changes lane
    // but has no place left to gain.
    for (const auto& after : overtakes) {
        const auto hitsRival = [&] {
            const Vec3 gap = glm::abs(EnemyEventManagerB::Instance().enemyCarTransform->Position() -
                                      Car().garageRotator->Position());
            // The two count as touching when they are close both across and along the road; being
            // level in separate lanes is allowed.
            return gap.x < 2.2f && gap.z < 4.6f;
        };
        // Besides looking for a collision, this wait takes the full interval and so carries the
        // test past one overtake.
        EXPECT_FALSE(RunUntil(hitsRival, kOvertakeEvery));
        EXPECT_NEAR(Car().garageRotator->Position().x, after.lane, 1e-3f);
        EXPECT_EQ(SavedRank(), after.rank);
        EXPECT_EQ(CarRank::Instance().rankTxt->Text(), std::to_string(after.rank));
        EXPECT_EQ(rival->rankTxt->Text(), std::to_string(after.rank));
    }

    Kill();
    // Starts again without a new save, so the rank can only come from what was stored before the
    // kill.
    Start();
    EXPECT_EQ(SavedRank(), 1);
}

TEST_F(Road, ARemoteIntervalShorterThanAnOvertakeLetsEachOneEndBeforeTheNext) {
    // The file has to be there before Start, which takes in the remote values.
    data.Write("remote/remote.json", R"({"overtakeFrequency": 1})");
    options.publisher.remoteDir = data.Path() / "remote";
    Start({.prefs = R"({"velloc.player.rank": 100})"});
    EXPECT_THAT(heard.TakeWarnings(), Contains(HasSubstr("overtakeFrequency")));

    const EnemyEventManagerB& overtakes = EnemyEventManagerB::Instance();
    struct Overtake {
        double start;
        int rank;
    };
    std::vector<Overtake> seen;
    int lane = overtakes.spawnLane;
    RunUntil(
        [&] {
            if (std::exchange(lane, overtakes.spawnLane) != lane) seen.push_back({Time::Now(), SavedRank()});
            // Returning false throughout makes RunUntil a recorder that looks at every frame for
            // the whole 10 seconds.
            return false;
        },
        10);

    ASSERT_GE(seen.size(), 3u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // The starts lie one animation apart, not the one second asked for, and each overtake
        // still gains exactly one place.
        EXPECT_NEAR(seen[i].start - seen[i - 1].start, overtakes._animDuration, 0.02) << "overtake " << i;
        EXPECT_EQ(seen[i].rank, seen[i - 1].rank - 1) << "overtake " << i;
    }
}

TEST_F(Road, EveryRivalsSignCanBeReadFromAnywhereInTheCamerasDrift) {
    Start({});
    Wait(kOvertakeEvery / 2);
    const Rect screen{{0, 0}, {kScreenWidth, kScreenHeight}};
    // Nine overtakes take about 63 seconds, so the sign is seen from many points of the drift.
    for (int overtake = 0; overtake < 9; ++overtake) {
        int readableFrames = 0;
        for (int frame = 0; frame < kOvertakeEvery * framesPerSecond; ++frame) {
            Step();
            const Rect sign = PlaceOf("RivalSign");
            for (const char* name : {"GarageButton", "GarageLock", "MainRaceButton", "Speedometer"})
                ASSERT_TRUE(sign.Intersection(PlaceOf(name)).IsEmpty()) << name << " in overtake " << overtake;
            // A frame counts when more than 215 of the sign's width is on screen and the player's
            // own sign doesn't cover any of it. While there is no rival sign its rectangle is
            // empty, and the frame doesn't count.
            readableFrames +=
                sign.Intersection(screen).size.x > 215 && sign.Intersection(PlaceOf("PlayerSign")).IsEmpty();
        }
        // The frames need not follow one another; together they must come to more than 1.2 seconds
        // for each rival.
        EXPECT_GT(readableFrames, 1.2 * framesPerSecond) << overtake;
        EXPECT_FALSE(PlaceOf("PlayerSign").IsEmpty()) << overtake;
    }
}

TEST_F(Road, TheEngineIsHeardOnlyWithSoundOn) {
    for (const bool isOn : {true, false}) {
        // The doubled braces are literal ones for fmt; the single pair takes the flag.
        Start({.patch = fmt::format(R"({{"Settings": {{"isSoundActive": {}}}}})", isOn)});
        const auto emitter = EngineControl::Instance().engines[0];
        EXPECT_EQ(emitter->IsEnabled(), isOn);
        // The engine speed is the same with sound off, so the setting silences the emitter without
        // stopping its values.
        EXPECT_EQ(emitter->rpm, 2500);
    }
}

}  // namespace
}  // namespace merge
