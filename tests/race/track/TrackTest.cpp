/*
 * Builds tracks out of a tiny kit of segments, elements and themes, and checks the joined spline,
 * the choice of track and theme, the scenery, the blur of passing props and the parser of layout
 * lines. A test changes the configurations held by the fixture and then calls Load, which runs a
 * scene with the track and scenery controllers on those same objects. Results are read from the
 * returned track, from the static values of the controllers and from the objects found in the
 * scene. Most tests use round sizes, so that expected places can be worked out by hand.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/scenery/EnvironmentController.h"
#include "race/track/TrackController.h"
#include "race/track/TrackLayout.h"
#include "support/EngineTest.h"

namespace race {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Makes a segment whose template builds its view on demand. The lambda holds its own copy of the
// points, because it runs long after this function has returned.
std::shared_ptr<TrackSegmentConfig> SegmentKind(const std::string& id, float angle,
                                                const std::vector<Vec3>& positions) {
    std::vector<SplinePoint> points;
    for (const Vec3& position : positions) points.push_back({position});

    const auto config = std::make_shared<TrackSegmentConfig>();
    config->id = id;
    config->angle = angle;
    config->segmentTemplate = {id, [points](SceneObject& root) {
                                   const Ref<TrackSegmentView> view = root.Add<TrackSegmentView>();
                                   view->rootTransformCached = view->startPoint = root;
                                   view->spline = root.Add<Spline>(points);
                                   view->endPoint = root.AddChild("End", points.back().position);
                                   // The end takes the direction that the spline has there, not
                                   // just its place. The next segment is joined to it, so this is
                                   // what lets a curve or a slope carry on.
                                   view->endPoint->SetLocalRotation(view->spline->Evaluate(1).Rotation());
                                   // Stands for the road surface, which later shows the material
                                   // of the chosen theme.
                                   root.Add<MeshRenderer>();
                                   return view;
                               }};
    return config;
}

// The name tells pieces apart in the results, while the id says which kind of element a piece can
// fill. The colour is looked for again on the blurred doubles.
Template<EnvironmentPieceView> Piece(const std::string& name, const std::string& id) {
    return {name, [id](SceneObject& root) {
                root.Add<MeshRenderer>(nullptr, Material::Create({.color = Color::Hex(0x123456)}));
                const Ref<EnvironmentPieceView> piece = root.Add<EnvironmentPieceView>();
                piece->id = id;
                return piece;
            }};
}

// The view and the block-out are separate children, so Shown can tell which of the two is in use.
std::shared_ptr<EnvironmentElementConfig> ElementKind(const std::string& id) {
    const auto config = std::make_shared<EnvironmentElementConfig>();
    config->id = id;
    config->elementTemplate = {id, [id](SceneObject& root) {
                                   const Ref<EnvironmentElementView> view = root.Add<EnvironmentElementView>();
                                   view->id = id;
                                   view->_viewObject = root.AddChild("View");
                                   view->_blockOutObject = root.AddChild("BlockOut");
                                   return view;
                               }};
    return config;
}

std::shared_ptr<EnvironmentConfig> Theme(const std::string& id) {
    const auto theme = std::make_shared<EnvironmentConfig>();
    const auto empty = [](SceneObject& root) { return Ref(&root); };
    theme->id = id;
    theme->startArea = {"StartArea", empty};
    theme->startAreaOnLoop = {"LoopArea", empty};
    theme->finishArea = {"FinishArea", empty};
    // The material carries the theme's id as its name, so a test can tell from the road which
    // theme was applied.
    theme->roadMaterial = Material::Create({.name = id});
    theme->skyboxMaterial = Material::Create();
    // Four pieces share the id House, which gives the draw a real choice. No piece has the id
    // Tower, so a tower stays empty.
    for (const char* name : {"Red", "Green", "Blue", "Grey"}) theme->pieces.push_back(Piece(name, "House"));
    return theme;
}

/// A small kit of its own: pieces 100 long, and two themes.
class TrackTest : public EngineTest {
protected:
    TrackTest() {
        tracks->trackRadius = 7;
        tracks->tiltingAmount = 0.25f;
        tracks->trackTemplate = {"Track", [](SceneObject& root) {
                                     const Ref<TrackView> view = root.Add<TrackView>();
                                     view->spline = root.Add<Spline>();
                                     return view;
                                 }};
        tracks->segmentConfigs = {
            SegmentKind("Straight", 0, {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}),
            SegmentKind("Corner", 90, {{0, 0, 0}, {0, 0, 50}, {50, 0, 100}, {100, 0, 100}}),
            SegmentKind("Ramp", 0, {{0, 0, 0}, {0, 0, 50}, {0, 5, 100}}),
        };
        tracks->tracks = {track};
        tracks->levelsIds = {0};
        track->raceNormalizedDistance = 0.9f;

        scenery->environments = {Theme("Day"), Theme("Night")};
        scenery->environmentsOrder = {"Day", "Night", "Day"};
        scenery->elements = {ElementKind("House"), ElementKind("Tower")};
        scenery->elementsMaxSideOffset = 100;
        scenery->blurMaterial = Material::Create({.shading = Shading::Blur});
    }

    // Can be called again within a test: each call defines and loads the scene anew from the
    // configurations as they are at that moment. The race level is set first, because the choice
    // of track and theme depends on it. The wait leaves the controllers time to finish building
    // before the track is read.
    SpawnedTrack Load(int race = 0) {
        RaceInitializerNorvale::RaceLevel = race;
        Scenes::Define("Race", [this] {
            _controller = SceneObject::Create("TrackController").Add<TrackController>();
            _controller->_tracksConfig = tracks;
            const auto dresser = SceneObject::Create("Scenery").Add<EnvironmentController>();
            dresser->_config = scenery;
            if (sceneProp) dresser->_environmentProps = {sceneProp.Instantiate(SceneObject::Create("Own"))->Object()};
        });
        Scenes::Load("Race");
        Wait(0.3);
        return _controller->Track();
    }

    /// A prop that the scene brings itself.
    Template<EnvironmentPieceView> sceneProp;

    /// What each scenery element shows.
    static std::vector<std::string> Shown() {
        // An element gives the name of the piece it shows, "block" if only its block-out is
        // visible, or an empty string if there is nothing to see.
        std::vector<std::string> shown;
        for (const auto& element : Scenes::FindAll<EnvironmentElementView>()) {
            const auto renderer = element->Object().GetInChildren<MeshRenderer>();
            shown.push_back(renderer                                   ? renderer->Object().Name()
                            : element->_blockOutObject->IsActiveSelf() ? "block"
                                                                       : "");
        }
        return shown;
    }

    std::shared_ptr<TracksConfig> tracks = std::make_shared<TracksConfig>();
    std::shared_ptr<TrackConfig> track = std::make_shared<TrackConfig>();
    std::shared_ptr<EnvironmentsConfig> scenery = std::make_shared<EnvironmentsConfig>();

private:
    Ref<TrackController> _controller;
};

TEST_F(TrackTest, SegmentsJoinEndToEndAndAFlippedOneTurnsTheOtherWay) {
    track->trackSegmentData = {{"Straight"}, {"Corner"}, {"Corner", true}, {"Corner", true}, {"Straight"}};
    const Spline& spline = *Load().spline;

    // The segments have 3 + 4 + 4 + 4 + 3 = 18 points, and each of the 4 joins shares one, which
    // leaves 14. The joins are therefore points 2, 5, 8 and 11.
    ASSERT_EQ(spline.PointCount(), 14);
    // The corner turns right to head along x; the first flipped one turns back to z, ending at
    // (200, 300), and the second goes on left to (100, 400), heading along -x. The whole track
    // stands 0.5 above the ground.
    const Vec3 joins[] = {{0, 0.5f, 100}, {100, 0.5f, 200}, {200, 0.5f, 300}, {100, 0.5f, 400}};
    for (int i = 0; i < Count(joins); ++i) EXPECT_THAT(spline.Point(2 + 3 * i).position, IsNear(joins[i])) << i;
    EXPECT_THAT(spline.Evaluate(1).position, IsNear({0, 0.5f, 400}));
    EXPECT_THAT(spline.Evaluate(1).up, IsNear(kUp));
    EXPECT_EQ(*TrackController::TrackLength, spline.Length());
}

TEST_F(TrackTest, ASlopeCarriesOnAndABankLastsFromOneTiltToTheNext) {
    track->trackSegmentData = {{"Ramp"}, {"Straight"}};
    // The ramp ends 5 up with a slope of 5 in 50. The straight after it keeps that slope and
    // climbs about 10 more: 0.5 + 5 + 10 = 15.5.
    EXPECT_NEAR(Load().spline->Evaluate(1).position.y, 15.5, 0.1);

    track->trackSegmentData = {
        {"Straight"}, {"Straight", true, true}, {"Straight"}, {"Straight", false, true}, {"Straight"}};
    std::vector<float> leans;
    for (const auto& segment : Load().segmentViews) leans.push_back(segment->spline->Evaluate(1).up.x);
    // A tilt of 0.25 makes the up vector (0.25, 1) before normalising, so x is 0.25 / sqrt(1.0625)
    // = 0.2425. The third segment has no tilt of its own and keeps the bank, until the fourth
    // tilts the other way and levels the road.
    EXPECT_THAT(leans, testing::Pointwise(testing::FloatNear(1e-3f), {0.0f, 0.2425f, 0.2425f, 0.0f, 0.0f}));
}

TEST_F(TrackTest, RacesCycleThroughTheLevelsAndAMissingTrackFallsBackToTheFirst) {
    const auto map = std::make_shared<TrackConfig>();
    map->id = 5;
    map->isLegacy = true;
    map->levelId = "Oval";
    map->trackRotationAreaData = {{0.25f, 0.5f}};
    // The map has to be defined before Load, since a legacy track is fetched by its levelId under
    // Maps/ and not built from segments.
    Resources<Template<>>::Define(
        {"Maps/Oval", [](SceneObject& root) {
             root.AddChild("Line").Add<Spline>(std::vector<SplinePoint>{{{0, 0, 0}}, {{0, 0, 640}}});
             return Ref(&root);
         }});
    track->trackSegmentData = {{"Straight"}};
    tracks->tracks.push_back(map);
    tracks->levelsIds = {0, 5, 0, 8};

    // Race 3 picks id 8, which no track has, so the first track is used and an error is logged.
    EXPECT_EQ(Load(3).config, track);
    EXPECT_THAT(heard.TakeErrors(),
                ElementsAre(HasSubstr("Could not find level with id: 8, default level returned instead")));

    // Race 9 wraps round the four levels: 9 % 4 = 1, which is id 5, the map. TrackIndex keeps the
    // 9 and TrackIndexInCycle holds the 1.
    EXPECT_EQ(Load(9).config, map);
    EXPECT_EQ(*TrackController::TrackIndex, 9);
    EXPECT_EQ(*TrackController::TrackIndexInCycle, 1);
    EXPECT_FLOAT_EQ(*TrackController::TrackLength, 640);
    EXPECT_FALSE(Scenes::FindByName("StartArea")) << "a whole map brings its own scenery";
    // The start of an area is not part of it: 0.25 is outside and 0.26 inside.
    EXPECT_FALSE(TrackController::CheckCarIsInRotationArea(0.25));
    EXPECT_TRUE(TrackController::CheckCarIsInRotationArea(0.26));
}

TEST_F(TrackTest, AnUnknownSegmentStopsTheBuild) {
    track->trackSegmentData = {{"Straight"}, {"Loop"}};
    // Fails the test if the track is announced although one of its segments could not be found.
    TrackController::OnTrackSpawned.Add([](const SpawnedTrack&) { ADD_FAILURE(); });
    Load();
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("\"Loop\"")));
}

TEST_F(TrackTest, ElementsCountFromTheSecondSegmentUnlessTheTrackIsALoop) {
    track->trackSegmentData = {{"Straight"}, {"Straight"}};
    track->elementSpawnData = {{"House", 0, 0.5f, -0.2f, 90}};
    for (const bool isLoop : {false, true}) {
        track->isLoop = isLoop;
        Load();
        const SceneObject& house = *Scenes::FindByName("House");
        // The side is -0.2 of the largest offset, 100, so x = -20. Halfway along segment 0 means z
        // = 50 on a loop; on an open track counting starts one segment later, so z = 150.
        EXPECT_THAT(house.Position(), IsNear({-20, 0.6f, isLoop ? 50 : 150}));
        EXPECT_THAT(house.Forward(), IsNear(kRight));
        EXPECT_TRUE(Scenes::FindByName(isLoop ? "LoopArea" : "StartArea"));
        EXPECT_EQ(static_cast<bool>(Scenes::FindByName("FinishArea")), !isLoop);
    }
}

TEST_F(TrackTest, TheThemeFollowsTheRaceUnlessThePreferenceForcesOne) {
    track->trackSegmentData = {{"Straight"}};
    const struct {
        const char* preference;
        const char* id;
        const char* road;
    } cases[] = {{nullptr, "Night", "Night"}, {"Day", "Day", "Day"}, {"Moon", "Moon", "Day"}};
    for (const auto& c : cases) {
        if (c.preference) Prefs::SetString("DebugEnvironment", c.preference);
        EXPECT_EQ(Load(7).segmentViews[0]->GetRoadRenderer()->SharedMaterial()->Name(), c.road);
        EXPECT_EQ(*EnvironmentController::CurrentId, c.id);
    }
}

TEST_F(TrackTest, EachSegmentDrawsItsPiecesFromTheTracksSeed) {
    // Elements on an open track count from the second segment, so nine segments are needed for the
    // indices 0 to 7 used below.
    track->trackSegmentData.assign(9, {"Straight"});
    track->elementSpawnData = {{"Tower"}, {"House", 0, 0.9f}, {"Cone"}};
    for (int segment = 0; segment < 8; ++segment) track->elementSpawnData.push_back({"House", segment});

    Load();
    const std::vector<std::string> shown = Shown();
    // One tower, one extra house and eight houses make 10. The cone has no configuration and
    // yields no element.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], "") << "the theme has no tower";
    // Both houses stand on segment 0 and so show the same piece, while at least one other segment
    // has to draw a different one.
    EXPECT_EQ(shown[1], shown[2]);
    EXPECT_THAT(shown, testing::Contains(testing::Not(testing::AnyOf("", shown[1]))));

    // Seeding the global generator differently must not change the scenery, as the pieces depend
    // on the track's own seed.
    Random::Seed(99);
    Load();
    EXPECT_EQ(Shown(), shown);

    Prefs::SetString("DebugEnvironment", "BlockOut");
    Load();
    EXPECT_THAT(Shown(), testing::Each("block"));
}

// The gain rises with speed and falls with distance, so a car at rest and a prop far away both
// show just the prop itself. In between, two doubles join it.
TEST_F(TrackTest, BlurDoublesShowOnlyNearAFastCar) {
    scenery->blurGainForNormalizedVelocity = {{0, 0}, {1, 1}};
    scenery->blurGainForDistanceFromCamera = {{0, 1}, {1, 0}};
    SceneObject& holder = SceneObject::Create("Holder");
    PropBlur blur(scenery);
    blur.InitializeProps({Piece("Red", "House").Instantiate(holder)->Object()});
    const auto showing = [&](float speed, float distance) {
        blur.Update(speed, {0, 0, -distance});
        return holder.GetAllInChildren<MeshRenderer>();
    };

    EXPECT_EQ(showing(0, 10).size(), 1u);
    EXPECT_EQ(showing(1, 500).at(0)->SharedMaterial()->Settings().shading, Shading::Lit);
    const auto all = showing(0.5f, 350);
    ASSERT_EQ(all.size(), 3u);
    // The doubles come before the prop in the list. They differ only in direction, the first being
    // reversed, and keep the base colour of the piece they copy.
    for (const int i : {0, 1}) {
        const Material& material = *all[i]->SharedMaterial();
        EXPECT_FLOAT_EQ(material.GetFloat(shader::kDisplacementSize), 0.25f);
        EXPECT_EQ(material.GetVector(shader::kDisplacementDirection), Vec4(kForward, 0));
        EXPECT_EQ(material.GetFloat(shader::kIsReversed), 1 - i);
        EXPECT_EQ(material.GetColor(shader::kBaseColor), Color::Hex(0x123456));
    }
}

TEST_F(TrackTest, APropOfTheScenesOwnIsDoubledOnceWithTheConfiguredBlur) {
    track->trackSegmentData.assign(2, {"Straight"});
    track->elementSpawnData = {{"House", 0, 0.5f, 1}};
    scenery->blurSize = 3;
    sceneProp = Piece("Statue", "Statue");
    Load();

    const SceneObject& holder = *Scenes::Find<EnvironmentController>()->_environmentProps.at(0)->Parent();
    std::vector<float> blurSizes;
    // The doubles are inactive here, so the search has to include inactive objects, and being
    // inactive is what sets them apart from the prop.
    for (const auto& look : holder.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (!look->Object().IsActiveSelf()) blurSizes.push_back(look->SharedMaterial()->GetFloat(shader::kBlurSize));
    // The prop and its two doubles. Doubling it again along with the pieces of the track would
    // leave more children.
    EXPECT_EQ(holder.ChildCount(), 3);
    EXPECT_THAT(blurSizes, ElementsAre(3, 3));
}

TEST(TrackLayout, ReadsASegmentWithItsElementsAndGroups) {
    TrackElementGroups groups;
    groups.groups = {{"Wall", "Brick 0 1 -90"}, {"Yard", "Wall left"}, {"Knot", "Knot"}};

    const TrackLayoutLine line = ParseTrackLayoutLine("Curve flip: Cone 0.5 -1, Wall both,  Yard left", &groups);
    EXPECT_THAT(line.segment, FieldsAre("Curve", true, false));
    // Mirroring changes the sign of both side and angle, so "Wall both" gives the brick at 1, -90
    // and its mirror at -1, 90. "Yard left" mirrors a group that is itself "Wall left", and the
    // two mirrorings cancel out.
    EXPECT_THAT(line.elements, ElementsAre(FieldsAre("Cone", 0, 0.5f, -1, 0), FieldsAre("Brick", 0, 0, 1, -90),
                                           FieldsAre("Brick", 0, 0, -1, 90), FieldsAre("Brick", 0, 0, 1, -90)));

    // Refused in turn: no segment, an unknown flag, an unknown name, an unknown side, a number
    // that is none, and a group that contains itself and would otherwise expand without end.
    for (const char* bad : {"", "Curve flop", "Curve: Moat", "Curve: Wall up", "Curve: Cone 1 x", "Curve: Knot"})
        EXPECT_THROW(ParseTrackLayoutLine(bad, &groups), Error) << bad;
}

}  // namespace
}  // namespace race
