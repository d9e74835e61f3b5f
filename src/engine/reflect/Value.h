#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace engine {

struct Field;

/// A view of one described value, for code that doesn't know its C++ type. It does not keep the value alive.
class Value {
public:
    Value(const Type& type, void* address) : _type(&type), _address(address) {}

    const Type& GetType() const { return *_type; }
    Kind GetKind() const { return _type->kind; }
    void* Address() const { return _address; }

    /// The value itself, or null unless it is exactly a `T`: `value.As<std::vector<int>>()`.
    template <class T>
    T* As() const {
        return *_type->id == typeid(T) ? static_cast<T*>(_address) : nullptr;
    }

    /// A record's fields, in order.
    std::vector<Field> Fields() const;
    /// A list's elements.
    std::vector<Value> Elements() const;

    /// Numbers with "." as the decimal point, "True" or "False", an enumerator's name, a list's elements joined by ";",
    /// and "(x, y)" for vectors and colours. Empty for any other kind.
    std::string ToText() const;

    /// Sets a number, a string, an enumeration (by name or number) or a list of those (split at every ";").
    /// False, with nothing changed, for any other kind, or when any of the text doesn't parse or isn't finite.
    bool SetFromText(std::string_view text) const;

private:
    const Type* _type;
    void* _address;
};

struct Field {
    std::string name;
    Value value;
};

}  // namespace engine
