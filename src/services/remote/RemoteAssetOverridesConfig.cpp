/*
 * Decides, by a field's type and by its remote key, whether it may be overridden.
 */
#include "services/remote/RemoteAssetOverridesConfig.h"

#include <algorithm>

#include "engine/reflect/Type.h"

namespace services {

using engine::Kind;

bool RemoteAssetOverridesConfig::IsTypeSupported(const engine::Type& type) const {
    const bool isList = type.kind == Kind::List;
    // For a list the element's kind picks the case, and isList then chooses between the two flags.
    // Lists of booleans, of enums and of lists are refused.
    switch (isList ? type.element().kind : type.kind) {
        case Kind::Bool: return !isList && checkBooleans;
        case Kind::Enum: return !isList && checkEnums;
        case Kind::Int: return isList ? checkListsIntegers : checkIntegers;
        case Kind::Float: return isList ? checkListsFloats : checkFloats;
        case Kind::String: return isList ? checkListsStrings : checkStrings;
        default: return false;
    }
}

bool RemoteAssetOverridesConfig::IsFieldExcluded(const std::string& fieldName) const {
    return std::ranges::find(excludedParameters, fieldName) != excludedParameters.end();
}

}  // namespace services
