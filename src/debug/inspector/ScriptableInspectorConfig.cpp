/*
 * Decides how the inspector shows each type of config field, and copies the fields of all configs
 * to the clipboard as text. One function maps a type to its label, widget, color and remote flag,
 * and the other methods read their answer from that entry. The entries hold pointers to members,
 * so one mapping serves every config object, and each object supplies its own templates and
 * colors.
 */
#include "debug/inspector/ScriptableInspectorConfig.h"

#include <algorithm>

#include "engine/platform/Clipboard.h"

namespace debug {
namespace {

using Config = ScriptableInspectorConfig;

/// How the inspector treats one type of field.
struct FieldType {
    const char* label;
    Config::WidgetTemplate Config::*widget;
    Color Config::*color;
    bool isRemote = false;
};

// Doubles as the mark of an unsupported type, which still gets the plain text widget and a color.
constexpr FieldType kOther{"", &Config::fieldStringTemplate, &Config::typeColorOther};

FieldType FieldTypeOf(const Type& type) {
    switch (type.kind) {
        case Kind::Bool: return {"Boolean", &Config::fieldBoolTemplate, &Config::typeColorBoolean, true};
        case Kind::Int: return {"Int32", &Config::fieldStringTemplate, &Config::typeColorInteger, true};
        case Kind::Float: return {"Single", &Config::fieldStringTemplate, &Config::typeColorFloat, true};
        case Kind::String: return {"String", &Config::fieldStringTemplate, &Config::typeColorString, true};
        // The label stays empty here because GetLabelForType builds an enum's label from the
        // type's name.
        case Kind::Enum: return {"", &Config::fieldEnumTemplate, &Config::typeColorEnum, true};
        // From here on the remote flag is left out, so vectors, colors and lists count as not
        // remote.
        case Kind::Vec2: return {"Vector2", &Config::fieldVectorTwoTemplate, &Config::typeColorVectorTwo};
        case Kind::Vec3: return {"Vector3", &Config::fieldVectorThreeTemplate, &Config::typeColorVectorThree};
        case Kind::Color: return {"Color", &Config::fieldColorTemplate, &Config::typeColorColor};
        case Kind::List:
            switch (type.element().kind) {
                case Kind::Float: return {"Single]", &Config::fieldListFloatTemplate, &Config::typeColorListFloat};
                case Kind::Int: return {"Int32]", &Config::fieldListIntTemplate, &Config::typeColorListInt};
                default: return kOther;
            }
        default: return kOther;
    }
}

}  // namespace

bool ScriptableInspectorConfig::IsTypeSupported(const Type& type) {
    // The color tells supported types apart, as the text widget is also used for numbers and
    // strings. A new supported type therefore needs a color member other than typeColorOther.
    return FieldTypeOf(type).color != kOther.color;
}

std::vector<Field> ScriptableInspectorConfig::SupportedFields(ConfigAsset& asset) {
    std::vector<Field> fields = asset.Fields();
    std::erase_if(fields, [](const Field& field) { return !IsTypeSupported(field.value.GetType()); });
    return fields;
}

std::string ScriptableInspectorConfig::GetLabelForType(const Type& type) {
    if (type.kind != Kind::Enum) return FieldTypeOf(type).label;
    std::string name = type.Name();
    // Replaces one scope mark per round until none is left: "a::B::C" becomes "a+B::C" and then
    // "a+B+C".
    for (std::size_t scope; (scope = name.find("::")) != std::string::npos;) name.replace(scope, 2, "+");
    return name;
}

auto ScriptableInspectorConfig::GetWidgetTemplateForType(const Type& type) const -> const WidgetTemplate& {
    // The reference points into this config, so it must not outlive it.
    return this->*FieldTypeOf(type).widget;
}

Color ScriptableInspectorConfig::GetColorForType(const Type& type) const {
    return this->*FieldTypeOf(type).color;
}

void ScriptableInspectorConfig::CopyDataToClipboard() const {
    std::string text;
    for (const ConfigAssetPtr& asset : configs)
        for (const Field& field : SupportedFields(*asset))
            text += fmt::format("{}\t{}\t{}\n", asset->Name(), field.name, field.value.ToText());
    Clipboard::SetText(text);
    Log::Info("Configuration data copied to the clipboard");
}

// Walks the same fields in the same order as CopyDataToClipboard, so each flag belongs to the
// field at the same place in that text. Changing the order or the filter in one of them breaks the
// match.
void ScriptableInspectorConfig::CopyRemoteConfigurationStateToClipboard() const {
    std::string text;
    for (const ConfigAssetPtr& asset : configs)
        for (const Field& field : SupportedFields(*asset))
            text += FieldTypeOf(field.value.GetType()).isRemote ? "1\n" : "0\n";
    Clipboard::SetText(text);
    Log::Info("Remote configuration state copied to the clipboard");
}

void ScriptableInspectorConfig::OnLoaded() {
    // Both copy methods dereference every entry without a check, so a null one is refused at load.
    if (std::ranges::count(configs, nullptr) > 0) throw Error("configs: an entry is null");
}

}  // namespace debug
