#include "sdk/local/RemoteFolder.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"
#include "sdk/QVKJson.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kFeaturePrefix = "fileConfig_";

std::string AsText(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The whole path of a file in `folder`, with links followed; empty if it leads anywhere else.
std::string PathInside(const fs::path& folder, const std::string& path) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    const fs::path file = error ? fs::path() : fs::weakly_canonical(root / path, error);
    const bool hasNull = path.find('\0') != std::string::npos;
    if (!error && !hasNull && std::ranges::mismatch(root, file).in1 == root.end()) return file.string();

    engine::Log::Warning("The remote file \"{}\" is refused: it is outside {}", path, folder.string());
    return "";
}

/// A feature's map may be written as an object or as the text of one.
Json WithWholePaths(const fs::path& folder, const Json& feature) {
    Json files = QVKJson::Deserialize(AsText(feature));
    if (!files.is_object()) return feature;

    for (Json& path : files)
        if (path.is_string() && path != "") path = PathInside(folder, path.get<std::string>());
    return files;
}

}  // namespace

bool RemoteFolder::Fetch() {
    _text = "{}";
    _values.clear();

    const fs::path file = _folder / "remote.json";
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    Json config = QVKJson::Deserialize(content.str());
    if (!config.is_object()) {
        // The game still plays, on its defaults, but whoever gave the folder should know why.
        engine::Log::Notice("The remote fetch failed: {} is missing or not a JSON object", file.string());
        return false;
    }

    for (auto& [key, value] : config.items()) {
        if (key.starts_with(kFeaturePrefix)) value = WithWholePaths(_folder, value);
        _values[key] = AsText(value);
    }
    _text = AsText(config);
    return true;
}

std::string RemoteFolder::Value(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? "" : found->second;
}

}  // namespace sdk
