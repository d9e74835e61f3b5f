/*
 * Walks the fields of the listed assets, asks for a remote text under each field's key and writes
 * it into the asset. Each write hands back an Undo, so that a value which parses but fails the
 * asset's Validate can be withdrawn. A completed fetch, OnStart or both begin a pass, as the
 * configuration says. One bad value is logged and the pass goes on with the next field.
 */
#include "services/remote/RemoteAssetOverridesController.h"

#include "engine/platform/Parse.h"
#include "sdk/QVKAnalytics.h"

namespace services {
namespace {

/// Puts a field back as it was.
using Undo = std::function<void()>;

template <class T>
Undo Replace(const Value& field, T value) {
    // T must be the field's own type, which Override has tested. The Undo keeps this bare pointer,
    // so it must not outlive the asset.
    T* target = field.As<T>();
    return [target, old = std::exchange(*target, std::move(value))] { *target = old; };
}

template <class T>
Undo ReplaceFromText(const Value& field, const std::string& text) {
    // Replacing the value with itself changes nothing, but captures the old one before SetFromText
    // writes. If that fails the Undo is dropped, so SetFromText must leave the field alone when it
    // returns false.
    const Undo undo = Replace(field, *field.As<T>());
    if (!field.SetFromText(text)) throw Error("\"{}\" can't be read", text);
    return undo;
}

Undo OverrideBoolean(const Value& field, const std::string& text) {
    // Any other text, such as "0" or "yes", means false and is no error.
    return Replace(field, text == "1" || text == "True" || text == "true" || text == "TRUE");
}

Undo OverrideEnum(const Value& field, const std::string& text) {
    const Type& type = field.GetType();
    const int old = type.getEnum(field.Address());
    if (!field.SetFromText(text)) {
        // Only a number without a name, for a type whose name ends in "Difficulty", falls back: an
        // unnamed "7" becomes Normal. An unknown word, or the same "7" for another enum, throws.
        const bool isUnnamedDifficulty = ParseNumber<int>(text) && type.Name().ends_with("Difficulty");
        if (!isUnnamedDifficulty || !field.SetFromText("Normal")) throw Error("\"{}\" is no {}", text, type.Name());
        Log::Warning("The remote difficulty {} has no name, and counts as Normal", text);
    }
    return [field, old] { field.GetType().setEnum(field.Address(), old); };
}

constexpr auto OverrideInteger = ReplaceFromText<int>;
constexpr auto OverrideFloat = ReplaceFromText<float>;
constexpr auto OverrideString = ReplaceFromText<std::string>;
constexpr auto OverrideListInt = ReplaceFromText<std::vector<int>>;
constexpr auto OverrideListFloat = ReplaceFromText<std::vector<float>>;
constexpr auto OverrideListString = ReplaceFromText<std::vector<std::string>>;

/// Throws, with nothing changed, when the text doesn't suit the field.
Undo Override(const Value& field, const std::string& text) {
    if (field.As<bool>()) return OverrideBoolean(field, text);
    if (field.As<int>()) return OverrideInteger(field, text);
    if (field.As<float>()) return OverrideFloat(field, text);
    // The C++ type of an enum isn't known here, so it is recognised by its kind and saved as an
    // int.
    if (field.GetKind() == Kind::Enum) return OverrideEnum(field, text);
    if (field.As<std::string>()) return OverrideString(field, text);
    if (field.As<std::vector<int>>()) return OverrideListInt(field, text);
    if (field.As<std::vector<float>>()) return OverrideListFloat(field, text);
    if (field.As<std::vector<std::string>>()) return OverrideListString(field, text);
    throw Error("a field of this type can't be overridden");
}

}  // namespace

void RemoteAssetOverridesController::OnCreate() {
    if (!_config) throw Error("RemoteAssetOverridesController lacks its configuration");
    if (_config->runOnRemoteFetchedEvent)
        sdk::QVKAnalytics::OnRemoteFetchCompletedEvent.Add(this, &RemoteAssetOverridesController::OverrideAssets);
    Object().KeepAcrossLoads();
}

void RemoteAssetOverridesController::OnStart() {
    // No fetch precedes this pass, so it uses whatever values can be had at start.
    if (_config && _config->runOnStart) OverrideAssets(true);
}

void RemoteAssetOverridesController::OverrideAssets(bool success) {
    if (!success) return;
    for (const ConfigAssetPtr& asset : _config->remotelyControlledAssets) {
        if (!asset) continue;
        for (const Field& field : asset->Fields()) {
            if (_config->IsTypeSupported(field.value.GetType()) &&
                !_config->IsFieldExcluded(GetFieldName(*asset, field)))
                TryOverrideFieldRemotely(*asset, field);
        }
    }
}

void RemoteAssetOverridesController::TryOverrideFieldRemotely(ConfigAsset& asset, const Field& field) {
    const std::string key = GetFieldName(asset, field);
    const std::string text = GetRemoteValueForField(key);
    if (_config->printDebugs) Log::Info("{} has {}", key, text.empty() ? "no override" : "the override " + text);
    // An empty text stands for no override, so a string field can't be emptied remotely.
    if (text.empty()) return;

    Undo undo;
    try {
        undo = Override(field.value, text);
        // Runs after each field and not after the whole pass, so a value must also suit the fields
        // that are still to be overridden.
        asset.Validate();
    } catch (const Error& error) {
        // Empty if Override itself threw, as nothing was changed then; calling an empty function
        // would throw out of this handler.
        if (undo) undo();
        Log::Warning("Remote value {} keeps its default: {}", key, error.what());
    }
}

std::string RemoteAssetOverridesController::GetFieldName(const ConfigAsset& asset, const Field& field) const {
    return _config->useAssetNamePrefix ? asset.Name() + "_" + field.name : field.name;
}

std::string RemoteAssetOverridesController::GetRemoteValueForField(const std::string& fieldName) {
    return sdk::QVKAnalytics::GetStringValue(fieldName);
}

}  // namespace services
