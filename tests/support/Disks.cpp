/*
 * Two disks for tests, both behind the `engine::Disk` interface. `SteeredDisk` passes its work to
 * the machine's disk, running a hook first that can stop the operation by throwing. `LooseDisk`
 * lives in memory: name tables point into `_files`, and a change of names goes through `Make`,
 * which applies it to `_now` and queues it in `_pending`. `SyncFolder` turns `_now` into `_synced`
 * and empties the queue, while `Cuts` replays subsets of the queue over `_synced`.
 */
#include "support/Disks.h"

#include <cerrno>

namespace fs = std::filesystem;

namespace {

fs::filesystem_error Missing(const fs::path& path) {
    return SteeredDisk::Failure(path, ENOENT);
}

}  // namespace

fs::filesystem_error SteeredDisk::Failure(const fs::path& path, int error) {
    return fs::filesystem_error("disk", path, std::error_code(error, std::generic_category()));
}

void SteeredDisk::Before(const std::string& operation, const fs::path& path) const {
    if (before) before(operation, path);
}

// Asks the machine directly, without running the hook, so a test's `before` isn't told of it.
engine::Disk::Kind SteeredDisk::KindOf(const fs::path& path) {
    return Machine()->KindOf(path);
}

std::string SteeredDisk::Read(const fs::path& path) {
    Before("read", path);
    return Machine()->Read(path);
}

void SteeredDisk::WriteSynced(const fs::path& path, std::string_view text) {
    Before("write", path);
    Machine()->WriteSynced(path, text);
}

void SteeredDisk::CopySynced(const fs::path& from, const fs::path& to) {
    Before("copy", to);
    Machine()->CopySynced(from, to);
}

void SteeredDisk::Link(const fs::path& from, const fs::path& to) {
    Before("link", to);
    Machine()->Link(from, to);
}

void SteeredDisk::Rename(const fs::path& from, const fs::path& to) {
    Before("rename", to);
    Machine()->Rename(from, to);
}

void SteeredDisk::Remove(const fs::path& path) {
    Before("remove", path);
    Machine()->Remove(path);
}

bool SteeredDisk::SyncFolder(const fs::path& folder) {
    Before("sync folder", folder);
    // The hook has already run when `syncsFolders` is false; the machine is then not asked at all.
    return syncsFolders && Machine()->SyncFolder(folder);
}

bool SteeredDisk::MakeFolder(const fs::path& folder) {
    Before("make folder", folder);
    return Machine()->MakeFolder(folder);
}

LooseDisk::LooseDisk(const Folder& folder) {
    // Both tables get the same index, and both texts are equal, so a cut right after the start can
    // leave only `folder` itself.
    for (const auto& [name, text] : folder) _synced[name] = _now[name] = NewFile(text, text);
}

// Returns an index, not a reference, as a later `push_back` may move the files. Entries are never
// taken out of `_files`, so indices in `_synced` and `_pending` stay valid after a name is
// removed.
int LooseDisk::NewFile(std::string synced, std::string now) {
    _files.push_back({std::move(synced), std::move(now)});
    return static_cast<int>(_files.size()) - 1;
}

void LooseDisk::Apply(Names& names, const Change& change) {
    for (const auto& [name, file] : change) {
        if (file) {
            names[name] = *file;
        } else {
            names.erase(name);
        }
    }
}

