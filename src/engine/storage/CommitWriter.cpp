#include "engine/storage/CommitWriter.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {

CommitWriter::CommitWriter(FileSet files, std::shared_ptr<FolderClaim> claim, ToldAtStart told)
    : _files(std::move(files)),
      _claim(std::move(claim)),
      _owned(static_cast<std::size_t>(_files.Count())),
      _hasLostBackups(told.lostBackups),
      _isFolderUnsynced(told.unsyncedFolder),
      _thread([this] { Loop(); }) {}

CommitWriter::~CommitWriter() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

std::uint64_t CommitWriter::Hand(Commit commit) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(_mutex);
        // One that waits and hasn't started is older, and is taken by this one: it counts as finished with it.
        _waiting = std::move(commit);
        number = ++_handed;
    }
    _changed.notify_all();
    return number;
}

void CommitWriter::WaitFor(std::uint64_t number) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _finished >= number; });
}

std::vector<std::string> CommitWriter::TakeErrors() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_errors, {});
}

std::vector<std::string> CommitWriter::TakeWarnings() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_warnings, {});
}

bool CommitWriter::HasFailed() {
    const std::lock_guard lock(_mutex);
    return _hasFailed;
}

void CommitWriter::Loop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return _waiting || _isStopping; });
        if (!_waiting) return;
        Commit commit = *std::move(_waiting);
        _waiting.reset();
        const std::uint64_t number = _handed;
        lock.unlock();
        Write(std::move(commit));
        lock.lock();
        _finished = number;
        _changed.notify_all();
    }
}

bool CommitWriter::HoldFolder(Commit& commit, std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    if (!_claim) return true;
    FolderClaim::Standing standing = _claim->Hold();
    if (!standing.isHeld) {
        errors.push_back(fmt::format("Could not write {}: {}", _files.Folder().string(), standing.news));
        return false;
    }
    if (!standing.news.empty()) warnings.push_back(std::move(standing.news));
    if (standing.folder != _folder) {
        _folder = standing.folder;
        _owned.assign(_owned.size(), false);
    }
    if (_folder == 0) return true;

    // The start read nothing of a folder that came later: a damaged file in place there is set aside before it is
    // replaced, which also keeps it from becoming a backup, and one that the system won't let the game read, a backup
    // too, is not written over at all, at this commit or any other, until it can be read.
    commit.isWholeInPlace.assign(_owned.size(), true);
    commit.setsAside.assign(_owned.size(), false);
    try {
        _files.CheckReadable();
        for (int file = 0; file < _files.Count(); ++file) {
            const auto index = static_cast<std::size_t>(file);
            if (_owned[index] || !FileSet::Exists(_files.PathOf(file))) continue;
            commit.setsAside[index] = !FileSet::ReadObject(_files.PathOf(file));
        }
    } catch (const std::filesystem::filesystem_error& error) {
        errors.push_back(
            fmt::format("Could not write {}: it can't be read: {}", error.path1().string(), error.code().message()));
        return false;
    }
    return true;
}

void CommitWriter::Write(Commit commit) {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool hasLanded = false;
    try {
        hasLanded = HoldFolder(commit, errors, warnings) && Land(commit, errors, warnings);
    } catch (const std::exception& error) {
        // Such as a file too big to read into memory: a failed commit like any other, and not the end of the game.
        errors.push_back(fmt::format("Could not write {}: {}", _files.Folder().string(), error.what()));
    }

    const std::lock_guard lock(_mutex);
    _hasFailed = !hasLanded;
    _errors.insert(_errors.end(), errors.begin(), errors.end());
    _warnings.insert(_warnings.end(), warnings.begin(), warnings.end());
}

bool CommitWriter::Land(Commit& commit, std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    // A file that a commit of this run has replaced is the game's own: whole, and never to be set aside.
    commit.setsAside.resize(_owned.size());
    commit.isWholeInPlace.resize(_owned.size(), true);
    for (std::size_t file = 0; file < _owned.size(); ++file) {
        if (!_owned[file]) continue;
        commit.setsAside[file] = false;
        commit.isWholeInPlace[file] = true;
    }

    const CommitReport report{
        .setAside =
            [&](const std::filesystem::path& file, const std::filesystem::path& corrupt) {
                errors.push_back(FileSet::SetAsideMessage(file, FileSet::kNotAnObject, corrupt));
            },
        .recorded =
            [&] {
                for (std::size_t file = 0; file < _owned.size(); ++file)
                    if (commit.contents[file]) _owned[file] = true;
            },
        .finishedCut = [&](const std::string& news) { warnings.push_back(news); },
        .lostBackups =
            [&](const std::filesystem::filesystem_error& why) {
                // Told once, until backups are made again.
                if (!std::exchange(_hasLostBackups, true)) warnings.push_back(FileSet::LostBackupsMessage(why));
            },
        .backedUp = [&] { _hasLostBackups = false; },
        .unsyncedFolder =
            [&] {
                if (!std::exchange(_isFolderUnsynced, true))
                    warnings.push_back(FileSet::UnsyncedFolderMessage(_files.Folder()));
            },
    };
    try {
        _files.Write(commit, report);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        const std::filesystem::path& where = error.path1().empty() ? _files.Folder() : error.path1();
        errors.push_back(fmt::format("Could not write {}: {}", where.string(), error.code().message()));
    }
    return false;
}

}  // namespace engine
