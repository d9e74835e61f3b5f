/*
 * Carries out the disk operations with POSIX calls and `std::filesystem`, and reports a refusal as
 * a `filesystem_error`. Reads, writes and folder syncs go through a short-lived `Descriptor`,
 * which closes itself; `Disk::OpenFile` opens the regular files for it and hands back an error
 * code, which it throws. `MakeFolders` is built on the virtual operations, so it works on
 * whichever disk it is called on.
 */
#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

class NotAFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "disk"; }
    std::string message(int) const override { return "Not a regular file"; }
};

/// An open file whose every failure throws, naming its path.
class Descriptor {
public:
    /// A regular file, as `Disk::OpenFile` opens it.
    Descriptor(fs::path path, int flags, const char* what) : _path(std::move(path)), _what(what) {
        // A throw from a constructor skips the destructor, so `close` never gets the -1.
        std::error_code error;
        _descriptor = Disk::OpenFile(_path, flags, error);
        if (_descriptor < 0) Fail(error);
    }
    /// A folder.
    explicit Descriptor(fs::path folder) : _path(std::move(folder)), _what("sync") {
        // `Disk::OpenFile` refuses folders, so this opens directly; `O_DIRECTORY` refuses
        // everything else.
        _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0) Fail();
    }
    // A copy would close the same descriptor twice, the second time perhaps when its number
    // belongs to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_descriptor); }

    // One `write` may take only part: if it takes 4 of 10 bytes, the next round offers the other
    // 6.
    void Write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = write(_descriptor, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) Fail();
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void Truncate() const {
        if (ftruncate(_descriptor, 0) != 0) Fail();
    }

    /// False when the file system refuses to sync this kind of file, which only a folder may be.
    bool Sync(bool mayBeUnsupported = false) const {
        if (fsync(_descriptor) == 0) return true;
        if (errno == EINVAL && mayBeUnsupported) return false;
        Fail();
    }

    // Only a read of 0 bytes ends the file. One of 40000 bytes can arrive as 16384, 16384 and
    // 7232, then 0.
    std::string ReadAll() const {
        std::string text;
        char buffer[1 << 14];
        while (true) {
            const ssize_t read = ::read(_descriptor, buffer, sizeof buffer);
            if (read < 0 && errno == EINTR) continue;
            if (read < 0) Fail();
            if (read == 0) return text;
            text.append(buffer, static_cast<std::size_t>(read));
        }
    }

private:
    // The default reads `errno` at the call, so nothing that could change it may come between the
    // failure and this.
    [[noreturn]] void Fail(std::error_code error = {errno, std::generic_category()}) const {
        throw fs::filesystem_error(_what, _path, error);
    }

    fs::path _path;
    // Not owned: the callers pass string literals.
    const char* _what;
    int _descriptor = -1;
};

class MachineDisk final : public Disk {
public:
    Kind KindOf(const fs::path& path) override {
        std::error_code error;
        // A missing path may set `error` too, so its type is looked at first.
        const fs::file_type type = fs::status(path, error).type();
        if (type == fs::file_type::not_found) return Kind::Nothing;
        if (error) throw fs::filesystem_error("read", path, error);
        return type == fs::file_type::regular ? Kind::File : Kind::Other;
    }

    std::string Read(const fs::path& path) override { return Descriptor(path, O_RDONLY, "read").ReadAll(); }

    // Syncs the content only; a newly made name is durable once `SyncFolder` has run on its
    // folder.
    void WriteSynced(const fs::path& path, std::string_view text) override {
        // Emptied only once it is known to be a regular file.
        const Descriptor file(path, O_WRONLY | O_CREAT, "write");
        file.Truncate();
        file.Write(text);
        file.Sync();
    }

    // Reads the source whole first, so that a failed read makes no file. `O_EXCL` refuses a `to`
    // that is already there.
    void CopySynced(const fs::path& from, const fs::path& to) override {
        const std::string text = Read(from);
        const Descriptor file(to, O_WRONLY | O_CREAT | O_EXCL, "write");
        file.Write(text);
        file.Sync();
    }

    void Link(const fs::path& from, const fs::path& to) override { fs::create_hard_link(from, to); }
    void Rename(const fs::path& from, const fs::path& to) override { fs::rename(from, to); }
    // A file already gone is no error here.
    void Remove(const fs::path& path) override { fs::remove(path); }

    bool SyncFolder(const fs::path& folder) override {
        return Descriptor(fs::absolute(folder)).Sync(/*mayBeUnsupported=*/true);
    }

    bool MakeFolder(const fs::path& folder) override { return fs::create_directory(folder); }
};

}  // namespace

// Climbs to the nearest path that is there, then makes folders on the way back. With only `/a`
// there, `/a/b/c` makes `/a/b` and syncs `/a`, then makes `/a/b/c` and syncs `/a/b`.
bool Disk::MakeFolders(const fs::path& folder) {
    const fs::path whole = fs::absolute(folder).lexically_normal();
    // A path that ends in a slash names its folder with an empty last part.
    if (!whole.has_filename() && whole.has_relative_path()) return MakeFolders(whole.parent_path());
    if (whole == whole.root_path() || KindOf(whole) != Kind::Nothing) return false;
    MakeFolders(whole.parent_path());
    if (!MakeFolder(whole)) return false;
    SyncFolder(whole.parent_path());
    return true;
}

std::shared_ptr<Disk> Disk::Machine() {
    static const std::shared_ptr<Disk> machine = std::make_shared<MachineDisk>();
    return machine;
}

int Disk::OpenFile(const fs::path& path, int flags, std::error_code& error) {
    error.clear();
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        // Only what isn't a regular file refuses so, such as a named pipe with no reader.
        error = errno == ENXIO ? NotAFile() : std::error_code(errno, std::generic_category());
        return -1;
    }
    struct stat found {};
    // Asks about the descriptor, not the path, so the file checked is the one opened.
    if (fstat(descriptor, &found) != 0) {
        error.assign(errno, std::generic_category());
    } else if (S_ISDIR(found.st_mode)) {
        // A read-only open of a folder succeeds, so the refusal is made here.
        error.assign(EISDIR, std::generic_category());
    } else if (!S_ISREG(found.st_mode)) {
        error = NotAFile();
    } else {
        return descriptor;
    }
    // `error` is already set, so a change of `errno` by `close` does no harm.
    close(descriptor);
    return -1;
}

std::error_code Disk::NotAFile() {
    // An `error_code` points to its category and compares it by address, so there is one that
    // lasts. The value 1 is nonzero, so that the code counts as an error.
    static const NotAFileCategory category;
    return {1, category};
}

}  // namespace engine
