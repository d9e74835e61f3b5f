#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/FileSet.h"
#include "engine/storage/FolderClaim.h"

namespace engine {

/// What the start has told the log already, of what a `CommitWriter` tells once in a run.
struct ToldAtStart {
    bool lostBackups = false;
    bool unsyncedFolder = false;
};

/// Writes the commits of one `FileSet` on a thread of its own, so that no frame waits on the disk. A commit that is
/// handed over while another waits takes its place; they land in the order they were handed over. With a claim on the
/// folder, each commit asks it first, and is not written while the claim can't be held.
class CommitWriter {
public:
    explicit CommitWriter(FileSet files, std::shared_ptr<FolderClaim> claim = {}, ToldAtStart told = {});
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
    /// What the game's thread is to log as warnings, such as a folder made again, since the last call.
    std::vector<std::string> TakeWarnings();
    /// Whether the last commit that was tried failed, so that the next must try again.
    bool HasFailed();

private:
    void Loop();
    /// Anything else that `HoldFolder` or `Land` throws fails the commit too, and is logged.
    void Write(Commit commit);
    /// Whether the folder is still the game's. A commit into a folder other than the last commit's is made ready for
    /// what it finds there.
    bool HoldFolder(Commit& commit, std::vector<std::string>& errors, std::vector<std::string>& warnings);
    /// Whether the commit landed.
    bool Land(Commit& commit, std::vector<std::string>& errors, std::vector<std::string>& warnings);

    /// Only the writer's thread uses these. The claim is shared, and guards itself.
    FileSet _files;
    std::shared_ptr<FolderClaim> _claim;
    /// By the file's place: whether a commit of this run has replaced it in the folder held, so that the file in place
    /// is whole.
    std::vector<bool> _owned;
    /// The claim's number of the folder that `_owned` tells of.
    int _folder = 0;
    /// Whether the log has heard that the backups could not be made, since they last were.
    bool _hasLostBackups = false;
    /// Whether the log has heard that the folder's file system won't sync it.
    bool _isFolderUnsynced = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Commit> _waiting;
    std::uint64_t _handed = 0;
    std::uint64_t _finished = 0;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    bool _hasFailed = false;
    bool _isStopping = false;
    /// Last, so that it starts once everything else is ready.
    std::thread _thread;
};

}  // namespace engine
