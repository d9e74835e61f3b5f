/*
 * Tests how described C++ types are read from and written to JSON, and how configuration assets
 * are loaded from a folder, refer to each other and report their errors. Plan gathers the plain
 * kinds of field, while Landmark, Tower and Town are assets with a base class, nested assets and
 * references by name. The JSON tests work on values in memory; the ConfigFiles tests write files
 * first, and Write points Configs at the folder again after each one. Field names in messages and
 * in the JSON come from the BOOST_DESCRIBE lists, so these must match the structs.
 */
#include "engine/config/Configs.h"

#include <bit>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/reflect/Json.h"
#include "engine/render/Sprite.h"
#include "support/Ends.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// The gap before 5 makes a value differ from its position, so mixing up the two would be noticed.
enum class Weather { Sun, Snow = 5 };
BOOST_DESCRIBE_ENUM(Weather, Sun, Snow)

struct Street {
    int lanes = 2;
    float bend = 0;
};
BOOST_DESCRIBE_STRUCT(Street, (), (lanes, bend))

struct Plan {
    bool isOpen = false;
    std::int64_t people = 0;
    std::string motto;
    Weather weather = Weather::Sun;
    Vec3 centre;
    Color sky;
    Curve hills;
    // A std::vector<bool> packs its elements and cannot hand out a bool&, which a deque can.
    std::deque<bool> gates;
    std::vector<Street> streets;
};
BOOST_DESCRIBE_STRUCT(Plan, (), (isOpen, people, motto, weather, centre, sky, hills, gates, streets))

struct Landmark : ConfigAsset {
    int height = 0;
};
BOOST_DESCRIBE_STRUCT(Landmark, (), (height))

struct Tower : Landmark {
    Weather weather = Weather::Sun;
    std::vector<float> floors;
    std::vector<std::string> names;
};
// Naming Landmark as a base brings in its height, which comes before Tower's own fields.
BOOST_DESCRIBE_STRUCT(Tower, (Landmark), (weather, floors, names))

struct Town : ConfigAsset {
    Plan plan;
    std::vector<std::shared_ptr<Landmark>> landmarks;
    // Typed as the base class, so it accepts any asset, but one written in place must state its
    // $type.
    ConfigAssetPtr twin;
    SpritePtr flag;
    Template<> house;
};
BOOST_DESCRIBE_STRUCT(Town, (), (plan, landmarks, twin, flag, house))

class ConfigFiles : public EngineTest {
protected:
    void Write(const std::string& name, const std::string& text) {
        // A name may contain a subfolder, which has to exist before the file is written.
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        dir.Write(name, text);
        // Also the point at which two files of the same name are refused, so Write itself can
        // throw.
        Configs::UseFolder(dir.Path());
    }

    TempDir dir;
};

TEST(DescribedJson, EveryPlainKindComesBackAsItWasWritten) {
    // The number of people is 2^53 + 1, which a double cannot hold, so a detour through double
    // would change it.
    const Json json = Json::parse(R"({
        "isOpen": true, "people": 9007199254740993, "motto": "Go", "weather": "Snow", "centre": [1, 0.4, -3],
        "sky": "#2f9bff80", "hills": [[0, 1], [2, 3]], "gates": [false, true], "streets": [{"lanes": 4, "bend": 0.1}]
    })");
    Plan plan;
    EXPECT_THAT(ReadJson(json, ValueOf(plan)), IsEmpty());
    EXPECT_EQ(plan.people, 9007199254740993);
    EXPECT_EQ(plan.sky, Color::Hex(0x2f9bff, 128 / 255.0f));
    EXPECT_EQ(plan.hills.Evaluate(1), 2);
    // Holds only if floats are written in short form: 0.4f widened to a double is
    // 0.4000000059604645, which is not the 0.4 of the input.
    EXPECT_EQ(ToJson(ValueOf(plan)), json);
}

/// Each as "field: message".
std::vector<std::string> Spelled(const std::vector<JsonProblem>& problems) {
    std::vector<std::string> spelled;
    for (const JsonProblem& problem : problems) spelled.push_back(problem.field + ": " + problem.message);
    return spelled;
}

/// `value` as the game writes it into a file and reads it back.
template <class T>
T WrittenAndRead(T value) {
    // Goes through text and back, because a Json value kept in memory would not show digits lost
    // in writing.
    const Json written = Json::parse(ToJson(ValueOf(value)).dump());
    T read{};
    EXPECT_THAT(Spelled(ReadJson(written, ValueOf(read))), IsEmpty()) << written.dump();
    return read;
}

