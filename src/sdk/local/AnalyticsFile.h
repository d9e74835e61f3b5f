#pragma once

#include <cstdint>
#include <filesystem>

#include "sdk/PublisherService.h"

namespace sdk {

/// Writes one JSON line per event to `analytics.jsonl`, and tells the `Journal`. A full file becomes
/// `analytics.1.jsonl`, in place of the one before.
class AnalyticsFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 2 << 20;

    /// An empty `folder` writes nothing.
    explicit AnalyticsFile(std::filesystem::path folder, std::uintmax_t limitInBytes = kDefaultLimit)
        : _folder(std::move(folder)), _limit(limitInBytes) {}

    void Append(const AnalyticsEvent& event);

private:
    void WriteLine(const std::string& line);

    std::filesystem::path _folder;
    std::uintmax_t _limit;
    bool _hasWarned = false;
};

}  // namespace sdk
