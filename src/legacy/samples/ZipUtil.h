#pragma once

#include <optional>
#include <string>
#include <vector>

/// The outline of an archive utility. All three operations do nothing.
namespace legacy::ZipUtil {

inline void Unzip(const std::string& /*zipFilePath*/, const std::string& /*location*/) {}
inline void Zip(const std::string& /*zipFileName*/, const std::vector<std::string>& /*files*/) {}

inline std::optional<std::vector<std::string>> ZipDirectoryContents(const std::string& /*zipFileName*/,
                                                                    const std::string& /*directoryPath*/) {
    return std::nullopt;
}

}  // namespace legacy::ZipUtil
