/*
 * Goes from a feature name to its map of paths, from there to one path, and then to the file on
 * disk. GetFeatureFilesWithPaths fetches and parses the map anew on each call, and the single-file
 * lookups reach it through MappedPath. The integer and string getters go on to parse the file
 * itself as JSON. Lookups yield nothing until OnRemoteConfigReadyEvent has stored the text and set
 * isLoaded, so Initialize must have subscribed before the event is raised.
 */
#include "services/remote/QVKRemoteConfigFilesUtilities.h"

#include <strings.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeOf.h"
#include "sdk/QVKAnalytics.h"
#include "sdk/QVKJson.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;
using Files = QVKRemoteConfigFilesUtilities;

const std::string kFeaturePrefix = "fileConfig_";

void Warn(std::string_view problem) {
    Log::Warning("QVKRemoteConfigFilesUtilities:: {}", problem);
}

void WarnOfFile(std::string_view problem, const std::string& feature, const std::string& fileName) {
    Warn(fmt::format("{} for feature: {}, file: {}", problem, feature, fileName));
}

bool CheckLoaded() {
    if (!*Files::isLoaded) Warn("remote config is not ready yet");
    return *Files::isLoaded;
}

// The error_code overload reports failure as false instead of throwing, so an empty path or a
// directory is simply no file.
bool IsFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // On some platforms a stream opens on a directory too, so an open stream alone doesn't prove
    // that there is a file.
    if (!in || !IsFile(path)) throw Error("Could not read the remote file {}", path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The path as the feature's map has it, which may be empty.
std::optional<std::string> MappedPath(const std::string& feature, const std::string& fileName) {
    const auto files = Files::GetFeatureFilesWithPaths(feature);
    if (!files) return std::nullopt;
    // Checked before at(), whose own exception would name neither the feature nor the file.
    if (!files->contains(fileName)) throw Error("The remote feature {} has no file {}", feature, fileName);
    return files->at(fileName);
}

/// Nothing when there is no such file to read.
std::optional<std::string> ReadExisting(const std::string& feature, const std::string& fileName) {
    const auto path = MappedPath(feature, fileName);
    if (!path) return std::nullopt;
    // A missing file ends in a warning here, so ReadWhole throws only if the file can't be opened
    // after all.
    if (IsFile(*path)) return ReadWhole(*path);
    WarnOfFile("File path is empty or file does not exist", feature, fileName);
    return std::nullopt;
}

// The result refers into `file`, which must outlive it. A const operator[] requires the key to
// exist, hence the check. contains is also false for anything but an object, so a file holding [1,
// 2] throws here too.
const Json& Member(const Json& file, const std::string& fileName, const std::string& key) {
    if (!file.contains(key)) throw Error("The remote file {} has no member {}", fileName, key);
    return file[key];
}

}  // namespace

void Files::Initialize() {
    Log::Info("QVKRemoteConfigFilesUtilities Initialize");
    sdk::QVKAnalytics::OnRemoteConfigReadyEvent.Add(&OnRemoteConfigReadyEvent);
}

void Files::OnRemoteConfigReadyEvent(const std::string& json) {
    Log::Info("QVKRemoteConfigFilesUtilities::OnRemoteConfigReadyEvent remoteConfigJson = {}", json);
    // Both are set before OnRemoteReady is raised, so that a listener can look up files at once.
    remoteConfigJson = json;
    isLoaded = true;
    if (OnRemoteReady.Count() == 0) Log::Info("QVKRemoteConfigFilesUtilities:: OnRemoteReady is null");
    OnRemoteReady.Raise();
}

std::optional<int> Files::GetIntValue(const std::string& feature, const std::string& fileName, const std::string& key) {
    Log::Info("QVKRemoteConfigFilesUtilities:: GetIntValue feature: {}, fileName: {}, key: {}", feature, fileName, key);
    // Asked before ReadExisting, whose map lookup would log a warning for the same state; here it
    // is only an info line.
    if (!*isLoaded) {
        Log::Info("QVKRemoteConfigFilesUtilities:: GetIntValue:remote config is not ready yet");
        return std::nullopt;
    }
    const auto text = ReadExisting(feature, fileName);
    if (!text) return std::nullopt;

    const Json file = sdk::QVKJson::Deserialize(*text);
    // Testing for an object first keeps Member from throwing on other JSON, which gets the warning
    // below. A missing key in an object still throws. 5 is accepted, while 5.0 and "5" are not
    // integers and get the warning.
    if (file.is_object() && Member(file, fileName, key).is_number_integer()) {
        // Cut down to 32 bits, 4294967297 would be 1 and 2147483648 a negative number: the reader refuses it.
        int value = 0;
        // ReadJson returns its complaint as text, so an empty result means that `value` has been
        // filled.
        if (ReadJson(file[key], ValueOf(value)).empty()) return value;
        Log::Error("The remote file {} of feature {} has {} for {}, which is out of range: its default is kept",
                   fileName, feature, file[key].dump(), key);
        return std::nullopt;
    }

    Warn(fmt::format("Key not found or value is not an integer for feature: {}, file: {}, key: {}", feature, fileName,
                     key));
    return std::nullopt;
}

