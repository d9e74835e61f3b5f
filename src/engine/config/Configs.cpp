/*
 * Finds JSON files by name, builds the asset each describes and keeps one shared instance per
 * name. `Configs` forwards to the `ConfigLibrary` of the current `Engine`, which holds the file
 * list and the loaded assets. A load goes through `ReadFile` and `Fill`, and comes back through
 * `Resolve` for each asset field, so one load can set off others.
 */
#include "engine/config/Configs.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Paths.h"
#include "engine/reflect/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using FilesByName = std::map<std::string, fs::path>;

FilesByName ListFiles(const fs::path& folder) {
    FilesByName files;
    // A missing folder counts as an empty one, so the error comes only when a name is asked for.
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json") continue;
        // Folders don't count towards the name: `a/Boost.json` and `b/Boost.json` clash.
        const auto [other, isNew] = files.emplace(file.stem().string(), file);
        if (!isNew) throw Error("{} and {} have the same name", other->second.string(), file.string());
    }
    return files;
}

std::string TextMember(const Json& json, const char* name) {
    if (!json.contains(name)) return {};
    if (!json[name].is_string()) throw Error("{}: expected a text", name);
    return json[name].get<std::string>();
}

const Type* FindAssetType(const std::string& name) {
    const Type* found = nullptr;
    for (const TypeGetter type : AssetTypes()) {
        if (type().Name() != name) continue;
        // The search goes on after a match so that an ambiguous name is refused rather than
        // settled by registration order.
        if (found) throw Error("$type: two classes are named {}", name);
        found = &type();
    }
    return found;
}

const Type& AssetTypeOf(const Json& json, const Type* declared) {
    const std::string name = TextMember(json, "$type");
    if (name.empty()) {
        // A file is read with no declared type, so it must have a "$type"; an inline object can
        // fall back on its field's type.
        if (!declared || !declared->createAsset) throw Error("$type: expected the name of the asset's class");
        return *declared;
    }
    const Type* type = FindAssetType(name);
    if (!type) throw Error("$type: no asset class named {} is in use", name);
    return *type;
}

/// Runs `action`, putting the file's name before the message of any error.
template <class Action>
auto InFile(const fs::path& file, Action action) {
    try {
        // Parsing happens inside the `try`, so malformed JSON is reported with the file's name
        // too.
        return action(Json::parse(std::ifstream(file)));
    } catch (const std::exception& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

}  // namespace

/// The state behind `Configs`.
class ConfigLibrary : public System {
public:
    void UseFolder(const fs::path& folder) {
        // Listing comes first: if it throws, the old files and loaded assets are still in place.
        _files = ListFiles(folder);
        _loaded.clear();
    }

    // Replaces the entry for this name, and `Load` looks there before it looks for a file. Whoever
    // holds an earlier instance keeps that one.
    ConfigAssetPtr Create(const std::string& name, const Type& type) { return _loaded[name] = New(name, type); }

    ConfigAssetPtr Load(const std::string& name) {
        if (const auto loaded = _loaded.find(name); loaded != _loaded.end()) return loaded->second;
        const auto file = Files().find(name);
        if (file == Files().end()) throw Error("There is no configuration asset named \"{}\"", name);
        return InFile(file->second, [&](const Json& json) { return ReadFile(name, json); });
    }

    std::vector<ConfigAssetPtr> LoadAll() {
        std::vector<ConfigAssetPtr> assets;
        // Goes by files, so an asset made by `Create` appears only if a file has its name.
        for (const auto& [name, file] : Files()) assets.push_back(Load(name));
        return assets;
    }

private:
    static ConfigAssetPtr New(const std::string& name, const Type& type) {
        ConfigAssetPtr asset = type.createAsset();
        asset->_name = name;
        return asset;
    }

    const FilesByName& Files() {
        if (!_files) _files = ListFiles(Paths::Assets() / "config");
        return *_files;
    }

    ConfigAssetPtr ReadFile(const std::string& name, const Json& json) {
        // When A and B refer to each other, B receives A while A is still being filled, and B's
        // `OnLoaded` runs before A's. `OnLoaded` therefore can't rely on the contents of the
        // assets it refers to.
        const Type& type = AssetTypeOf(json, nullptr);
        // Listed before it is read, so that files which refer to each other don't load for ever.
        const ConfigAssetPtr asset = Create(name, type);
        try {
            Fill(*asset, type, json);
        } catch (...) {
            // Without this, the next `Load` would return the half-filled asset instead of reading
            // the file again.
            _loaded.erase(name);
            throw;
        }
        return asset;
    }

    ConfigAssetPtr Resolve(const Json& json, const Type* declared) {
        if (json.is_string()) return Load(json.get<std::string>());
        const Type& type = AssetTypeOf(json, declared);
        // An inline asset is not entered in `_loaded`: its "$name" is only a label, and each
        // reading makes a separate instance.
        const ConfigAssetPtr asset = New(TextMember(json, "$name"), type);
        Fill(*asset, type, json);
        return asset;
    }

    void Fill(ConfigAsset& asset, const Type& type, const Json& json) {
        const std::vector<JsonProblem> problems =
            ReadJson(json, {type, dynamic_cast<void*>(&asset)}, std::bind_front(&ConfigLibrary::Resolve, this));
        // Only the first problem is reported, and `OnLoaded` runs only when there are none, so it
        // checks values that were all read.
        if (!problems.empty()) throw Error("{}: {}", problems.front().field, problems.front().message);
        asset.OnLoaded();
    }

    // Empty until the first lookup or `UseFolder`, which differs from a list with no files in it.
    std::optional<FilesByName> _files;
    std::map<std::string, ConfigAssetPtr> _loaded;
};

ConfigAssetPtr Configs::Load(const std::string& name) {
    return Engine::Current().Get<ConfigLibrary>().Load(name);
}

std::vector<ConfigAssetPtr> Configs::LoadAll() {
    return Engine::Current().Get<ConfigLibrary>().LoadAll();
}

ConfigAssetPtr Configs::Create(const std::string& name, const Type& type) {
    return Engine::Current().Get<ConfigLibrary>().Create(name, type);
}

void Configs::UseFolder(const fs::path& folder) {
    Engine::Current().Get<ConfigLibrary>().UseFolder(folder);
}

}  // namespace engine
