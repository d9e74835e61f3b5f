/*
 * Reads and writes described values as text, and lists the parts of records and lists.
 * `SetFromText` parses by the type's kind through `ParseScalar`, while `ToText` goes by the exact
 * C++ type and recurses into a list's elements. Fields and elements are returned as further views
 * into the same object, so they are good only as long as it is alive and its lists aren't resized.
 */
#include "engine/reflect/Value.h"

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/platform/Parse.h"

namespace engine {
namespace {

// The result tells whether the text parsed, whether or not there was a target to write to.
// `target` must point to a `T`.
template <class T>
bool Store(const std::optional<T>& parsed, void* target) {
    if (parsed && target) *static_cast<T*>(target) = *parsed;
    return parsed.has_value();
}

// A number is looked up by value and doesn't fall back to the names, so "7" gives null when no
// enumerator is 7. Text that isn't a number is trimmed and matched exactly, including case.
const Enumerator* ParseEnumerator(const Type& type, std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    return number ? type.FindEnumerator(*number) : type.FindEnumerator(Trim(text));
}

/// With no `target`, only tests whether the text parses.
bool ParseScalar(const Type& type, std::string_view text, void* target) {
    switch (type.kind) {
        case Kind::Int: return Store(ParseNumber<int>(text), target);
        case Kind::Int64: return Store(ParseNumber<std::int64_t>(text), target);
        case Kind::Float: return Store(ParseNumber<float>(text), target);
        case Kind::Double: return Store(ParseNumber<double>(text), target);
        case Kind::String: return Store(std::optional<std::string>(text), target);
        case Kind::Enum: {
            const Enumerator* enumerator = ParseEnumerator(type, text);
            if (enumerator && target) type.setEnum(target, enumerator->value);
            return enumerator != nullptr;
        }
        default: return false;
    }
}

}  // namespace

std::vector<Field> Value::Fields() const {
    std::vector<Field> fields;
    for (const FieldInfo& field : _type->fields)
        fields.push_back({field.name, {field.type(), field.address(_address)}});
    return fields;
}

std::vector<Value> Value::Elements() const {
    std::vector<Value> elements;
    // Other kinds count as having no elements. A `Shared` type has `at` but no `size`, so it must
    // not get as far as that call.
    const std::size_t count = GetKind() == Kind::List ? _type->size(_address) : 0;
    for (std::size_t i = 0; i < count; ++i) elements.emplace_back(_type->element(), _type->at(_address, i));
    return elements;
}

std::string Value::ToText() const {
    if (const auto* v = As<bool>()) return *v ? "True" : "False";
    if (const auto* v = As<int>()) return fmt::to_string(*v);
    if (const auto* v = As<std::int64_t>()) return fmt::to_string(*v);
    if (const auto* v = As<float>()) return fmt::to_string(*v);
    if (const auto* v = As<double>()) return fmt::to_string(*v);
    if (const auto* v = As<std::string>()) return *v;
    if (const auto* v = As<Vec2>()) return fmt::format("({}, {})", v->x, v->y);
    if (const auto* v = As<Vec3>()) return fmt::format("({}, {}, {})", v->x, v->y, v->z);
    if (const auto* v = As<Vec4>()) return fmt::format("({}, {}, {}, {})", v->x, v->y, v->z, v->w);
    if (const auto* v = As<Color>()) return fmt::format("({}, {}, {}, {})", v->r, v->g, v->b, v->a);
    if (GetKind() == Kind::Enum) {
        const int number = _type->getEnum(_address);
        const Enumerator* enumerator = _type->FindEnumerator(number);
        // A value outside the described enumerators is written as its number, so it isn't lost
        // from the text.
        return enumerator ? enumerator->name : fmt::to_string(number);
    }
    // A list of 1, 2 and 3 gives "1;2;3". Kinds not handled above have no elements and so give an
    // empty text.
    std::vector<std::string> texts;
    for (const Value& element : Elements()) texts.push_back(element.ToText());
    return fmt::to_string(fmt::join(texts, ";"));
}

bool Value::SetFromText(std::string_view text) const {
    if (GetKind() != Kind::List) return ParseScalar(*_type, text, _address);

    const Type& element = _type->element();
    const std::vector<std::string> pieces = Split(text, ';');
    // A first pass tests the pieces without writing. With "1;x;3" the "x" fails here, before
    // `reset` has thrown the old elements away.
    for (const std::string& piece : pieces)
        if (!ParseScalar(element, piece, nullptr)) return false;

    // This must come before the writes, since it makes the elements that `at` then points to.
    _type->reset(_address, pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) ParseScalar(element, pieces[i], _type->at(_address, i));
    return true;
}

}  // namespace engine
