#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/FileSet.h"

namespace engine {

/// Writes the commits of one `FileSet` on a thread of its own, so that no frame waits on the disk. A commit that is
/// handed over while another waits takes its place; they land in the order they were handed over.
class CommitWriter {
public:
    explicit CommitWriter(FileSet files);
    CommitWriter(const CommitWriter&) = delete;
    CommitWriter& operator=(const CommitWriter&) = delete;
    /// Finishes what it was handed, then stops.
    ~CommitWriter();

    /// Returns the commit's number, which counts up from 1.
    std::uint64_t Hand(Commit commit);
    /// Until the commit of that number, and every one before it, has landed or failed.
    void WaitFor(std::uint64_t number);

    /// What went wrong, and what was set aside, since the last call, for the game's thread to log.
    std::vector<std::string> TakeErrors();
    /// Whether the last commit that was tried failed, so that the next must try again.
    bool HasFailed();

private:
    void Loop();
    void Write(Commit commit);

    /// Only the writer's thread uses it.
    FileSet _files;
    /// By the file's place: whether a commit of this run has replaced it, so that the file in place is whole.
    std::vector<bool> _owned;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Commit> _waiting;
    std::uint64_t _handed = 0;
    std::uint64_t _finished = 0;
    std::vector<std::string> _errors;
    bool _hasFailed = false;
    bool _isStopping = false;
    /// Last, so that it starts once everything else is ready.
    std::thread _thread;
};

}  // namespace engine
