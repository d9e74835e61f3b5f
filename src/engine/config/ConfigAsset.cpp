/*
 * Lists an asset's fields by matching its run-time class against the registered types.
 */
#include "engine/config/ConfigAsset.h"

#include "engine/platform/Error.h"
#include "engine/reflect/Value.h"

namespace engine {

std::vector<Field> ConfigAsset::Fields() {
    // `dynamic_cast<void*>` gives the address of the whole object, not of its `ConfigAsset` base.
    for (const TypeGetter type : AssetTypes())
        if (*type().id == typeid(*this)) return Value(type(), dynamic_cast<void*>(this)).Fields();
    throw Error("The type of the asset \"{}\" is not registered", _name);
}

}  // namespace engine
