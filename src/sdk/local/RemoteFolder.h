#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace sdk {

/// Remote configuration from a folder: the flat object in `remote.json`, with its feature files beside it.
class RemoteFolder {
public:
    explicit RemoteFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Reads the file. False, with a warning and no values, when it is missing or broken.
    bool Fetch();

    /// All that was fetched, as one JSON object.
    const std::string& Text() const { return _text; }
    /// Any value as text; empty when absent. In a feature's map the paths are whole, or empty where they were refused.
    std::string Value(const std::string& key) const;

private:
    std::filesystem::path _folder;
    std::string _text = "{}";
    std::map<std::string, std::string> _values;
};

}  // namespace sdk