// Compares more strictly than ==, which takes 0 and -0 for equal.
std::uint32_t Bits(float number) {
    return std::bit_cast<std::uint32_t>(number);
}

TEST(DescribedJson, EveryNumberAtTheEndsOfItsTypeReadsBackAsTheSameNumber) {
    for (const Ends& ends : NumbersAtTheEnds()) {
        EXPECT_EQ(Exactly(WrittenAndRead(ends)), Exactly(ends));
        const float real = ends.real;
        // The negated partner covers the other sign of each end, and a swap of the two components
        // would show as well.
        const Vec2 point = WrittenAndRead(Vec2(real, -real));
        EXPECT_THAT((std::vector{Bits(point.x), Bits(point.y)}), ElementsAre(Bits(real), Bits(-real))) << real;
        const Curve curve = WrittenAndRead(Curve{{real, -real}});
        std::vector<std::uint32_t> keys;
        for (const Curve::Key& key : curve.Keys())
            for (const float number : {key.time, key.value}) keys.push_back(Bits(number));
        EXPECT_THAT(keys, ElementsAre(Bits(real), Bits(-real))) << real;
    }
}

TEST(DescribedJson, ANumberIsReadAsTheNearestOfItsTypeUnlessThatIsPastItsEnd) {
    using Int = std::numeric_limits<int>;
    using Count = std::numeric_limits<std::int64_t>;
    using Float = std::numeric_limits<float>;
    // Whole numbers may be written with a fraction of zero or an exponent, so -2147483648.0 is
    // accepted. A float is rounded first and then judged: 3.40282356e38 is above the largest float
    // but rounds down to it, and 1e-46 rounds to 0.
    const struct {
        std::string json;
        Ends read;
        // Empty if the number is accepted. A refused one leaves its field as it was.
        std::string problem;
    } cases[] = {
        {R"({"whole": -2147483648.0, "count": -9223372036854775808})",
         {.whole = Int::lowest(), .count = Count::lowest()},
         ""},
        {R"({"count": 9.2e18})", {.count = 9'200'000'000'000'000'000}, ""},
        {R"({"whole": 2147483648})", {}, "whole: 2147483648 is out of range"},
        {R"({"whole": -2147483649.0})", {}, "whole: -2147483649.0 is out of range"},
        {R"({"count": 9223372036854775808})", {}, "count: 9223372036854775808 is out of range"},
        {R"({"count": 9.3e18})", {}, "count: 9.3e+18 is out of range"},
        // The largest float is 3.4028234664e38, and half its step above it is where infinity begins.
        {R"({"real": 3.40282356e38})", {.real = Float::max()}, ""},
        {R"({"real": -3.4028235e38})", {.real = Float::lowest()}, ""},
        {R"({"real": 3.4028235677973366e38})", {}, "real: 3.4028235677973366e+38 is out of range"},
        {R"({"real": -1e39})", {}, "real: -1e+39 is out of range"},
        {R"({"real": 1e-46})", {.real = 0}, ""},
    };
    for (const auto& c : cases) {
        Ends ends;
        const std::vector<std::string> problems = Spelled(ReadJson(Json::parse(c.json), ValueOf(ends)));
        EXPECT_EQ(Exactly(ends), Exactly(c.read)) << c.json;
        EXPECT_EQ(problems, c.problem.empty() ? std::vector<std::string>{} : std::vector{c.problem}) << c.json;
    }
}

TEST_F(ConfigFiles, AssetsAreSharedAndReferToEachOtherAndToResources) {
    // Defined before loading, since an unknown template name is an error.
    Resources<Template<>>::Define(Template<>("Cottage", [](SceneObject& root) { return Ref(&root); }));
    // The subfolder is not part of the name: the asset is found as "Arch".
    Write("sights/Arch.json", R"({"$type": "Landmark", "height": 9})");
    Write("Harbour.json", R"({
        "$type": "Town", "$comment": "By the sea", "plan": {"streets": [{"bend": 1}]}, "twin": "Arch",
        "landmarks": ["Arch", {"height": 3}, {"$type": "Tower", "$name": "Light", "height": 40, "floors": [1.5]}, null],
        "flag": "icons/coin", "house": "Cottage"
    })");

    const auto town = Configs::Load<Town>("Harbour");
    // A field that the JSON leaves out keeps the default of its struct.
    EXPECT_EQ(town->plan.streets.at(0).lanes, 2);
    // Compares pointers: the reference and the direct load must give the same object, not two
    // equal ones.
    EXPECT_EQ(town->landmarks.at(0), Configs::Load<Landmark>("Arch"));
    // Without a $type, an asset written in place gets the type its list declares, here Landmark.
    EXPECT_EQ(town->landmarks.at(1)->height, 3);
    EXPECT_EQ(town->landmarks.at(2)->Name(), "Light");
    EXPECT_THAT(dynamic_cast<Tower&>(*town->landmarks.at(2)).floors, ElementsAre(1.5f));
    EXPECT_EQ(town->landmarks.at(3), nullptr);
    EXPECT_EQ(town->flag, Sprite::Load("icons/coin"));
    EXPECT_EQ(town->house.Name(), "Cottage");
    // Lists the assets that have a file of their own. The two landmarks written inside Harbour are
    // not among them.
    EXPECT_THAT(Configs::LoadAll(), ElementsAre(town->twin, town));
    EXPECT_THROW(Configs::Load<Town>("Arch"), Error);
}

