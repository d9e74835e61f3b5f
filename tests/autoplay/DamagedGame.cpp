/*
 * Tests the game against one damaged file. The constructor first writes a complete set of sound
 * files, then harms one of them, either in its raw bytes or in a few JSON values, and notes in
 * `_damage` what it did. Play starts the game on the result, plays it sensibly and at random,
 * checks the numbers and restarts. The choices come from one seeded stream, so their order is part
 * of what a seed means.
 */
#include "autoplay/DamagedGame.h"

#include <nlohmann/json.hpp>

#include "autoplay/Invariants.h"
#include "engine/config/Configs.h"
#include "engine/platform/Parse.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/Json.h"
#include "services/remote/RemoteAssetOverridesConfig.h"

namespace autoplay {
namespace {

namespace fs = std::filesystem;

/// Every preference that the game reads, each with a sound value.
constexpr const char* kPrefs = R"({
    "HasFirstRacePlayed": 3, "Analytics_LastRaceId": 2, "RaceStartLocation": "main", "DebugEnvironment": "",
    "BinSizeKeyDefault": 5, "BinCount": 2, "LastSaveTime": "2030-01-01T11:59:50Z", "RemainingTime": 20.5,
    "MoreRVWatched": 0, "SkipIts_Amount": 1, "SkipIts_UseLocked": 0, "velloc.player.rank": 5000})";

// Includes the limits of 32-bit and 64-bit integers, a step past some of them, fractions, and a
// number too large for a float.
const Json& OddNumbers() {
    static const Json numbers = Json::parse(R"([
        0, -1, 1, 2, 5, 7, 24, 25, 26, 99, 100000, -100000, 2147483647, -2147483648, 2147483648,
        9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, -0.5, 1e-30, 3e38, -3e38, 1e300])");
    return numbers;
}

const Json& OddValues() {
    static const Json values = Json::parse(R"([
        null, true, false, [], {}, [null], [[]], [1, -1, 999], {"a": {}}, "", " ", "x", "None", "nan", "inf", "-inf",
        ";", ";;1", "1;x;3", "0", "-1", "{}", "{0} %s <color=", "../../remote.json", "\u0000", "\ud83d\ude97",
        "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"])");
    return values;
}

// Lists containers as well as what they hold, so a whole object can be hit: {"a": [1]} gives /a
// and /a/0. The root is left out.
void CollectPlaces(const Json& value, const Json::json_pointer& place, std::vector<Json::json_pointer>& places) {
    if (!place.empty()) places.push_back(place);
    if (!value.is_structured()) return;
    for (const auto& [key, member] : value.items()) CollectPlaces(member, place / key, places);
}

/// "1;2;3", with one entry changed and perhaps cut short after it.
std::string DamagedList(const std::string& text, RandomStream& random) {
    const std::vector<std::string> entries = Split(text, ';');
    const std::string odd = random.Pick(OddNumbers()).dump();
    const int changed = random.Range(0, Count(entries));
    const bool changesAll = random.Value() < 0.5f;
    // With 99 as the odd number and entry 1 changed, "1;2;3" becomes "1;99;3", or "1;99" if cut,
    // or "99;99;99" if all change.
    const int length = random.Value() < 0.3f ? changed + 1 : Count(entries);

    std::string list;
    for (int i = 0; i < length; ++i) list += (i > 0 ? ";" : "") + (changesAll || i == changed ? odd : At(entries, i));
    return list;
}

// Three times in four a value keeps its kind, so that it can get past a check of types. A number
// thus becomes another number in 0.75 + 0.25 × 0.25, or about 81%, of cases. A string without a
// semicolon goes straight to the last line.
Json OddValueFor(const Json& value, RandomStream& random) {
    const bool staysAlike = random.Value() < 0.75f;
    if (staysAlike && value.is_number()) return random.Pick(OddNumbers());
    if (staysAlike && value.is_boolean()) return !value.get<bool>();
    if (staysAlike && value.is_string() && value.get<std::string>().find(';') != std::string::npos)
        return DamagedList(value, random);
    return random.Pick(random.Value() < 0.25f ? OddNumbers() : OddValues());
}

/// The remote values that would override fields of assets, each with the value that its field has.
Json AssetOverrides() {
    // Writing the present values changes nothing by itself, but gives the damage real fields to
    // hit.
    Json values = Json::object();
    for (const auto& asset :
         Configs::Load<services::RemoteAssetOverridesConfig>("RemoteAssetOverridesConfig")->remotelyControlledAssets)
        for (const Field& field : asset->Fields())
            if (const Json value = ToJson(field.value); value.is_primitive())
                values[asset->Name() + "_" + field.name] = value;
    return values;
}

}  // namespace

DamagedGame::DamagedGame(Session& session, std::int64_t seed) : _session(session), _random(seed) {
    WriteSoundFiles();
    DamageOneFile();
}