std::optional<std::string> Files::GetStringValue(const std::string& feature, const std::string& fileName,
                                                 const std::string& key) {
    // Before the configuration has arrived this gives nothing without a warning, since
    // ReadExisting is never called.
    const auto text = *isLoaded ? ReadExisting(feature, fileName) : std::nullopt;
    if (!text) return std::nullopt;

    const Json file = sdk::QVKJson::Deserialize(*text);
    const Json& value = Member(file, fileName, key);
    // Nothing is converted: the number 5 gives no value, not "5".
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Files::ReadFileBytes(const std::string& feature, const std::string& fileName) {
    // Readiness needs no check here, because the map lookup inside makes it.
    const auto text = ReadExisting(feature, fileName);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Files::ReadFileText(const std::string& feature, const std::string& fileName) {
    // Goes through GetFilePath and not ReadExisting, so only an empty path gives a warning and no
    // value; a path that leads to no file throws in ReadWhole.
    const auto path = GetFilePath(feature, fileName);
    return path ? std::optional(ReadWhole(*path)) : std::nullopt;
}

std::optional<std::string> Files::GetFilePath(const std::string& feature, const std::string& fileName) {
    auto path = MappedPath(feature, fileName);
    // An optional without a value also differs from "", so a failed map lookup returns here as
    // nothing, its warning already logged. Only a mapped but empty path goes on to the warning
    // below.
    if (path != "") return path;
    WarnOfFile("File path is empty", feature, fileName);
    return std::nullopt;
}

std::optional<std::string> Files::GetFileExtension(const std::string& feature, const std::string& fileName) {
    const auto path = GetFilePath(feature, fileName);
    // "a/b.json" gives ".json"; "a/b" gives an empty string, which is still a value.
    return path ? std::optional(std::filesystem::path(*path).extension().string()) : std::nullopt;
}

bool Files::IsFileType(const std::string& feature, const std::string& fileName, const std::string& extension) {
    const auto actual = GetFileExtension(feature, fileName);
    // The case of letters is ignored but the dot counts: for "a/b.json", ".JSON" matches and
    // "json" does not.
    return actual && strcasecmp(actual->c_str(), extension.c_str()) == 0;
}

std::int64_t Files::GetFileSize(const std::string& feature, const std::string& fileName) {
    // Takes MappedPath instead of GetFilePath, so that an empty path fails in file_size and is
    // warned of once.
    const auto path = MappedPath(feature, fileName);
    if (!path) return -1;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*path, error);
    // On failure the size is the largest uintmax_t, so the error code decides, not the number.
    if (!error) return static_cast<std::int64_t>(size);
    WarnOfFile("File not found or path is empty", feature, fileName);
    return -1;
}

bool Files::FileExists(const std::string& feature, const std::string& fileName) {
    return GetFilePath(feature, fileName).has_value();
}

bool Files::FeatureFileExists(const std::string& feature) {
    return GetFeatureFilesWithPaths(feature).has_value();
}

std::optional<std::map<std::string, std::string>> Files::GetFeatureFilesWithPaths(const std::string& feature) {
    if (!CheckLoaded()) return std::nullopt;

    const Json map = sdk::QVKJson::Deserialize(sdk::QVKAnalytics::GetStringValue(kFeaturePrefix + feature));
    if (!map.is_object() || map.empty()) {
        Warn("fileConfigDictionary is null or empty for feature: " + feature);
        return std::nullopt;
    }
    std::map<std::string, std::string> files;
    // A path that is not a string becomes "". The name stays in the map, so asking for it ends in
    // a warning and not in MappedPath's throw.
    for (const auto& [name, path] : map.items()) files[name] = path.is_string() ? path.get<std::string>() : "";
    return files;
}

std::optional<std::vector<std::string>> Files::ListFeaturesFiles() {
    if (!CheckLoaded() || remoteConfigJson->empty()) return std::nullopt;

    // The feature names aren't known beforehand, so the whole text is searched instead of asking
    // for one key.
    const Json config = sdk::QVKJson::Deserialize(*remoteConfigJson);
    if (!config.is_object() || config.empty()) {
        Warn("remoteConfigDictionary is null or empty or not valid JSON");
        return std::nullopt;
    }
    std::vector<std::string> features;
    // The key "fileConfig_shop" is listed as "shop", the form that the other methods take. The
    // values are not looked at, so a listed feature may still have no usable map.
    for (const auto& [key, value] : config.items())
        if (key.starts_with(kFeaturePrefix)) features.push_back(key.substr(kFeaturePrefix.size()));
    if (!features.empty()) return features;

    Warn("No features found in remoteConfigDictionary");
    return std::nullopt;
}

}  // namespace services
