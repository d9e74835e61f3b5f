/*
 * Walks a JSON tree and a type's tables side by side, writes what matches into the target and
 * gathers a JsonProblem for what doesn't. Reading takes two steps: CheckShape compares form and
 * number ranges with the type and leaves the target alone, then ReadChecked converts, relying on
 * that check. A record sends each known member back through Read, so one bad field doesn't stop
 * the others, while a list's elements are checked together before the list is touched. A chain of
 * Place objects on the stack remembers the way down for the messages.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/platform/Error.h"
#include "engine/platform/Parse.h"
#include "engine/reflect/Json.h"

namespace engine {
namespace {

using Cause = JsonProblem::Cause;

// Serves both steps: MissedShape asks whether there is a result, and ReadChecked parses the same
// text again for the value.
std::optional<Color> ParseColor(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    const std::string& text = json.get_ref<const std::string&>();
    return text.starts_with('#') ? ParseHexColor(text.substr(1)) : std::nullopt;
}

// Goes by value and not by notation: 3, 3.0 and 1e3 pass, 2.5 doesn't.
bool IsWholeNumber(const Json& json) {
    return json.is_number() && std::trunc(json.get<double>()) == json.get<double>();
}

bool IsNumbers(const Json& json, std::size_t count) {
    return json.is_array() && json.size() == count &&
           std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_number));
}

// An empty array passes too and gives a curve without keys.
bool IsCurve(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), [](const Json& key) { return IsNumbers(key, 2); });
}

/// Half a step above the largest float, where rounding to a float gives infinity. Any number below it in size reads as
/// the nearest float: 3.4028235e+38, the largest float's shortest text, is a little above that float and reads as it.
constexpr double kFloatEnd = 0x1p128 - 0x1p103;
// Floats just below 2^128 are 2^104 apart, so half a step is 2^103. A double holds all these
// values exactly.
static_assert(kFloatEnd - std::numeric_limits<float>::max() == 0x1p103);

/// Whether `number` fits `T`: an integer without a trip through a double, as a double can't hold every 64-bit one, and
/// a float once rounded to it.
template <class T>
bool Fits(const Json& number) {
    if constexpr (std::is_same_v<T, float>) {
        // Strictly less, because a number exactly at kFloatEnd already rounds to infinity.
        return std::abs(number.get<double>()) < kFloatEnd;
    } else {
        // Must come before the next test: is_number_integer is also true for unsigned numbers, and
        // 2^63 read as an int64_t would turn negative.
        if (number.is_number_unsigned()) return std::in_range<T>(number.get<std::uint64_t>());
        if (number.is_number_integer()) return std::in_range<T>(number.get<std::int64_t>());
        // A whole number with a point or an exponent. The lowest integer is a power of two, which a double holds.
        constexpr double kLowest = static_cast<double>(std::numeric_limits<T>::lowest());
        const double whole = number.get<double>();
        // -kLowest is one past the highest value and, unlike the highest int64_t, exact as a
        // double. For int, 2147483647.0 passes and 2147483648.0 doesn't.
        return whole >= kLowest && whole < -kLowest;
    }
}

bool AllFit(const Json& numbers) {
    return std::all_of(numbers.begin(), numbers.end(), Fits<float>);
}

/// Whether the numbers of `json`, which has the shape that `kind` takes, fit their types.
bool NumbersFit(const Json& json, Kind kind) {
    // The list of kinds is not complete on purpose of the default: a Double takes the number as it
    // is, an Enum is looked up later, and a List has its elements checked one by one in
    // CheckShape.
    switch (kind) {
        case Kind::Int: return Fits<int>(json);
        case Kind::Int64: return Fits<std::int64_t>(json);
        case Kind::Float: return Fits<float>(json);
        case Kind::Vec2:
        case Kind::Vec3:
        case Kind::Vec4: return AllFit(json);
        case Kind::Curve: return std::all_of(json.begin(), json.end(), AllFit);
        default: return true;
    }
}

/// Null when `json` has the shape that `kind` takes; otherwise that shape, in words.
const char* MissedShape(const Json& json, Kind kind) {
    const auto unless = [](bool fits, const char* shape) { return fits ? nullptr : shape; };
    switch (kind) {
        case Kind::Bool: return unless(json.is_boolean(), "true or false");
        case Kind::Int:
        case Kind::Int64: return unless(IsWholeNumber(json), "a whole number");
        case Kind::Float:
        case Kind::Double: return unless(json.is_number(), "a number");
        case Kind::String: return unless(json.is_string(), "a text");
        // An enumerator may also be given by its number, though the message asks for a name.
        case Kind::Enum: return unless(json.is_string() || IsWholeNumber(json), "a name");
        case Kind::Vec2: return unless(IsNumbers(json, 2), "[x, y]");
        case Kind::Vec3: return unless(IsNumbers(json, 3), "[x, y, z]");
        case Kind::Vec4: return unless(IsNumbers(json, 4), "[x, y, z, w]");
        case Kind::Color: return unless(ParseColor(json).has_value(), "\"#rrggbb\" or \"#rrggbbaa\"");
        case Kind::Curve: return unless(IsCurve(json), "[[time, value], ...]");
        // Looks at the outer array alone; CheckShape goes through the elements.
        case Kind::List: return unless(json.is_array(), "a list");
        case Kind::Record:
        case Kind::Shared: return unless(json.is_object(), "an object");
        // Null is a proper value here: ReadHandle resets the field for it.
        case Kind::Asset: return unless(json.is_string() || json.is_object() || json.is_null(), "a name or an object");
        case Kind::Resource: return unless(json.is_string() || json.is_null(), "a name");
    }
    return nullptr;
}

/// Where a value stands in the JSON, made into words only for a problem: a save point reads every record back.
struct Place {
    /// None for the whole.
    const Place* parent = nullptr;
    // Borrows the member's name from the JSON, so a Place must not outlive the JSON or its parent
    // Place.
    std::string_view member;
    /// For an element of a list.
    std::optional<std::size_t> index;
};

/// "items[2].level"
std::string PathOf(const Place& place) {
    // The root adds nothing, so a problem with the whole JSON has an empty field name. For
    // "items[2].level" the calls return "", "items", "items[2]" and then the full path; an element
    // of a root list is "[2]".
    if (!place.parent) return {};
    std::string path = PathOf(*place.parent);
    if (place.index) return fmt::format("{}[{}]", path, *place.index);
    return path.empty() ? std::string(place.member) : path + "." + std::string(place.member);
}

// Made for one ReadJson call, as problems only grows. It keeps a reference to the resolver, which
// must outlive it.
class Reader {
public:
    explicit Reader(const AssetResolver& resolveAsset) : _resolveAsset(resolveAsset) {}

    void Read(const Json& json, Value target, const Place& place) {
        // A failed check has already recorded its problem, and the target is left untouched.
        if (CheckShape(json, target.GetType(), place)) ReadChecked(json, target, place);
    }

    std::vector<JsonProblem> problems;

private:
    /// Looks into lists, so that one with a bad element is refused before any of it is replaced.
    bool CheckShape(const Json& json, const Type& type, const Place& place) {
        if (const char* shape = MissedShape(json, type.kind)) {
            problems.push_back({Cause::WrongType, PathOf(place), fmt::format("expected {}", shape)});
            return false;
        }
        // Must follow the shape test: Fits and AllFit read numbers without asking whether they are
        // numbers.
        if (!NumbersFit(json, type.kind)) {
            problems.push_back({Cause::DoesNotFit, PathOf(place), json.dump() + " is out of range"});
            return false;
        }
        if (type.kind != Kind::List) return true;
        // Stops at the first bad element, so a list reports one such problem at a time. Lists
        // within lists are checked to the bottom, but a record is merely known to be an object
        // here; its fields are checked when they are read.
        for (std::size_t i = 0; i < json.size(); ++i)
            if (!CheckShape(json[i], type.element(), {.parent = &place, .index = i})) return false;
        return true;
    }

    // Call it only with JSON that CheckShape has passed for this very type, since the conversions
    // below don't test the shape again. Enumerators, record members and handles can still add
    // problems, because their names are looked up here.
    void ReadChecked(const Json& json, Value target, const Place& place) {
        switch (target.GetKind()) {
            case Kind::Bool: *target.As<bool>() = json.get<bool>(); break;
            case Kind::Int: *target.As<int>() = ReadNumber<int>(json); break;
            case Kind::Int64: *target.As<std::int64_t>() = ReadNumber<std::int64_t>(json); break;
            case Kind::Float: *target.As<float>() = ReadNumber<float>(json); break;
            case Kind::Double: *target.As<double>() = json.get<double>(); break;
            case Kind::String: *target.As<std::string>() = json.get<std::string>(); break;
            case Kind::Enum: ReadEnum(json, target, place); break;
            case Kind::Vec2: *target.As<Vec2>() = ReadVector<Vec2>(json); break;
            case Kind::Vec3: *target.As<Vec3>() = ReadVector<Vec3>(json); break;
            case Kind::Vec4: *target.As<Vec4>() = ReadVector<Vec4>(json); break;
            // CheckShape has parsed this text with success, so the fallback to the old color
            // merely unwraps the optional.
            case Kind::Color: *target.As<Color>() = ParseColor(json).value_or(*target.As<Color>()); break;
            case Kind::Curve: *target.As<Curve>() = ReadCurve(json); break;
            case Kind::List: ReadList(json, target, place); break;
            case Kind::Record: ReadRecord(json, target, place); break;
            case Kind::Shared: ReadShared(json, target, place); break;
            case Kind::Asset:
            case Kind::Resource: ReadHandle(json, target, place); break;
        }
    }

    /// The number fits, as `CheckShape` has seen to, so that the conversion is defined: an integer is read as one, and
    /// a float as the nearest.
    template <class T>
    T ReadNumber(const Json& json) {
        return json.get<T>();
    }

    template <class T>
    T ReadVector(const Json& json) {
        T vector;
        // The array has exactly T::length() numbers, which CheckShape made sure of, so the index
        // stays in range.
        for (int i = 0; i < T::length(); ++i) vector[i] = ReadNumber<float>(json[static_cast<std::size_t>(i)]);
        return vector;
    }

    Curve ReadCurve(const Json& json) {
        std::vector<Curve::Key> keys;
        // The first number of a pair is the key's time and the second its value. The keys are
        // passed on in the order of the JSON.
        for (const Json& key : json) keys.push_back({ReadNumber<float>(key[0]), ReadNumber<float>(key[1])});
        return Curve(std::move(keys));
    }

    void ReadEnum(const Json& json, Value target, const Place& place) {
        const Type& type = target.GetType();
        // NumbersFit lets any whole number through for an enum, so the double goes through
        // Saturate before the lookup.
        const Enumerator* enumerator = json.is_string() ? type.FindEnumerator(json.get<std::string>())
                                                        : type.FindEnumerator(Saturate(json.get<double>()));
        if (enumerator) {
            type.setEnum(target.Address(), enumerator->value);
        } else {
            // The target isn't written in this case, and reading goes on with the next value.
            problems.push_back(
                {Cause::OutOfRange, PathOf(place), fmt::format("{} has no {}", type.Name(), json.dump())});
        }
    }

    void ReadList(const Json& json, Value target, const Place& place) {
        const Type& type = target.GetType();
        // Comes before any call of at, so that the addresses are those of the list in its new
        // size.
        type.reset(target.Address(), json.size());
        // Calls ReadChecked and not Read, as the check of the list has covered its elements;
        // checking again would repeat the work at every depth of nested lists.
        for (std::size_t i = 0; i < json.size(); ++i)
            ReadChecked(json[i], {type.element(), type.at(target.Address(), i)}, {.parent = &place, .index = i});
    }

    void ReadRecord(const Json& json, Value target, const Place& place) {
        const Type& type = target.GetType();
        // Goes through the JSON's members and not the type's fields, which is why a field that the
        // JSON lacks keeps its value.
        for (const auto& [name, member] : json.items()) {
            if (name.starts_with('$')) continue;
            const Place memberPlace{.parent = &place, .member = name};
            const auto field =
                std::ranges::find_if(type.fields, [&](const FieldInfo& each) { return name == each.name; });
            if (field != type.fields.end()) {
                // Uses Read, since a member has not been checked yet. If "level" is a text where a
                // number belongs, that is recorded and the next member is still read.
                Read(member, {field->type(), field->address(target.Address())}, memberPlace);
            } else {
                problems.push_back({Cause::UnknownField, PathOf(memberPlace), type.Name() + " has no such field"});
            }
        }
    }

    void ReadShared(const Json& json, Value target, const Place& place) {
        const Type& type = target.GetType();
        // The address is asked for after the reset, so the record is read into what the reset
        // left, and fields that the JSON lacks keep the values found there.
        type.reset(target.Address(), 0);
        ReadRecord(json, {type.element(), type.at(target.Address(), 0)}, place);
    }

    void ReadHandle(const Json& json, Value target, const Place& place) {
        const Type& type = target.GetType();
        // Turns whatever standard exception the resolver or the setters throw into a problem of
        // this one field, so that the rest of the JSON is still read.
        try {
            // Null is dealt with first, as get<std::string> below would throw for it. What remains
            // for a resource is a string.
            if (json.is_null()) {
                type.reset(target.Address(), 0);
            } else if (type.kind == Kind::Asset) {
                ReadAsset(json, target);
            } else if (!type.setResource(target.Address(), json.get<std::string>())) {
                throw Error("nothing of this kind is named {}", json.dump());
            }
        } catch (const std::exception& error) {
            problems.push_back({Cause::OutOfRange, PathOf(place), error.what()});
        }
    }

    void ReadAsset(const Json& json, Value target) {
        // ReadJson's default resolver is an empty function. Calling that would throw too, but with
        // a message that says nothing of the cause.
        if (!_resolveAsset) throw Error("only a configuration file can refer to an asset");
        const Type& type = target.GetType();
        // Stays null for a type without an element, in which case the resolver gets no declared
        // type and the message below names the field's own type.
        const Type* declared = type.element ? &type.element() : nullptr;
        // The resolver may find an asset of another type; setAsset then returns false, and
        // ReadHandle records the error thrown here.
        if (!type.setAsset(target.Address(), _resolveAsset(json, declared)))
            throw Error("expected an asset of type {}", (declared ? *declared : type).Name());
    }

    const AssetResolver& _resolveAsset;
};

}  // namespace

std::vector<JsonProblem> ReadJson(const Json& json, Value target, const AssetResolver& resolveAsset) {
    Reader reader(resolveAsset);
    // The empty Place has no parent, which marks it as the root for PathOf.
    reader.Read(json, target, {});
    // A member of a local object isn't moved by a plain return, so without std::move the vector
    // would be copied.
    return std::move(reader.problems);
}

}  // namespace engine
