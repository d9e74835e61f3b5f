/*
 * Looks up names and numbers in type descriptions, and keeps the list of configuration asset
 * classes that registration fills.
 */
#include "engine/reflect/Type.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <cctype>

namespace engine {
namespace {

// The list is a function-local static because registration happens while other globals are still
// being initialised. It is built by the first call, whichever that is.
std::vector<TypeGetter>& Registry() {
    static std::vector<TypeGetter> types;
    return types;
}

}  // namespace

std::string Type::Name() const {
    std::string name = boost::core::demangle(id->name());
    // Classes start with a capital and namespaces don't.
    while (!std::isupper(static_cast<unsigned char>(name[0]))) {
        // "engine::RaceButtonSO::Difficulty" loses "engine::" and stops at the capital R, so the
        // outer class stays. A name with no scope left ends the loop even without a capital.
        const std::size_t scope = name.find("::");
        if (scope == std::string::npos) break;
        name.erase(0, scope + 2);
    }
    return name;
}

const Enumerator* Type::FindEnumerator(std::string_view name) const {
    const auto found = std::ranges::find_if(enumerators, [&](const Enumerator& each) { return name == each.name; });
    return found == enumerators.end() ? nullptr : &*found;
}

const Enumerator* Type::FindEnumerator(int value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

bool RegisterAssetType(TypeGetter type) {
    Registry().push_back(type);
    return true;
}

const std::vector<TypeGetter>& AssetTypes() {
    return Registry();
}

}  // namespace engine