// With an empty start and a new file "a" given "x" but not yet synced, the results are no file,
// "a" holding "x", and "a" holding nothing. The work doubles with each pending change and each
// unsynced file, so tests should sync the folder before many changes pile up.
std::set<LooseDisk::Folder> LooseDisk::Cuts() const {
    std::set<Folder> cuts;
    // Each bit of `kept` stands for one pending change: 5 (binary 101) applies changes 0 and 2, in
    // the order they were made.
    for (std::size_t kept = 0; kept < (std::size_t{1} << _pending.size()); ++kept) {
        Names names = _synced;
        for (std::size_t change = 0; change < _pending.size(); ++change)
            if (kept & (std::size_t{1} << change)) Apply(names, _pending[change]);
        // Each file whose data isn't synced keeps it or loses it.
        std::vector<int> unsynced;
        for (const auto& [name, file] : names) {
            const File& held = _files[static_cast<std::size_t>(file)];
            // A file with two names is listed twice here. Either bit then makes it lose its data
            // under both names, so the names still agree, and the set drops the repeats.
            if (held.synced != held.now) unsynced.push_back(file);
        }
        for (std::size_t lost = 0; lost < (std::size_t{1} << unsynced.size()); ++lost) {
            Folder folder;
            for (const auto& [name, file] : names) {
                const File& held = _files[static_cast<std::size_t>(file)];
                folder[name] = held.now;
                for (std::size_t i = 0; i < unsynced.size(); ++i)
                    if (unsynced[i] == file && (lost & (std::size_t{1} << i))) folder[name] = held.synced;
            }
            cuts.insert(std::move(folder));
        }
    }
    return cuts;
}

// Runs before the state is altered, so a hook that calls `Cuts` sees the moment just before the
// change, and one that throws prevents it.
void LooseDisk::Changing() const {
    if (beforeEachChange) beforeEachChange();
}

void LooseDisk::Make(const Change& change) {
    Apply(_now, change);
    _pending.push_back(change);
}

int LooseDisk::FileAt(const fs::path& path) const {
    const auto found = _now.find(path.filename().string());
    if (found == _now.end()) throw Missing(path);
    return found->second;
}

engine::Disk::Kind LooseDisk::KindOf(const fs::path& path) {
    return _now.contains(path.filename().string()) ? Kind::File : Kind::Nothing;
}

std::string LooseDisk::Read(const fs::path& path) {
    return _files[static_cast<std::size_t>(FileAt(path))].now;
}

void LooseDisk::WriteSynced(const fs::path& path, std::string_view text) {
    Changing();
    const std::string name = path.filename().string();
    if (const auto found = _now.find(name); found != _now.end()) {
        // Overwriting changes no name, so nothing is queued. Until the sync below, a cut may leave
        // the old synced text or the new one.
        _files[static_cast<std::size_t>(found->second)].now = text;
    } else {
        Make({{name, NewFile("", std::string(text))}});
    }
    Changing();
    File& file = _files[static_cast<std::size_t>(_now.at(name))];
    file.synced = file.now;
    ++_fileSyncs;
}

void LooseDisk::CopySynced(const fs::path& from, const fs::path& to) {
    // Reading comes first, so a missing source is reported even if the target exists; both checks
    // precede any change.
    const std::string text = Read(from);
    if (_now.contains(to.filename().string())) throw SteeredDisk::Failure(to, EEXIST);
    Changing();
    const int file = NewFile("", text);
    Make({{to.filename().string(), file}});
    Changing();
    _files[static_cast<std::size_t>(file)].synced = text;
    ++_fileSyncs;
}

void LooseDisk::Link(const fs::path& from, const fs::path& to) {
    const int file = FileAt(from);
    if (_now.contains(to.filename().string())) throw SteeredDisk::Failure(to, EEXIST);
    Changing();
    // Both names now share one file, so a write through either shows under both.
    Make({{to.filename().string(), file}});
}

void LooseDisk::Rename(const fs::path& from, const fs::path& to) {
    const int file = FileAt(from);
    Changing();
    // Removal and new name form one change, which a cut keeps or drops whole. The removal comes
    // first so that renaming a file to itself keeps it. An existing target is replaced.
    Make({{from.filename().string(), std::nullopt}, {to.filename().string(), file}});
}

void LooseDisk::Remove(const fs::path& path) {
    // Called only for its throw when the name is missing.
    FileAt(path);
    Changing();
    Make({{path.filename().string(), std::nullopt}});
}

bool LooseDisk::SyncFolder(const fs::path&) {
    Changing();
    // Only names become durable here; a file's own unsynced text stays so.
    _synced = _now;
    _pending.clear();
    ++_folderSyncs;
    return true;
}

bool LooseDisk::MakeFolder(const fs::path&) {
    return false;
}
