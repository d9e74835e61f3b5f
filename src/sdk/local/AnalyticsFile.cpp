/*
 * Turns each event into compact JSON, appends it to a file as one line and records the same
 * details in the journal. `Append` builds the details once, and `WriteLine` then asks the claim,
 * moves a full file aside and writes. The file is opened and closed for each line, so no
 * descriptor is kept between events. Without a claim only the journal gets the event.
 */
#include "sdk/local/AnalyticsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/Journal.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Disk.h"

namespace sdk {
namespace {

using Json = nlohmann::ordered_json;

// Line breaks inside strings come out escaped, so an event can't spread over two lines. Invalid
// UTF-8 is replaced, where the default handler would throw.
std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Details(const AnalyticsEvent& event) {
    // An explicit object, so that an event without parameters gives {} and not null.
    Json params = Json::object();
    for (const EventParam& param : event.params)
        std::visit([&](const auto& value) { params[param.key] = value; }, param.value);

    Json details{{"channel", event.channel}, {"params", std::move(params)}};
    if (event.mission) details["mission"] = *event.mission;
    if (event.isTimed) details["timed"] = true;
    if (event.isInternal) details["internal"] = true;
    return details;
}

/// Why the line wasn't written whole, or nothing.
std::error_code AppendTo(const std::filesystem::path& file, std::string_view line) {
    std::error_code error;
    const int descriptor = AnalyticsFile::OpenForLine(file, error);
    if (descriptor < 0) return error;
    // `write` may take only part of the line: if 60 of 100 bytes go out, the next round sends the
    // other 40.
    while (!line.empty()) {
        const ssize_t written = write(descriptor, line.data(), line.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            // `errno` is saved before `close`, which could overwrite it.
            error.assign(errno, std::generic_category());
            break;
        }
        line.remove_prefix(static_cast<std::size_t>(written));
    }
    close(descriptor);
    return error;
}

std::string Timestamp() {
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(engine::Time::Calendar())));
}

}  // namespace

int AnalyticsFile::OpenForLine(const std::filesystem::path& file, std::error_code& error) {
    return engine::Disk::OpenFile(file, O_WRONLY | O_CREAT | O_APPEND, error);
}

void AnalyticsFile::Append(const AnalyticsEvent& event) {
    const Json details = Details(event);
    if (_claim) {
        Json line{{"time", Timestamp()}, {"name", event.name}};
        // None of the detail keys is "time" or "name", so the merge only adds keys after those
        // two.
        line.update(details);
        WriteLine(OneLine(line) + '\n');
    }
    engine::Journal::Record({"analytics", event.name, "", OneLine(details)});
}

// Uses `_claim` unchecked, so call it only when there is one, as `Append` does.
void AnalyticsFile::WriteLine(const std::string& line) {
    const std::filesystem::path& folder = _claim->Folder();
    const std::filesystem::path file = folder / "analytics.jsonl";
    const engine::FolderClaim::Standing standing = _claim->Hold();
    if (!standing.isHeld) {
        if (!std::exchange(_hasWarnedOfClaim, true))
            engine::Log::Warning("Could not write {}: {}", file.string(), standing.news);
        return;
    }
    if (!standing.news.empty()) engine::Log::Warning("{}", standing.news);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file sets `error` and is not moved. With the default limit of 2097152 bytes, a
    // file of 2097100 still takes a line of 52, but one of 53 moves it aside first.
    if (!error && size + line.size() > _limit) std::filesystem::rename(file, folder / "analytics.1.jsonl", error);

    const std::error_code failure = AppendTo(file, line);
    if (failure && !std::exchange(_hasWarnedOfWrite, true))
        engine::Log::Warning("Could not write {}: {}", file.string(), failure.message());
}

}  // namespace sdk
