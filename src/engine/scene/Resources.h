#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {

/// Named assets, each made at its first use and then shared for the run of the `Engine`. `T` is a cheap handle to the
/// asset, such as a `shared_ptr` or a `Template`, and each `T` has its own names. This is how a configuration file
/// refers to a sprite, a material, a clip or a template.
template <class T>
class Resources final : public System {
public:
    static void Define(const std::string& name, std::function<T()> make) {
        Current()._makers[name] = std::move(make);
        Current()._loaded.erase(name);
    }

    /// Defines a ready asset that knows its own name, as a `Template` does.
    static void Define(const T& asset) {
        Define(asset.Name(), [asset] { return asset; });
    }

    /// Null when there is no such asset. A shared asset whose class has a `FromFile(name)` needs no definition.
    static const T* Find(const std::string& name) {
        Resources& self = Current();
        if (const auto loaded = self._loaded.find(name); loaded != self._loaded.end()) return &loaded->second;

        std::optional<T> made;
        if (const auto maker = self._makers.find(name); maker != self._makers.end()) {
            made = maker->second();
        } else if constexpr (requires { T::element_type::FromFile(name); }) {
            if (T asset = T::element_type::FromFile(name)) made = std::move(asset);
        }
        return made ? &self._loaded.emplace(name, std::move(*made)).first->second : nullptr;
    }

    /// Throws when there is no such asset.
    static const T& Load(const std::string& name) {
        const T* asset = Find(name);
        if (!asset) throw Error("There is no asset named \"{}\"", name);
        return *asset;
    }

    /// The defined names, sorted.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, make] : Current()._makers) names.push_back(name);
        return names;
    }

private:
    static Resources& Current() { return Engine::Current().Get<Resources>(); }

    std::map<std::string, std::function<T()>> _makers;
    std::map<std::string, T> _loaded;
};

}  // namespace engine
