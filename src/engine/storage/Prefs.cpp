/*
 * Keeps the preferences in a typed map inside an engine system, which the static `Prefs` functions
 * look up on each call. The map is filled from `StoredFiles` when the system is made. Edits change
 * the map and mark it; `Save` only asks for a commit, and `StoredFiles` later calls back for the
 * contents, which clears the mark.
 */
#include "engine/storage/Prefs.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <variant>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredFiles.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr StoredFiles::File kFile = StoredFiles::File::Prefs;

using Preference = std::variant<int, float, std::string>;

/// Nothing for a number that doesn't fit the type, with the reader's words for that in `problem`.
template <class T>
std::optional<Preference> ReadAs(const Json& json, std::string& problem) {
    T value{};
    const std::vector<JsonProblem> problems = ReadJson(json, ValueOf(value));
    if (problems.empty()) return value;
    problem = problems.front().message;
    return std::nullopt;
}

/// Nothing for a value of no known type, and a number that its type can't hold is not one either; `problem` says which.
std::optional<Preference> AsPreference(const Json& value, std::string& problem) {
    // Integers are tested first because `is_number` holds for them too: 3 becomes an int and 2.5 a
    // float. A whole number too big for an int is refused, not tried as a float. Booleans, nulls,
    // arrays and objects are refused as well.
    if (value.is_number_integer()) return ReadAs<int>(value, problem);
    if (value.is_number()) return ReadAs<float>(value, problem);
    if (value.is_string()) return ReadAs<std::string>(value, problem);
    problem = "expected a number or a text";
    return std::nullopt;
}

class PreferenceStore : public System {
public:
    PreferenceStore() {
        const Json json = _files.Open(kFile).value_or(Json::object());
        for (const auto& [key, value] : json.items()) Adopt(key, value);
        // The mark is cleared when the contents are taken, not when `Save` asks, so a value set
        // between the two is written and needs no second save.
        _files.Own(kFile, [this] {
            _isChanged = false;
            return AsJson();
        });
        Scenes::OnLoaded.Add(this, [this](const std::string&) { Save(); });
        Application::OnQuitting.Add(this, [this] { _hasQuit = true; });
    }

    /// After a quit, what components set while they were destroyed counts too.
    ~PreferenceStore() override {
        // The commit must come before `Disown`, while the callback can still read the map.
        // `Disown` then takes the contents a last time and lets go of the callback, which holds
        // `this`.
        if (_hasQuit) {
            Save();
            _files.CommitAndWait();
        }
        _files.Disown(kFile);
    }

    const std::map<std::string, Preference>& Values() const { return _values; }

    // Marks the map as changed before the caller touches it, so setting an equal value or erasing
    // an absent key counts as a change. Readers use `Values` or `Find`.
    std::map<std::string, Preference>& Edit() {
        _isChanged = true;
        return _values;
    }

    // Null for an absent key and for one that holds another type. The pointer leads into the map,
    // so it must not be kept across an edit.
    template <class T>
    const T* Find(const std::string& key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    // The mark is already cleared when a write fails, so `HasFailed` is what gets the same values
    // written again.
    void Save() {
        if (_isChanged || _files.HasFailed()) _files.Ask();
    }

    // Starts from an object, so that an empty store gives `{}` and not null.
    Json AsJson() const {
        Json json = Json::object();
        for (const auto& [key, preference] : _values)
            json[key] = std::visit([](auto value) { return ToJson(ValueOf(value)); }, preference);
        return json;
    }

private:
    /// What the file holds that the game can't read is dropped, so that the reader's default applies.
    void Adopt(const std::string& key, const Json& value) {
        std::string problem;
        if (std::optional<Preference> adopted = AsPreference(value, problem)) {
            _values[key] = *std::move(adopted);
        } else {
            Drop(key, problem);
        }
    }

    // The file is copied before a commit can replace it without this entry. Further dropped keys
    // make no further copy, as the first call uses up the source. The mark makes the next `Save`
    // write the file without the entry.
    void Drop(const std::string& key, const std::string& problem) {
        _files.KeepCorruptCopy(kFile);
        _isChanged = true;
        Log::Error("{}: {}: {}", kFileName, key, problem);
    }

    /// Made first, so that it outlasts this.
    StoredFiles& _files = StoredFiles::Get();
    std::map<std::string, Preference> _values;
    bool _isChanged = false;
    // A store first made during a quit may have missed the event, so it asks at once.
    bool _hasQuit = Application::IsQuitting();
};

PreferenceStore& Store() {
    return Engine::Current().Get<PreferenceStore>();
}

}  // namespace

// Applies the same test as `Adopt`, so a file that passes here loses no entry when it is loaded.
std::string Prefs::FirstStrangeValue(const Json& file) {
    std::string problem;
    for (const auto& [key, value] : file.items())
        if (!AsPreference(value, problem)) return fmt::format("{}: {}", key, problem);
    return {};
}

int Prefs::GetInt(const std::string& key, int fallback) {
    const int* value = Store().Find<int>(key);
    return value ? *value : fallback;
}

// A stored int 3 reads as 3.0, but `GetInt` on a stored 2.5 gives its fallback. Ints beyond
// 16777216 may be rounded, as a float can't hold each of them.
float Prefs::GetFloat(const std::string& key, float fallback) {
    if (const int* whole = Store().Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Store().Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    const std::string* value = Store().Find<std::string>(key);
    return value ? *value : fallback;
}

// Replaces whatever the key held, its type included: after `SetFloat` on the same key, `GetInt`
// gives its fallback.
void Prefs::SetInt(const std::string& key, int value) {
    Store().Edit()[key] = value;
}

void Prefs::SetFloat(const std::string& key, float value) {
    Store().Edit()[key] = value;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store().Edit()[key] = value;
}

// True for a value of whichever type, so a getter may still return its fallback for this key.
bool Prefs::HasKey(const std::string& key) {
    return Store().Values().contains(key);
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store().Values()) keys.push_back(key);
    return keys;
}

void Prefs::DeleteKey(const std::string& key) {
    Store().Edit().erase(key);
}

void Prefs::DeleteAll() {
    Store().Edit().clear();
}

void Prefs::Save() {
    Store().Save();
}

// Reads the map directly, so it shows unsaved edits too and leaves the changed mark alone.
std::string Prefs::ToJsonText() {
    return Store().AsJson().dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace engine
