#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/scene/Event.h"
#include "engine/scene/System.h"
#include "engine/storage/FileSet.h"

namespace engine {

class CommitWriter;

/// `save.json` and `prefs.json`, which reach the disk together, so that a session that ends at any instant leaves both
/// from one commit. A frame that asks for a commit ends with one, which takes what both files hold as it stands and
/// hands it to a writer thread: no frame waits on the disk, but a quit's and a loss of focus's, with `CommitAndWait`.
/// With no data folder everything stays in memory.
class StoredFiles final : public System {
public:
    enum class File { Save, Prefs };
    /// What is wrong with what a file holds, such as a value of the wrong type; empty when it can all be used.
    using Check = std::function<std::string(const Json& json)>;
    /// What a file is to hold now; nothing while there is nothing to write.
    using Content = std::function<std::optional<Json>()>;

    /// Raised before a commit takes the contents, so that what is kept elsewhere can be put into a file.
    static inline StaticEvent<> OnCommitting;

    /// Completes or drops a commit that a kill cut short, and throws an `Error` when that fails, since the game would
    /// then play on one file from each commit.
    StoredFiles();
    /// Lands what was handed to the writer, and no more.
    ~StoredFiles() override;

    static StoredFiles& Get();

    /// Throws an `Error` that names the first file of the saves in `folder` that is there but that the system refuses
    /// to read (no permission, an I/O error), since the game would take it for a damaged one and play a first run in
    /// its place. Changes nothing.
    static void CheckReadable(const std::filesystem::path& folder);

    /// What the file held at the start: the file, or else its backup, or else nothing. The first call reads both
    /// files, and when either is not whole (missing, damaged or failing its check) and its backup is, both take
    /// their backups where those are whole, so that the two come from one commit. One that holds no JSON object is
    /// renamed to `*.corrupt`, and so is one that fails its check when its backup passes; one that is whole but gives
    /// way with the other is newer than what is played, and is renamed to `*.newer`. `check` comes on top of the
    /// preferences' own. One that comes after the first call changes nothing that was read, but a file in place that
    /// fails it never becomes the backup. Throws as `CheckReadable` does, and changes nothing then nor after: every
    /// later call throws the same, and no commit is written.
    std::optional<Json> Open(File file, const Check& check = {});
    /// Copies what `Open` read to `*.corrupt`, for when some of it proves unusable. Only a call before the first
    /// commit does anything. A file that is copied does not become the backup.
    void KeepCorruptCopy(File file);

    /// Where the file's content comes from at each commit, until `Disown`, which keeps the content as it is then.
    void Own(File file, Content content);
    void Disown(File file);

    /// A commit at the end of this frame.
    void Ask() { _isAsked = true; }
    /// Whether the last commit failed, so that the next must be made even if nothing has changed.
    bool HasFailed() const;
    /// Makes the commit that was asked for now, if one was, and waits until every commit is on disk. What the frame
    /// asks for after it waits for the next frame's end, so that a frame makes one commit at most.
    void CommitAndWait();
    /// Waits until every commit handed over so far has landed or failed, and logs what went wrong.
    void WaitForDisk();

    /// Why the saves could not be read when `Open` read them; empty while they could.
    const std::string& Refusal() const { return _refusal; }

    /// How many commits this run has made.
    std::uint64_t CommitsHanded() const { return _commits; }

    /// The end of the frame.
    void Run() override;

private:
    struct Entry;

    Entry& At(File file);
    void ReadAll();
    void ReadFiles();
    void WeighLate(Entry& entry, const Check& check);
    void Hand();
    void LogWhatWentWrong();

    FileSet _files;
    std::vector<Entry> _entries;
    bool _isRead = false;
    /// Why the files could not be read, when they couldn't. Nothing is written after that, since nothing was read.
    std::string _refusal;
    bool _isAsked = false;
    /// The frame of the last commit that was waited for.
    std::int64_t _waitedInFrame = -1;
    std::uint64_t _commits = 0;
    /// The writer's number of the last commit handed to it.
    std::uint64_t _lastHanded = 0;
    std::unique_ptr<CommitWriter> _writer;
};

}  // namespace engine
