/*
 * Builds the run-time `Type` of a C++ type from compile-time tests. `TypeOf` calls `MakeType` once
 * per type, which picks a builder such as `RecordType` or `PointerType`; the builder fills in the
 * kind and small functions that cast a `void*` back to the real type. Fields and elements are
 * stored as the address of another `TypeOf`, not as its result, so a nested description is built
 * when somebody first asks for it. `ValueOf` joins a description to an object's address, which is
 * how the rest of the code reaches the data.
 */
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/platform/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Resources.h"

namespace engine {

/// The run-time description of `T`. Mentioning a configuration asset class here also makes it known to `Configs`.
template <class T>
const Type& TypeOf();

/// A view of `object` that reads and writes it without knowing its type.
template <class T>
Value ValueOf(T& object) {
    return {TypeOf<T>(), &object};
}

namespace detail {

// The match is exact, with no conversions. An `unsigned` field, for instance, matches nothing here
// or in the later tests of `MakeType` and ends at the assertion in `ResourceType`.
template <class T>
constexpr std::optional<Kind> kPlainKind = std::is_same_v<T, bool>           ? Kind::Bool
                                           : std::is_same_v<T, int>          ? Kind::Int
                                           : std::is_same_v<T, std::int64_t> ? Kind::Int64
                                           : std::is_same_v<T, float>        ? Kind::Float
                                           : std::is_same_v<T, double>       ? Kind::Double
                                           : std::is_same_v<T, std::string>  ? Kind::String
                                           : std::is_same_v<T, Vec2>         ? Kind::Vec2
                                           : std::is_same_v<T, Vec3>         ? Kind::Vec3
                                           : std::is_same_v<T, Vec4>         ? Kind::Vec4
                                           : std::is_same_v<T, Color>        ? Kind::Color
                                           : std::is_same_v<T, Curve>        ? Kind::Curve
                                                                             : std::optional<Kind>();

// Testing the pointer conversion lets a const-qualified class count as an asset too, which
// `PointerType` relies on.
template <class T>
concept IsAsset = std::is_convertible_v<T*, const ConfigAsset*>;

template <class T>
concept IsRecord = boost::describe::has_describe_members<T>::value;

// Initialising this variable is what registers the class, so it happens once per class however
// many files mention it. It hands over the address of `TypeOf<T>` without calling it, so no
// description is built at that point.
template <class T>
inline const bool kIsRegistered = RegisterAssetType(&TypeOf<T>);

// Nothing is checked: `address` must point to a `T` exactly. The address of a base part inside a
// larger object would not do, since a `void*` can't be adjusted.
template <class T>
T& Cast(void* address) {
    return *static_cast<T*>(address);
}

template <class T, template <class...> class List, class... Descriptors>
Type EnumType(List<Descriptors...>) {
    return {.kind = Kind::Enum,
            .id = &typeid(T),
            .enumerators = {{Descriptors::name, static_cast<int>(Descriptors::value)}...},
            .getEnum = [](const void* value) { return static_cast<int>(*static_cast<const T*>(value)); },
            .setEnum = [](void* value, int number) { Cast<T>(value) = static_cast<T>(number); }};
}

// The member is a template argument, so each field gets a plain function whose address fits in
// `FieldInfo`. An inherited member works as well, because `record` is first cast to the whole `T`.
template <class T, auto member>
void* FieldAddress(void* record) {
    return &(Cast<T>(record).*member);
}

template <class T, auto member>
using FieldType = std::remove_reference_t<decltype(std::declval<T&>().*member)>;

template <class T, template <class...> class List, class... Descriptors>
Type RecordType(List<Descriptors...>) {
    Type type{.kind = Kind::Record,
              .id = &typeid(T),
              .fields = {{Descriptors::name, &TypeOf<FieldType<T, Descriptors::pointer>>,
                          &FieldAddress<T, Descriptors::pointer>}...}};
    // Abstract classes are not default constructible, so they get a description but no
    // `createAsset`, and are not registered.
    if constexpr (IsAsset<T> && std::is_default_constructible_v<T>) {
        type.createAsset = [] { return std::shared_ptr<ConfigAsset>(std::make_shared<T>()); };
        // Naming the variable is enough to instantiate it, and with it the registration; its value
        // is of no interest.
        static_cast<void>(kIsRegistered<T>);
    }
    return type;
}

template <class T>
Type ListType() {
    // `at` hands out the address of an element, and `std::vector<bool>` packs its elements into
    // bits that have none.
    static_assert(!std::is_same_v<T, std::vector<bool>>, "A list of bools must be a std::deque");
    return {.kind = Kind::List,
            .id = &typeid(T),
            .element = &TypeOf<typename T::value_type>,
            .size = [](const void* list) { return static_cast<const T*>(list)->size(); },
            .reset = [](void* list, std::size_t count) { Cast<T>(list) = T(count); },
            .at = [](void* list, std::size_t index) -> void* { return &Cast<T>(list)[index]; }};
}

/// Empty when there is none. A class that looks itself up by name, as `Sprite` does, is left to do so.
template <class T>
T FindResource(const std::string& name) {
    // The test includes the conversion to `T`, so a `Find` that returns something else falls
    // through to `Resources<T>`.
    if constexpr (requires { T(T::element_type::Find(name)); }) {
        return T::element_type::Find(name);
    } else {
        const T* found = Resources<T>::Find(name);
        return found ? *found : T();
    }
}

template <class T>
Type ResourceType() {
    static_assert(std::is_class_v<T> && std::is_constructible_v<bool, T>, "This field's type has no description");
    return {.kind = Kind::Resource,
            .id = &typeid(T),
            .reset = [](void* value, std::size_t) { Cast<T>(value) = T(); },
            .setResource =
                [](void* value, const std::string& name) {
                    // The assignment happens even when the lookup fails, so an unknown name
                    // returns false and leaves the handle empty, not as it was.
                    return static_cast<bool>(Cast<T>(value) = FindResource<T>(name));
                }};
}

template <class Target>
Type PointerType() {
    using T = std::shared_ptr<Target>;
    // An incomplete class can't be seen to derive from `ConfigAsset`, so without this check an
    // asset would silently be described as a resource. Pointers to const are let through.
    static_assert(
        std::is_const_v<Target> || requires { sizeof(Target); }, "Include the header of this field's class");

    if constexpr (IsAsset<Target>) {
        Type type{.kind = Kind::Asset, .id = &typeid(T)};
        // `element` stays null when the declared class has no description of its own, so readers
        // of an asset's type must test it.
        if constexpr (IsRecord<std::remove_const_t<Target>>) type.element = &TypeOf<std::remove_const_t<Target>>;
        type.reset = [](void* value, std::size_t) { Cast<T>(value).reset(); };
        type.setAsset = [](void* value, const std::shared_ptr<ConfigAsset>& asset) {
            // An asset of the wrong class casts to null, which clears the field and returns false.
            // A null asset does the same, so to empty a field use `reset`.
            return (Cast<T>(value) = std::dynamic_pointer_cast<Target>(asset)) != nullptr;
        };
        return type;
    } else if constexpr (!std::is_const_v<Target> && IsRecord<Target>) {
        // `reset` makes a new record, which keeps the pointer from being null. `at` ignores the
        // index, as there is a single record.
        return {.kind = Kind::Shared,
                .id = &typeid(T),
                .element = &TypeOf<Target>,
                .reset = [](void* value, std::size_t) { Cast<T>(value) = std::make_shared<Target>(); },
                .at = [](void* value, std::size_t) -> void* { return Cast<T>(value).get(); }};
    } else {
        return ResourceType<T>();
    }
}

// The order of the tests matters. `std::string` also has `resize`, so the plain kinds must be
// tried before lists, and a described struct counts as a record even if it has `resize`.
// `weak_type` marks a `shared_ptr`; what remains must be a resource handle.
template <class T>
Type MakeType() {
    using namespace boost::describe;
    if constexpr (kPlainKind<T>.has_value()) {
        return {.kind = *kPlainKind<T>, .id = &typeid(T)};  // NOLINT(bugprone-unchecked-optional-access)
    } else if constexpr (std::is_enum_v<T>) {
        return EnumType<T>(describe_enumerators<T>());
    } else if constexpr (IsRecord<T>) {
        // Public members are taken, including those of described bases; private and protected ones
        // don't become fields.
        return RecordType<T>(describe_members<T, mod_public | mod_inherited>());
    } else if constexpr (requires(T list) { list.resize(0); }) {
        return ListType<T>();
    } else if constexpr (requires { typename T::weak_type; }) {
        return PointerType<typename T::element_type>();
    } else {
        return ResourceType<T>();
    }
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    // Built at the first call and shared from then on. A record that holds a list of itself is
    // fine, because `MakeType` takes the address of `TypeOf` and doesn't call it, so this
    // initialisation is not re-entered.
    static const Type type = detail::MakeType<T>();
    return type;
}

}  // namespace engine
