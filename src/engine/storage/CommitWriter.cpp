#include "engine/storage/CommitWriter.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {

CommitWriter::CommitWriter(FileSet files)
    : _files(std::move(files)), _owned(static_cast<std::size_t>(_files.Count())), _thread([this] { Loop(); }) {}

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

void CommitWriter::Write(Commit commit) {
    std::vector<std::string> errors;
    bool hasFailed = false;
    // A file that a commit of this run has replaced is the game's own: whole, and never to be set aside.
    commit.setsAside.resize(_owned.size());
    for (std::size_t file = 0; file < _owned.size(); ++file)
        if (_owned[file]) commit.setsAside[file] = false;
    bool ownsAllInPlace = true;
    for (int file = 0; file < _files.Count(); ++file)
        ownsAllInPlace &= _owned[static_cast<std::size_t>(file)] || !FileSet::Exists(_files.PathOf(file));
    if (ownsAllInPlace) commit.backsUp = true;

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
    };
    try {
        _files.Write(commit, report);
    } catch (const std::filesystem::filesystem_error& error) {
        hasFailed = true;
        const std::filesystem::path& where = error.path1().empty() ? _files.Folder() : error.path1();
        errors.push_back(fmt::format("Could not write {}: {}", where.string(), error.code().message()));
    } catch (const std::exception& error) {
        hasFailed = true;
        errors.push_back(fmt::format("Could not write {}: {}", _files.Folder().string(), error.what()));
    }

    const std::lock_guard lock(_mutex);
    _hasFailed = hasFailed;
    _errors.insert(_errors.end(), errors.begin(), errors.end());
}

}  // namespace engine
