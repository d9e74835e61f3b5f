#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/platform/Parse.h"
#include "engine/reflect/Json.h"

namespace engine {
namespace {

/// Through its shortest text, so that 0.4f is written as 0.4, unless the double that the text stands for rounds to
/// another float: 7.038531e-26 lies just midway between two. That one is written as the float's own value, in full.
/// JSON has no infinities, which become 0.
template <class T>
Json Number(T number) {
    const std::optional<double> shortest = ParseNumber<double>(fmt::to_string(number));
    if (!shortest) return 0.0;
    return static_cast<T>(*shortest) == number ? *shortest : static_cast<double>(number);
}

template <class T>
Json Numbers(const T& vector) {
    Json numbers = Json::array();
    for (int i = 0; i < T::length(); ++i) numbers.push_back(Number(vector[i]));
    return numbers;
}

Json ColorToJson(Color color) {
    const auto byte = [](float channel) { return fmt::format("{:02x}", RoundToInt(Clamp01(channel) * 255)); };
    return "#" + byte(color.r) + byte(color.g) + byte(color.b) + (color.a < 1 ? byte(color.a) : "");
}

Json CurveToJson(const Curve& curve) {
    Json keys = Json::array();
    for (const Curve::Key& key : curve.Keys()) keys.push_back(Numbers(Vec2(key.time, key.value)));
    return keys;
}

// These two walk the type's own tables: a save point turns every record into JSON more than once, so nothing here is
// copied on the way.
Json ListToJson(Value list) {
    const Type& type = list.GetType();
    const std::size_t count = type.size(list.Address());
    Json elements = Json::array();
    elements.get_ref<Json::array_t&>().reserve(count);
    for (std::size_t i = 0; i < count; ++i) elements.push_back(ToJson({type.element(), type.at(list.Address(), i)}));
    return elements;
}

Json RecordToJson(Value record) {
    if (!record.Address()) return nullptr;
    const std::vector<FieldInfo>& fields = record.GetType().fields;
    Json members = Json::object();
    // A described record names each field once, so no member needs looking for.
    auto& object = members.get_ref<Json::object_t&>();
    object.reserve(fields.size());
    for (const FieldInfo& field : fields)
        object.emplace_back(field.name, ToJson({field.type(), field.address(record.Address())}));
    return members;
}

}  // namespace

Json ToJson(Value value) {
    const Type& type = value.GetType();
    switch (type.kind) {
        case Kind::Bool: return *value.As<bool>();
        case Kind::Int: return *value.As<int>();
        case Kind::Int64: return *value.As<std::int64_t>();
        case Kind::Float: return Number(*value.As<float>());
        case Kind::Double: return Number(*value.As<double>());
        case Kind::String:
        case Kind::Enum: return value.ToText();
        case Kind::Vec2: return Numbers(*value.As<Vec2>());
        case Kind::Vec3: return Numbers(*value.As<Vec3>());
        case Kind::Vec4: return Numbers(*value.As<Vec4>());
        case Kind::Color: return ColorToJson(*value.As<Color>());
        case Kind::Curve: return CurveToJson(*value.As<Curve>());
        case Kind::List: return ListToJson(value);
        case Kind::Record: return RecordToJson(value);
        case Kind::Shared: return RecordToJson({type.element(), type.at(value.Address(), 0)});
        case Kind::Asset:
        case Kind::Resource: break;
    }
    return nullptr;
}

}  // namespace engine
