#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class ConfigAsset;
struct Type;

/// What a described field can be, and how JSON spells it.
enum class Kind {
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Enum,      ///< the enumerator's name
    Vec2,      ///< [x, y]
    Vec3,      ///< [x, y, z]
    Vec4,      ///< [x, y, z, w]
    Color,     ///< "#rrggbb" or "#rrggbbaa"
    Curve,     ///< [[time, value], ...]
    List,      ///< a `std::vector`, or a `std::deque` for bools
    Record,    ///< a described struct: an object with a member per field
    Shared,    ///< a `shared_ptr` to a record, never null
    Asset,     ///< a `shared_ptr` to a `ConfigAsset`: its name, an inline object, or null
    Resource,  ///< any other handle `H`: its name in `Resources<H>`, or null
};

/// Types are looked up through a function so that they can refer to themselves.
using TypeGetter = const Type& (*)();

struct FieldInfo {
    const char* name;
    TypeGetter type;
    void* (*address)(void* record);
};

struct Enumerator {
    const char* name;
    int value;
};

/// The run-time description of a C++ type, made by `TypeOf`. Read and write instances through `Value`.
struct Type {
    Kind kind;
    const std::type_info* id;

    /// Record: inherited fields first, then its own, in the order described.
    std::vector<FieldInfo> fields;

    /// Enum: in the order described.
    std::vector<Enumerator> enumerators;
    int (*getEnum)(const void* value) = nullptr;
    void (*setEnum)(void* value, int number) = nullptr;

    /// List: its elements. Shared: the record. Asset: the declared class.
    TypeGetter element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    /// List: becomes `count` new elements. Shared, Asset and Resource: becomes what a new field would be.
    void (*reset)(void* value, std::size_t count) = nullptr;
    /// List and Shared: the address of an element; null for an empty pointer.
    void* (*at)(void* value, std::size_t index) = nullptr;

    /// Asset: false when `asset` is not of the declared class.
    bool (*setAsset)(void* value, const std::shared_ptr<ConfigAsset>& asset) = nullptr;
    /// Resource: false when nothing has that name.
    bool (*setResource)(void* value, const std::string& name) = nullptr;
    /// Record, when it is a configuration asset that isn't abstract.
    std::shared_ptr<ConfigAsset> (*createAsset)() = nullptr;

    /// Without its namespace: "RaceButtonSO::Difficulty".
    std::string Name() const;

    /// Null when there is none.
    const Enumerator* FindEnumerator(std::string_view name) const;
    const Enumerator* FindEnumerator(int value) const;
};

/// Remembers a configuration asset class, so that a file can ask for it by name. `TypeOf` does this before `main`.
bool RegisterAssetType(TypeGetter type);
const std::vector<TypeGetter>& AssetTypes();

}  // namespace engine