void DamagedGame::WriteSoundFiles() {
    RandomProgress(_random).WriteTo(_session.data.Path());
    _session.Start();
    fs::copy(Paths::Assets() / "remote", _remote.Path(), fs::copy_options::recursive);
    Json remote = Json::parse(_remote.Read("remote.json"));
    remote.update(AssetOverrides());
    _session.Quit();

    _remote.Write("remote.json", remote.dump());
    // Written after Quit, so that nothing the session stores can replace it.
    _session.data.Write("prefs.json", kPrefs);
    // Half of the runs have no second copy of the save to fall back on.
    if (_random.Value() < 0.5f) fs::remove(_session.data.Path() / "save.json.bak");
    _session.options.publisher.remoteDir = _remote.Path();
}

void DamagedGame::DamageOneFile() {
    // Repeats act as weights: 4 in 11 for the save and for remote.json, 2 for the preferences and
    // 1 for the last.
    static const std::vector<std::string> files = {
        "save.json",
        "save.json",
        "save.json",
        "save.json",
        "prefs.json",
        "prefs.json",
        "remote.json",
        "remote.json",
        "remote.json",
        "remote.json",
        "clok/idle_income.json",
    };
    const std::string& file = _random.Pick(files);
    const TempDir& folder = _remote.Has(file) ? _remote : _session.data;
    std::string text = folder.Read(file);
    _damage = file + ":";
    if (_random.Value() < 0.15f) {
        // Raw damage is never mixed with changed values, since DamageValue has to parse the text.
        DamageBytes(text);
    } else {
        for (int changes = _random.Range(1, 5); changes > 0; --changes) DamageValue(text);
    }
    folder.Write(file, text);
    _session.hasDamagedFiles = true;
}

void DamagedGame::DamageBytes(std::string& text) {
    constexpr int kDeepNesting = 200'000;
    const int at = _random.Range(0, Count(text));
    const int kind = _random.Range(0, 5);
    if (kind == 0) {
        text.resize(at);
        _damage += fmt::format(" cut at byte {}", at);
    } else if (kind == 1) {
        text.erase(at, _random.Range(1, 200));
        _damage += fmt::format(" bytes lost from {}", at);
    } else if (kind == 2) {
        // Goes in right behind the opening brace, and its comma needs a member after it.
        text.insert(1, "\"deep\": " + std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']') + ",");
        _damage += " a deeply nested member";
    } else {
        // Flips a single bit: bit 0 turns '1' into '0'.
        text[at] = static_cast<char>(text[at] ^ (1 << _random.Range(0, 8)));
        _damage += fmt::format(" a bit flipped in byte {}", at);
    }
}

void DamagedGame::DamageValue(std::string& text) {
    Json json = Json::parse(text);
    std::vector<Json::json_pointer> places;
    // Collected afresh for each change, as the one before may have removed a place.
    CollectPlaces(json, Json::json_pointer(), places);
    if (places.empty()) return;

    const Json::json_pointer& place = _random.Pick(places);
    if (_random.Value() < 0.1f) {
        json = json.patch(Json::array({{{"op", "remove"}, {"path", place.to_string()}}}));
        _damage += fmt::format(" {} removed", place.to_string());
    } else {
        json[place] = OddValueFor(json[place], _random);
        _damage += fmt::format(" {} = {:.60}", place.to_string(), json[place].dump());
    }
    text = json.dump();
}

void DamagedGame::Play() {
    // An item with no tile, a gap in a feature file and a remote number too big for its value are reported at every
    // start, and the rest only at the first.
    std::vector<std::string>& expected = _session.expectedErrors;
    if (_damage.starts_with("save.json")) expected.emplace_back("Tile with index");
    if (!_damage.starts_with("save.json") && !_damage.starts_with("prefs.json"))
        expected.insert(expected.end(), {"The remote file", "The remote feature", "Remote value"});
    const std::vector<std::string> lastingErrors = expected;
    expected.insert(expected.end(), {"save.json", "prefs.json"});
    _session.framesPerSecond = 30;
    _session.options.engine.debugKeys = true;
    _session.Start();

    SensiblePlayer player(_session);
    player.pause = 0.1;
    player.ReturnToBoard();
    // `expected` refers to the session's own list, so this narrows it for the rest of the run.
    expected = lastingErrors;
    RandomPlayer(_session, _random.Range(0, 1'000'000)).Play(10);
    // The button may be out of reach on a damaged game, so the race is optional.
    if (app::Driver::CanTap("MainRaceButton")) {
        _session.Tap("MainRaceButton");
        _session.Wait(1);
        player.ReturnToBoard();
    }
    CheckNumbers();

    // The second start reads whatever the first run left on disk.
    _session.Restart(std::chrono::seconds(60));
    player.ReturnToBoard();
}

}  // namespace autoplay
