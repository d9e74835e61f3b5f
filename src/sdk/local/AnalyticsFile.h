#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/storage/FolderClaim.h"
#include "sdk/PublisherService.h"

namespace sdk {

/// Writes one JSON line per event to `analytics.jsonl` in the data folder, and tells the `Journal`. A full file becomes
/// `analytics.1.jsonl`, in place of the one before. Each line asks the folder's claim first, so that it goes where the
/// saves go, and nowhere while another copy of the game holds the folder.
class AnalyticsFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 2 << 20;

    /// A null `claim` writes nothing.
    explicit AnalyticsFile(std::shared_ptr<engine::FolderClaim> claim, std::uintmax_t limitInBytes = kDefaultLimit)
        : _claim(std::move(claim)), _limit(limitInBytes) {}

    void Append(const AnalyticsEvent& event);

    /// Opens `file` to append one line, or makes it: a descriptor, or -1 with `error` saying why. Close-on-exec, so
    /// that no program the game starts holds the file, and never waiting on what isn't a regular file, which it
    /// refuses.
    static int OpenForLine(const std::filesystem::path& file, std::error_code& error);

private:
    void WriteLine(const std::string& line);

    std::shared_ptr<engine::FolderClaim> _claim;
    std::uintmax_t _limit;
    /// Each kind of failure warns once: a folder that isn't held, and a write that fails.
    bool _hasWarnedOfClaim = false;
    bool _hasWarnedOfWrite = false;
};

}  // namespace sdk
