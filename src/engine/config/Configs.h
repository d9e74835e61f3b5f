#pragma once

#include <filesystem>

#include "engine/config/ConfigAsset.h"
#include "engine/reflect/TypeOf.h"

namespace engine {

/// The configuration assets: one JSON file each, anywhere under `assets/config/`, named by the file's name alone.
///
///     { "$type": "BoostConfig", "duration": 1.5, "viewTemplate": "BoostFlame" }
///
/// A field that the file lacks keeps its class default. An asset field holds another asset's name or an inline object,
/// which needs a "$type" only when that differs from the field's, and may have a "$name". "$comment" is free text.
///
/// There is no list of types: a class is known to every file once any code in the program loads it, or loads an asset
/// with a field of that class. Include this header from sources only.
class Configs {
public:
    /// Read at its first use, then shared for the run of the `Engine`. Errors name the file and the field.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        const Type& type = TypeOf<T>();
        auto asset = std::dynamic_pointer_cast<T>(Load(name));
        if (!asset) throw Error("The asset \"{}\" is not of type {}", name, type.Name());
        return asset;
    }

    /// Whatever its type.
    static ConfigAssetPtr Load(const std::string& name);

    /// Every file's asset, sorted by name. The game calls this at its start, so that a broken file stops it there.
    static std::vector<ConfigAssetPtr> LoadAll();

    /// A new asset with its class defaults, which takes the place of any file of that name.
    template <class T>
    static std::shared_ptr<T> Create(const std::string& name) {
        return std::static_pointer_cast<T>(Create(name, TypeOf<T>()));
    }

    /// For a class that only files name, such as one that is always held through its base. The call need not run.
    template <class T>
    static void Register() {
        TypeOf<T>();
    }

    /// Forgets what has been loaded, and reads from `folder` from now on.
    static void UseFolder(const std::filesystem::path& folder);

private:
    static ConfigAssetPtr Create(const std::string& name, const Type& type);
};

}  // namespace engine
