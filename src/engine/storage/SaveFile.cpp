#include "engine/storage/SaveFile.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/StoredFiles.h"

namespace engine {
namespace {

constexpr const char* kFileName = "save.json";
constexpr StoredFiles::File kFile = StoredFiles::File::Save;

struct SavedRecords : System {
    SavedRecords() {
        files.Own(kFile, [this] { return records.is_null() ? std::nullopt : std::optional(records); });
    }

    ~SavedRecords() override { files.Disown(kFile); }

    void ReadOnce(const StoredFiles::Check& check = {}) {
        if (isRead) {
            if (check) files.Open(kFile, check);
            return;
        }
        isRead = true;
        records = files.Open(kFile, check).value_or(nullptr);
    }

    /// Made first, so that it outlasts this.
    StoredFiles& files = StoredFiles::Get();
    /// Null while there is no save.
    Json records;
    bool isRead = false;
};

SavedRecords& State() {
    SavedRecords& state = Engine::Current().Get<SavedRecords>();
    state.ReadOnce();
    return state;
}

std::string Where(const std::string& key, const JsonProblem& problem) {
    return problem.field.empty() ? key : key + "." + problem.field;
}

/// A field that keeps the value that it had, for the file says what ours can't hold: a value of the wrong type, a
/// number too big for it or a name that nothing has. The next save would lose what the file says.
bool IsDamage(const JsonProblem& problem) {
    return problem.cause != JsonProblem::Cause::UnknownField;
}

}  // namespace

void SaveFile::Open(const std::function<std::string(const Json& records)>& check) {
    Engine::Current().Get<SavedRecords>().ReadOnce(check);
}

std::string SaveFile::WrongField(const Json& records, const std::string& key, Value scratch) {
    if (!records.contains(key)) return {};
    for (const JsonProblem& problem : ReadJson(records.at(key), scratch))
        if (IsDamage(problem)) return Where(key, problem) + ": " + problem.message;
    return {};
}

bool SaveFile::Exists() {
    return !State().records.is_null();
}

bool SaveFile::KeyExists(const std::string& key) {
    return State().records.contains(key);
}

void SaveFile::Save(const std::string& key, Value record) {
    State().records[key] = ToJson(record);
}

void SaveFile::Load(const std::string& key, Value record) {
    if (!KeyExists(key)) return;
    for (const JsonProblem& problem : ReadJson(State().records.at(key), record)) {
        if (!IsDamage(problem)) continue;
        State().files.KeepCorruptCopy(kFile);
        Log::Error("{}: {}: {}", kFileName, Where(key, problem), problem.message);
    }
}

void SaveFile::Flush() {
    if (Exists()) State().files.Ask();
}

}  // namespace engine