TEST_F(ConfigFiles, ABrokenAssetNamesItsFileAndField) {
    // The message leads to the exact spot, with a dot before a field and an index for a list
    // element, as in plan.streets[1].lanes.
    const struct {
        std::string member, message;
    } cases[] = {
        {R"("plan": {"streets": [{}, {"lanes": 1.5}]})", "plan.streets[1].lanes: expected a whole number"},
        {R"("plan": {"streets": [{"lanes": 3000000000}]})", "plan.streets[0].lanes: 3000000000 is out of range"},
        {R"("plan": {"gates": [true, 0]})", "plan.gates[1]: expected true or false"},
        {R"("plan": {"weather": "Hail"})", "plan.weather: Weather has no \"Hail\""},
        {R"("plan": {"sky": "#12345g"})", "plan.sky: expected"},
        {R"("paln": {})", "paln: Town has no such field"},
        {R"("house": "Castle")", "house: nothing of this kind is named \"Castle\""},
        {R"("twin": "Nowhere")", "twin: There is no configuration asset"},
        {R"("twin": {"height": 1})", "twin: $type: expected"},
        {R"("landmarks": [{"$type": "Town"}])", "landmarks[0]: expected an asset of type Landmark"},
        {R"("plan": )", "[json.exception.parse_error"},
    };
    for (const auto& c : cases) {
        Write("Harbour.json", R"({"$type": "Town", )" + c.member + "}");
        // A second attempt must fail in the same way. A half-read asset left over from the first
        // would let it pass.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(Configs::LoadAll, ThrowsMessage<Error>(HasSubstr("Harbour.json: " + c.message)));
    }
    Write("Harbour.json", R"({"$type": "Twon"})");
    EXPECT_THAT(Configs::LoadAll, ThrowsMessage<Error>(HasSubstr("Harbour.json: $type: no asset class named Twon")));
    // The folder is part of neither name, so this clashes with the Harbour.json that is already
    // there.
    EXPECT_THAT([&] { Write("more/Harbour.json", "{}"); }, ThrowsMessage<Error>(HasSubstr("same name")));
}

TEST_F(ConfigFiles, FieldsAreSetFromTextWholeOrNotAtAll) {
    const ConfigAssetPtr tower = Configs::Create<Tower>("Light");
    // The base class comes first, so height has index 0 and Tower's own fields follow.
    const std::vector<Field> fields = tower->Fields();
    // The rows build on each other: a refused text must leave the value set by the row before. In
    // a list of numbers an empty item is an error, so "3;4;" is refused, while in a list of
    // strings "a;; b" keeps its empty item and its space.
    const struct {
        int field;
        std::string name, text;
        bool isAccepted;
        std::string after;
    } cases[] = {
        {0, "height", " +12 ", true, "12"},     {0, "height", "1.5", false, "12"},
        {1, "weather", "5", true, "Snow"},      {1, "weather", "Hail", false, "Snow"},
        {2, "floors", "1;2.5e1", true, "1;25"}, {2, "floors", "3;4;", false, "1;25"},
        {2, "floors", "3;inf", false, "1;25"},  {3, "names", "a;; b", true, "a;; b"},
    };
    for (const auto& c : cases) {
        const Field& field = At(fields, c.field);
        EXPECT_EQ(field.name, c.name);
        EXPECT_EQ(field.value.SetFromText(c.text), c.isAccepted) << c.text;
        EXPECT_EQ(field.value.ToText(), c.after);
    }
    // The fields write into the asset itself, so a later load by name sees the new height.
    EXPECT_EQ(Configs::Load<Tower>("Light")->height, 12);
}

}  // namespace
