#include "engine/storage/SaveFile.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"

namespace engine {
namespace {

constexpr const char* kFileName = "save.json";

struct SavedRecords : System {
    JsonFile file{DataFolder::File(kFileName)};
    /// Null while there is no save.
    Json records = file.Read().value_or(nullptr);
};

SavedRecords& State() {
    return Engine::Current().Get<SavedRecords>();
}

}  // namespace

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
        const std::string where = problem.field.empty() ? key : key + "." + problem.field;
        // The field keeps the value that it had, and the next save loses what the file says: keep a copy of it.
        if (problem.cause == JsonProblem::Cause::WrongType || problem.cause == JsonProblem::Cause::DoesNotFit) {
            State().file.KeepCorruptCopy();
            Log::Error("{}: {}: {}", kFileName, where, problem.message);
        } else if (problem.cause == JsonProblem::Cause::OutOfRange) {
            Log::Warning("{}: {}: {}", kFileName, where, problem.message);
        }
    }
}

bool SaveFile::Flush() {
    return !Exists() || State().file.Write(State().records);
}

}  // namespace engine
