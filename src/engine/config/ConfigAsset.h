#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"

namespace engine {

struct Field;

/// Base of the tunable records that `Configs` loads from `assets/config/`. Hold one by `shared_ptr`: everyone who
/// loads a name shares one instance, and sees what remote values and the inspector change in it.
///
///     struct BoostConfig : ConfigAsset {
///         float duration = 2;
///         Template<BoostView> viewTemplate;
///     };
///     BOOST_DESCRIBE_STRUCT(BoostConfig, (), (duration, viewTemplate))
class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    /// Its file's name without ".json", or the "$name" of an inline asset.
    const std::string& Name() const { return _name; }

    /// Its described fields, in order (see "engine/reflect/Value.h").
    std::vector<Field> Fields();

    /// Throws when its values, changed since it was loaded, are ones that it would refuse from a file.
    void Validate() { OnLoaded(); }

protected:
    /// Runs once the file has been read. Throw an error that names the field to refuse the values.
    virtual void OnLoaded() {}

private:
    friend class ConfigLibrary;

    std::string _name;
};

using ConfigAssetPtr = std::shared_ptr<ConfigAsset>;

}  // namespace engine
