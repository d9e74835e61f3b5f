#pragma once

#include <filesystem>
#include <map>
#include <string>

/// A new, empty folder that is removed with all it holds.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& name, const std::string& text) const;
    /// Empty when the file is missing.
    std::string Read(const std::string& name) const;
    bool Has(const std::string& name) const { return std::filesystem::exists(_path / name); }

private:
    std::filesystem::path _path;
};

/// Every file and folder under `folder` by its relative path, with its mode and what each file holds, so that two
/// snapshots differ when anything in the folder has changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);
