/*
 * Checks that the save and the preferences, two JSON files in one folder, reach the disk as one
 * commit and come back as one after kills, disk errors, damage and rival copies of the game. The
 * same number goes into both files, so that a split commit shows as two different integers.
 * Trouble comes from a steered or loose disk, from a forked child that is killed or short of
 * memory, or from things put into the folder by hand. An engine is then started on that folder,
 * and the test compares what it loads, what it leaves on disk and what it logs.
 */
#include <dlfcn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/CommitWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoredFiles.h"
#include "support/Disks.h"
#include "support/Ends.h"
#include "support/EngineTest.h"
#include "support/OtherCopy.h"
#include "support/TempDir.h"

using namespace engine;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Lt;
using testing::SizeIs;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;
using File = StoredFiles::File;

namespace {

/// Whether every lock of this program fails as some network folders fail it.
std::atomic<bool> locksFail = false;

}  // namespace

/// In place of the system's, for the whole test program.
extern "C" int flock(int descriptor, int operation) noexcept {
    // ENOLCK is the error that the system words as "No locks available", the text that the test of
    // a folder without locks looks for.
    if (locksFail) {
        errno = ENOLCK;
        return -1;
    }
    // RTLD_NEXT finds the definition that comes after this one in the search order, the system's
    // own. A plain call to flock here would come straight back to this function.
    static const auto system = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return system(descriptor, operation);
}

namespace {

/// While this lives, every lock fails.
class LocksFail {
public:
    LocksFail() { locksFail = true; }
    // A copy would clear the flag when it goes, while the first one still lives and expects the
    // locks to fail.
    LocksFail(const LocksFail&) = delete;
    LocksFail& operator=(const LocksFail&) = delete;
    ~LocksFail() { locksFail = false; }
};

/// While this lives no file can grow past a few bytes, whoever the user is.
class FullDisk {
public:
    // Lowers the soft limit alone, to 8 bytes, and leaves the hard one as it was, so that the
    // destructor may raise it again without special rights.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tiny{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    // The limit is lifted before the old signal handling returns. The other way round, a write
    // from another thread in between could end the whole program.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
        // The console may be a file too.
        std::clearerr(stderr);
    }

private:
    rlimit _limit{};
    // A write past the limit raises SIGXFSZ, which ends a process by default; with the signal
    // ignored the write fails with an error instead. As a member's initializer this runs before
    // the constructor's body, so the signal is ignored before the limit drops.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// What commit `number` writes to each file. The filler makes a write long enough to be cut in the middle.
Json Numbered(int number, std::size_t filler = 0) {
    Json json = {{"commit", number}};
    // The letter follows the number, so the fillers of neighbouring commits differ: commit 2 is
    // filled with 'c' and commit 3 with 'd'.
    if (filler > 0) json["filler"] = std::string(filler, static_cast<char>('a' + number % 26));
    return json;
}

/// Runs `work` in a child process that is killed just before step `step` of a commit changes the disk. Whether the
/// kill came, rather than the end of the work.
bool CutAt(int step, const std::function<void(FileSet&)>& work, FileSet files) {
    // From here the child has its own copy of all memory, so the hook and the counter set in it
    // never show in the parent. What the two share is the folder on disk.
    const pid_t child = fork();
    if (child == 0) {
        int steps = 0;
        files.beforeEachStep = [&] {
            // Steps count from zero, so `step` 0 kills before anything has changed. SIGKILL can't
            // be caught: no destructor and no clean-up runs in the child.
            if (steps++ == step) raise(SIGKILL);
        };
        work(files);
        // Leaves without exit handlers and static destructors, which belong to the test program
        // that the child was copied from.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A death by signal means that the work had more than `step` steps. A normal exit tells the
    // caller's loop that it has gone past the last one.
    return WIFSIGNALED(status);
}

/// Holds every operation of one kind on a disk until `Release`.
class Gate {
public:
    // Waits while the gate is held. Once released it stays open, so later calls return at once.
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return !_isHeld; });
    }
    void Release() {
        {
            // The flag changes under the mutex, so a waiter can't check it, miss the change and
            // then sleep through the notification.
            const std::lock_guard lock(_mutex);
            _isHeld = false;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isHeld = true;
};

// Plays a game on a temporary folder. `Stop` followed by `Start` is one run ending and the next
// beginning on the same files, and whatever a test does to the folder in between is what the new
// run finds.
class Storage : public EngineTest {
protected:
    // Ends the engine while `dir` still exists: the members of this class go before the base
    // class's destructor runs, and an ending game can still write its preferences into the folder.
    ~Storage() override { Stop(); }

    void Start(std::shared_ptr<Disk> disk = {}) { Restart({.dataDir = dir.Path(), .disk = std::move(disk)}); }
    /// A frame, and then the wait until its commit, if it made one, is on disk.
    void StepToDisk() {
        Step();
        StoredFiles::Get().WaitForDisk();
    }
    FileSet Files() const { return FileSet(dir.Path(), {"save.json", "prefs.json"}); }
    /// Lands commit `number` as an earlier run would have.
    void Land(int number, std::size_t filler = 0) const {
        // Writes through a file set of its own, with no engine involved. Each landing turns the
        // files in place into the backups: after `Land(1)` and `Land(2)` the files hold 2 and the
        // backups 1, which is where many tests begin.
        Files().Write({.contents = {Numbered(number, filler), Numbered(number, filler)}});
    }

    /// Writes commit `number` and cuts it short once its record is on disk, as a kill there would.
    void CutAfterItsRecord(int number, std::shared_ptr<Disk> disk = {}) const {
        FileSet files(dir.Path(), {"save.json", "prefs.json"}, std::move(disk));
        bool isRecorded = false;
        // The hook runs before each step, so the throw comes at the first step after the record
        // was reported. The record and the new files are then on disk, while the old files are
        // still in place.
        files.beforeEachStep = [&] {
            if (isRecorded) throw std::runtime_error("cut");
        };
        EXPECT_ANY_THROW(
            files.Write({.contents = {Numbered(number), Numbered(number)}}, {.recorded = [&] { isRecorded = true; }}));
    }

    // Parses without exceptions: broken text gives a discarded value, which is no object, so
    // `NumberIn` turns it into -1 and doesn't throw.
    Json OnDisk(const std::string& name) const { return Json::parse(dir.Read(name), nullptr, false); }
    /// -1 for a file that is missing or not whole.
    int NumberIn(const std::string& name) const {
        const Json json = OnDisk(name);
        return json.is_object() ? json.value("commit", -1) : -1;
    }

    /// What the running game read at its start, from both files.
    static std::pair<int, int> Loaded() {
        // Starts from -1, the number that `NumberIn` gives for a missing file, so a game without
        // any files compares equal to the pair {-1, -1}.
        int saved = -1;
        SaveFile::Load("commit", ValueOf(saved));
        return {saved, Prefs::GetInt("commit", -1)};
    }

    /// Both files are to hold `number` at the end of the frame.
    static void SaveBoth(int number) {
        Prefs::SetInt("commit", number);
        SaveFile::Save("commit", ValueOf(number));
        // This one request is enough for both files: the commit it leads to takes the changed
        // preferences along, though nothing here calls `Prefs::Save`.
        SaveFile::Flush();
    }

    /// A game that has saved commit 1, and then finds its folder gone.
    void PlayAndLoseTheFolder() {
        Start();
        SaveBoth(1);
        StepToDisk();
        // The engine goes on running with both contents in memory. It finds out that the folder is
        // gone at its next commit.
        std::filesystem::remove_all(dir.Path());
    }

    // Called after `Stop` throughout, since a running engine would find its folder replaced
    // beneath it.
    void Empty() const {
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
    }

    TempDir dir;
};

TEST_F(Storage, ACommitCutAtAnyStepLeavesBothFilesAndBothBackupsFromOneCommit) {
    const Commit third{.contents = {Numbered(3, 4096), Numbered(3, 4096)}};
    // Turns true at the first step number that the commit never reaches, so the loop covers every
    // step without knowing how many there are.
    bool isLanded = false;
    for (int step = 0; !isLanded; ++step) {
        SCOPED_TRACE(fmt::format("cut at step {}", step));
        Stop();
        Empty();
        Land(1);
        Land(2);
        isLanded = !CutAt(
            step, [&](FileSet& files) { files.Write(third); }, Files());
        // The start that follows may be cut too, as often as it likes, each time a step further.
        for (int finish = 0; CutAt(
                 finish, [](FileSet& files) { files.FinishCutCommit(); }, Files());
             ++finish) {
        }

        Start();
        const auto [saved, preferred] = Loaded();
        EXPECT_EQ(saved, preferred);
        // A killed commit may come out either way, as 2 if it was dropped or as 3 if the start
        // completed it. One that ran to its end has to be 3.
        EXPECT_THAT(saved, isLanded ? testing::Matcher<int>(3) : AnyOf(2, 3));
        // The backups belong to the commit just before the one in the files: 1 beside 2, or 2
        // beside 3.
        EXPECT_EQ(NumberIn("save.json.bak"), saved - 1);
        EXPECT_EQ(NumberIn("prefs.json.bak"), saved - 1);
        EXPECT_FALSE(dir.Has("commit.json"));
        EXPECT_FALSE(dir.Has("save.json.tmp"));
        EXPECT_FALSE(dir.Has("prefs.json.tmp"));
        EXPECT_THAT(heard.TakeErrors(), IsEmpty());
    }
}

TEST_F(Storage, AStartThatCantCompleteACutCommitStopsThere) {
    const struct {
        std::string name;
        std::function<void()> obstruct;
        std::string refusal;
    } cases[] = {
        {"a disk that fails the rename", [] {}, "can't be brought back whole: save.json: Input/output error"},
        {"a folder in the way of the rename",
         [this] {
             std::filesystem::remove(dir.Path() / "save.json");
             // Writing below "save.json" makes that name a folder, which can neither be read as a
             // save nor be replaced by renaming a file onto it.
             dir.Write("save.json/in the way", "");
         },
         "can't be read: save.json: Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stop();
        Empty();
        Land(1);
        CutAfterItsRecord(2);
        ASSERT_TRUE(dir.Has("commit.json"));
        c.obstruct();

        const auto disk = std::make_shared<SteeredDisk>();
        // Without renames the start can't put the new files in place. It has to give up with the
        // preferences still at 1 and the record kept, so that a later start can try again.
        disk->before = [](const std::string& operation, const std::filesystem::path& path) {
            if (operation == "rename") throw SteeredDisk::Failure(path, EIO);
        };
        Start(disk);
        // `Start` itself returns normally here. The refusal comes out of the first call to `Get`.
        EXPECT_THAT([] { StoredFiles::Get(); }, ThrowsMessage<Error>(HasSubstr(c.refusal)));
        EXPECT_EQ(NumberIn("prefs.json"), 1);
        EXPECT_TRUE(dir.Has("commit.json"));
    }
}

TEST_F(Storage, AFileThatTheSystemWontReadStopsTheStartAndNothingIsChanged) {
    // Reading a folder fails as a disk's error would, whoever runs the test: an error, not damage.
    for (const std::string name : {"save.json", "prefs.json", "save.json.bak", "prefs.json.bak"}) {
        SCOPED_TRACE(name);
        Stop();
        Empty();
        Land(1);
        Land(2);
        dir.Write("save.json.tmp", "left by a commit cut before its record");
        std::filesystem::remove(dir.Path() / name);
        dir.Write(name + "/what it holds", "");
        // Taken of the whole folder, with the leftover "save.json.tmp" in it: a start that refuses
        // may not even tidy that away.
        const auto before = Snapshot(dir.Path());

        Start();
        EXPECT_THAT([] { StoredFiles::Get(); },
                    ThrowsMessage<Error>(
                        fmt::format("The saves in {} can't be read: {}: Is a directory", dir.Path().string(), name)));
        EXPECT_EQ(Snapshot(dir.Path()), before);
    }
}

TEST_F(Storage, ARefusalToReadThatItsCallerCatchesStillLeavesTheFilesUnwritten) {
    Stop();
    Land(1);
    Start();
    // Reads the files while they are still whole, so that the failure below comes during play and
    // not at the start.
    StoredFiles::Get();
    // The disk fails at the first read of the saves, which a scene load makes: the engine logs the error and goes on.
    std::filesystem::rename(dir.Path() / "save.json", dir.Path() / "kept");
    dir.Write("save.json/in the way", "");
    EXPECT_THAT([] { SaveFile::Open({}); }, ThrowsMessage<Error>(HasSubstr("can't be read")));
    // The disk is well again. Every later reader hears the refusal, and what the game plays on, a first run, goes
    // nowhere.
    std::filesystem::remove_all(dir.Path() / "save.json");
    std::filesystem::rename(dir.Path() / "kept", dir.Path() / "save.json");
    EXPECT_THAT([] { Prefs::GetInt("commit"); }, ThrowsMessage<Error>(HasSubstr("can't be read")));
    // Differs from the 1 on disk, so a write that slipped through after the refusal would show.
    int firstRun = 0;
    SaveFile::Save("commit", ValueOf(firstRun));
    SaveFile::Flush();
    StepToDisk();
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 1) << file;
}

TEST_F(Storage, ADamagedFileIsSetAsideBeforeItIsReplaced) {
    dir.Write("save.json", "garbage");
    dir.Write("prefs.json", Numbered(1).dump());
    std::vector<std::string> setAside;
    // The flags follow the order in which `Files` names the files: save.json is to be set aside
    // and prefs.json isn't.
    Files().Write({.contents = {Numbered(2), Numbered(2)}, .setsAside = {true, false}},
                  {.setAside = [&](const auto& file, const auto& corrupt) {
                      setAside.push_back(file.filename().string() + " " + corrupt.filename().string());
                  }});
    EXPECT_THAT(setAside, ElementsAre("save.json save.json.corrupt"));
    EXPECT_EQ(dir.Read("save.json.corrupt"), "garbage");
    EXPECT_EQ(NumberIn("save.json"), 2);
    EXPECT_EQ(NumberIn("prefs.json"), 2);
    // The backups stay a pair: with no whole save in place, neither is made.
    EXPECT_FALSE(dir.Has("save.json.bak"));
    EXPECT_FALSE(dir.Has("prefs.json.bak"));
}

TEST_F(Storage, AFrameHandsItsCommitOverWithoutWaitingForTheDisk) {
    // The writer's writes wait until the test lets them go, as a disk that hangs would.
    const auto gate = std::make_shared<Gate>();
    const auto disk = std::make_shared<SteeredDisk>();
    // The hook shares ownership of the gate, so the gate exists for as long as the disk can still
    // call it.
    disk->before = [gate](const std::string& operation, const auto&) {
        if (operation == "write") gate->Wait();
    };
    Start(disk);
    Prefs::SetInt("commit", 1);
    Prefs::Save();
    // Three frames pass while the write is held. A frame that waited for the disk would hang here,
    // since the gate opens only after them.
    Step(3);
    EXPECT_FALSE(dir.Has("prefs.json"));
    gate->Release();
    StoredFiles::Get().WaitForDisk();
    EXPECT_EQ(NumberIn("prefs.json"), 1);
    EXPECT_FALSE(dir.Has("commit.json"));
}

TEST_F(Storage, AGameKilledAtAnyInstantLeavesBothFilesFromOneCommit) {
    Stop();
    // Gives the first round a whole pair to come back to, even if the game is killed before its
    // first commit.
    Land(0);
    int number = 0;
    // Runs at least 40 rounds, and goes on until a commit has landed: kills that all came too
    // early would prove nothing about a commit.
    for (int round = 0; round < 40 || number == 0; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            Start();
            // Saves without end, from one past the last number found, so that whatever lands is
            // newer than before. This child never returns and leaves by the kill alone.
            for (int next = number + 1;; ++next) {
                Prefs::SetString("filler", std::string(50'000, 'p'));
                Prefs::SetInt("commit", next);
                SaveFile::Save("commit", ValueOf(next));
                SaveFile::Flush();
                Step();
            }
        }
        // The time to live is in microseconds, from 2 ms up to a bound that grows by half a
        // millisecond a round: 20 ms in round 0 and 39.5 ms in round 39. The kills so fall at
        // different points of starting and saving.
        usleep(static_cast<useconds_t>(Random::Range(2'000, 20'000 + round * 500)));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        Start();
        const auto [saved, preferred] = Loaded();
        ASSERT_EQ(saved, preferred);
        // What one round has found on disk may not be lost in a later one.
        ASSERT_GE(saved, number);
        number = saved;
        ASSERT_EQ(NumberIn("save.json.bak"), NumberIn("prefs.json.bak"));
        // Not always one less: a waiting commit can be replaced by a newer one, so the numbers on
        // disk may skip some.
        ASSERT_THAT(NumberIn("save.json.bak"), Lt(number));
        Stop();
    }
}

TEST_F(Storage, ANewerCommitTakesThePlaceOfOneThatWaitsAndTheyLandInOrder) {
    std::mutex mutex;
    std::condition_variable changed;
    bool isUnderWay = false;
    bool isHeld = true;
    FileSet files = Files();
    // Runs on the writer's thread. It reports that a commit has begun and then blocks, which
    // leaves the writer busy while the test hands over more.
    files.beforeEachStep = [&] {
        std::unique_lock lock(mutex);
        isUnderWay = true;
        changed.notify_all();
        changed.wait(lock, [&] { return !isHeld; });
    };
    const auto commit = [](int number) { return Commit{.contents = {Numbered(number), Numbered(number)}}; };
    {
        CommitWriter writer(files);
        EXPECT_EQ(writer.Hand(commit(1)), 1u);
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return isUnderWay; });
        }
        // The first is under way, held at its first step; the second waits, and the third takes its place.
        writer.Hand(commit(2));
        // Every commit handed over gets the next number, even one that takes the place of another.
        EXPECT_EQ(writer.Hand(commit(3)), 3u);
        {
            const std::lock_guard lock(mutex);
            isHeld = false;
        }
        changed.notify_all();
        // Commit 2 never reaches the disk itself. Waiting for it ends when the commit that
        // replaced it has landed, so both files already hold 3 here.
        writer.WaitFor(2);
        EXPECT_EQ(NumberIn("save.json"), 3);
        EXPECT_EQ(NumberIn("prefs.json"), 3);
        // The backups hold what was on disk before, and that was commit 1, since 2 was never
        // written.
        EXPECT_EQ(NumberIn("save.json.bak"), 1);
        EXPECT_EQ(NumberIn("prefs.json.bak"), 1);
        EXPECT_THAT(writer.TakeErrors(), IsEmpty());
    }
}

TEST_F(Storage, AFrameMakesOneCommitOfBothFilesWithWhatItsLastStepsSet) {
    Start();
    SaveFile::Open({});
    for (int i = 1; i <= 3; ++i) {
        Prefs::SetInt("commit", i);
        Prefs::Save();
        SaveFile::Save("commit", ValueOf(i));
        SaveFile::Flush();
    }
    // Set after the last request and still part of the commit: the contents are taken at the end
    // of the frame, not when the save is asked for.
    Prefs::SetInt("later", 1);
    EXPECT_FALSE(dir.Has("prefs.json"));
    Step();
    StoredFiles& files = StoredFiles::Get();
    // Six requests in one frame, three for each file, make one commit.
    EXPECT_EQ(files.CommitsHanded(), 1u);
    files.WaitForDisk();
    EXPECT_EQ(OnDisk("prefs.json"), Json({{"commit", 3}, {"later", 1}}));
    EXPECT_EQ(OnDisk("save.json"), Json({{"commit", 3}}));

    // Nothing asked for, nothing written.
    Prefs::Save();
    Step(3);
    EXPECT_EQ(files.CommitsHanded(), 1u);
}

Routine LoseFocusBetweenTwoSaves() {
    // Lets the rest run in the middle of the next frame, so that the focus is lost between two
    // saves of that same frame.
    co_await NextFrame();
    Prefs::SetInt("commit", 1);
    Prefs::Save();
    // Commits at once and waits for the disk, so the 1 lands before the 2 is set. The second save
    // then finds the frame's commit already made.
    Application::SetFocus(false);
    Prefs::SetInt("commit", 2);
    Prefs::Save();
}

TEST_F(Storage, AFrameThatLosesFocusLeavesWhatItSavesLaterToTheNext) {
    Start();
    LoseFocusBetweenTwoSaves();
    Step();
    StoredFiles& files = StoredFiles::Get();
    EXPECT_EQ(files.CommitsHanded(), 1u);
    // Read without a wait for the disk, as losing the focus has waited already.
    EXPECT_EQ(NumberIn("prefs.json"), 1);
    Step();
    files.WaitForDisk();
    EXPECT_EQ(files.CommitsHanded(), 2u);
    EXPECT_EQ(NumberIn("prefs.json"), 2);
}

TEST_F(Storage, ADamagedFileTakesBothFilesBackToTheCommitBeforeAndKeepsTheOther) {
    // The rows break one file of commit 2 in different ways: cut short, empty, no JSON, no object,
    // nested too deep, and a value that is no preference. The folder isn't emptied between rows,
    // so the copies set aside get the next free name: the first, then ".2", then ".3".
    const struct {
        const char* file;
        std::string text;
        std::string setAsideAs;
        const char* other;
        std::string otherKeptAs;
    } cases[] = {
        {"save.json", R"({"commit": 2, "fil)", "save.json.corrupt", "prefs.json", "prefs.json.newer"},
        {"prefs.json", "", "prefs.json.corrupt", "save.json", "save.json.newer"},
        {"save.json", "\x01\xff garbage", "save.json.corrupt.2", "prefs.json", "prefs.json.newer.2"},
        {"prefs.json", "[1, 2]", "prefs.json.corrupt.2", "save.json", "save.json.newer.2"},
        {"save.json", R"({"deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "save.json.corrupt.3", "prefs.json", "prefs.json.newer.3"},
        {"prefs.json", R"({"commit": [2]})", "prefs.json.corrupt.3", "save.json", "save.json.newer.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setAsideAs);
        Stop();
        Land(1);
        Land(2);
        dir.Write(c.file, c.text);

        Start();
        // The file that is still whole goes back too. Staying at 2 beside a partner at 1 would mix
        // two commits.
        EXPECT_EQ(Loaded(), std::pair(1, 1));
        EXPECT_THAT(heard.TakeErrors(),
                    UnorderedElementsAre(HasSubstr(c.setAsideAs), AllOf(HasSubstr((dir.Path() / c.other).string()),
                                                                        HasSubstr("kept as " + c.otherKeptAs))));
        EXPECT_EQ(dir.Read(c.setAsideAs), c.text);
        EXPECT_EQ(NumberIn(c.otherKeptAs), 2);
        // What was played on is the backup, which stays until the game's own commit replaces what it gave way to.
        Prefs::SetInt("commit", 3);
        Prefs::Save();
        StepToDisk();
        EXPECT_EQ(NumberIn("save.json.bak"), 1);
        EXPECT_EQ(NumberIn("prefs.json.bak"), 1);
        Prefs::SetInt("commit", 4);
        Prefs::Save();
        StepToDisk();
        // The save wasn't set in this run, so its file holds the 1 that was played on, and so does
        // its backup. The preferences went from 3 to 4, which leaves 3 in theirs.
        EXPECT_EQ(NumberIn("save.json.bak"), 1);
        EXPECT_EQ(NumberIn("prefs.json.bak"), 3);
        EXPECT_EQ(NumberIn(c.otherKeptAs), 2);
    }
}

TEST_F(Storage, AWholeFileThatGivesWayWithTheOtherIsKeptOnceBeforeACommitReplacesIt) {
    Stop();
    Land(1);
    Land(2);
    // A missing file counts like a damaged one: the save is whole and of commit 2, but has to go
    // back to 1 to match the backup of the preferences.
    std::filesystem::remove(dir.Path() / "prefs.json");
    Start();
    EXPECT_EQ(Loaded(), std::pair(1, 1));
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(AllOf(HasSubstr((dir.Path() / "save.json").string()),
                                                      HasSubstr("kept as save.json.newer"))));
    // A game that ends before its first commit leaves the pair as the start found it, and the copy is not made twice.
    Stop();
    Start();
    EXPECT_EQ(Loaded(), std::pair(1, 1));
    EXPECT_FALSE(dir.Has("save.json.newer.2"));

    SaveBoth(3);
    StepToDisk();
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 3) << file;
    for (const char* file : {"save.json.bak", "prefs.json.bak"}) EXPECT_EQ(NumberIn(file), 1) << file;
    EXPECT_EQ(NumberIn("save.json.newer"), 2);
}

TEST_F(Storage, WithBothCopiesOfAFileDamagedBothAreKept) {
    Stop();
    dir.Write("save.json", "one");
    dir.Write("save.json.bak", "two");
    Start();
    // With neither copy readable the game begins without a save. Each copy is reported and kept
    // under a name of its own.
    EXPECT_FALSE(SaveFile::Exists());
    EXPECT_THAT(heard.TakeErrors(), SizeIs(2));
    EXPECT_EQ(dir.Read("save.json.corrupt"), "one");
    EXPECT_EQ(dir.Read("save.json.bak.corrupt"), "two");
}

TEST_F(Storage, AFailedCommitIsLoggedLeavesTheOldFilesAndIsTriedAgain) {
    Stop();
    Land(1);
    Land(2);
    Start();
    Prefs::SetString("filler", std::string(1000, 'x'));
    Prefs::SetInt("commit", 3);
    Prefs::Save();
    {
        // The limit holds for the whole process and so for the writer's thread as well.
        // `StepToDisk` waits for that thread, which keeps its attempt inside this scope.
        const FullDisk full;
        StepToDisk();
    }
    // Permissions don't stop root, but a folder in the way refuses a new file as a read-only disk would.
    std::filesystem::create_directory(dir.Path() / "prefs.json.tmp");
    dir.Write("prefs.json.tmp/in the way", "");
    Prefs::Save();
    StepToDisk();

    // One error for the full disk and one for the folder that blocks the new preferences file.
    // Neither attempt may touch the files or their backups.
    EXPECT_THAT(heard.TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("Could not write"))));
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 2) << file;
    for (const char* file : {"save.json.bak", "prefs.json.bak"}) EXPECT_EQ(NumberIn(file), 1) << file;
    EXPECT_FALSE(dir.Has("save.json.tmp"));
    EXPECT_FALSE(dir.Has("commit.json"));

    // Nothing has changed since, but the next save writes what failed.
    std::filesystem::remove_all(dir.Path() / "prefs.json.tmp");
    Prefs::Save();
    StepToDisk();
    EXPECT_EQ(NumberIn("prefs.json"), 3);
    EXPECT_EQ(NumberIn("prefs.json.bak"), 2);
    // The backups move on together to commit 2, though only the preferences have changed since.
    EXPECT_EQ(NumberIn("save.json.bak"), 2);
}

TEST_F(Storage, AFolderServesOneGameAtATime) {
    Start();
    {
        // Claims the folder as a second copy of the game would. That works here because `Start`
        // hasn't claimed it yet: `Open` does that, and succeeds once this object is gone.
        const DataFolder otherGame;
        EXPECT_THAT(DataFolder::Open, ThrowsMessage<Error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(DataFolder::Open());
}

TEST_F(Storage, AFolderRemovedDuringPlayIsMadeAgainAndClaimedAtTheNextSave) {
    PlayAndLoseTheFolder();

    SaveBoth(2);
    // Losing the focus commits at once and waits for the disk, so the files can be read without
    // another frame.
    Application::SetFocus(false);
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 2) << file;
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(AllOf(HasSubstr(dir.Path().string()), HasSubstr("made again"))));
    // The claim must be on the new folder. One that still held the removed folder would let a
    // second copy in here.
    EXPECT_THAT([] { const DataFolder secondCopy; }, ThrowsMessage<Error>(HasSubstr("Another copy")));

    // Told once: the folder is the game's again.
    Application::SetFocus(true);
    SaveBoth(3);
    StepToDisk();
    EXPECT_EQ(NumberIn("prefs.json"), 3);
    EXPECT_EQ(NumberIn("prefs.json.bak"), 2);
    EXPECT_THAT(heard.TakeWarnings(), IsEmpty());
}

TEST_F(Storage, AFolderThatAnotherCopyClaimedWhileItWasGoneIsNotWrittenIn) {
    PlayAndLoseTheFolder();
    // Makes the folder again, with a file in it that the running game didn't write.
    dir.Write("save.json", "theirs");
    {
        const OtherCopy other(dir.Path());
        ASSERT_TRUE(other.HasClaimed());
        SaveBoth(2);
        StepToDisk();
        EXPECT_THAT(heard.TakeErrors(), ElementsAre(AllOf(HasSubstr("Could not write"), HasSubstr("another copy"))));
        EXPECT_EQ(dir.Read("save.json"), "theirs");
        EXPECT_FALSE(dir.Has("prefs.json"));
    }

    // Once the other has gone, the next save takes the folder with what the game kept, and keeps what is damaged.
    Prefs::Save();
    StepToDisk();
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 2) << file;
    EXPECT_EQ(dir.Read("save.json.corrupt"), "theirs");
    // What lay in place was no whole save, so there was nothing fit to become a backup.
    EXPECT_FALSE(dir.Has("save.json.bak"));
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("save.json.corrupt")));
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("replaced")));
    EXPECT_FALSE(OtherCopy(dir.Path()).HasClaimed());
}

TEST_F(Storage, AFileThatCantBeReadInAFolderPutInPlaceOfTheGamesIsNeverWrittenOver) {
    PlayAndLoseTheFolder();
    dir.Write("prefs.json/theirs", "theirs");
    // Both commits are refused with an error each, and neither writes save.json: one file that
    // can't be read stops the pair. The warning about the replaced folder comes once for the two.
    for (const int commit : {2, 3}) {
        SaveBoth(commit);
        StepToDisk();
        EXPECT_THAT(heard.TakeErrors(), ElementsAre(AllOf(HasSubstr("prefs.json"), HasSubstr("Is a directory"))));
        EXPECT_EQ(dir.Read("prefs.json/theirs"), "theirs");
        EXPECT_FALSE(dir.Has("save.json"));
    }
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("replaced")));

    std::filesystem::remove_all(dir.Path() / "prefs.json");
    Prefs::Save();
    StepToDisk();
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 3) << file;
}

TEST_F(Storage, ABackupThatCantBeReadInAFolderPutInPlaceOfTheGamesIsNeverWrittenOver) {
    PlayAndLoseTheFolder();
    // Whole files, which the next commit would keep as the backups in place of the one that can't be read: an empty
    // folder, which reads as a disk's error would, whoever runs the test.
    dir.Write("save.json", Numbered(7).dump());
    dir.Write("prefs.json", Numbered(7).dump());
    std::filesystem::create_directories(dir.Path() / "save.json.bak");
    SaveBoth(2);
    StepToDisk();
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(AllOf(HasSubstr("save.json.bak"), HasSubstr("Is a directory"))));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "save.json.bak"));
    // The commit is refused before it changes anything, so even the files that could have been
    // replaced keep their 7.
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 7) << file;
    heard.TakeWarnings();
}

TEST_F(Storage, AFolderThatCantBeLockedIsPlayedInAndSaidSoWhenItIsClaimed) {
    const LocksFail noLocks;
    Start();
    // A lock that the system can't give is a reason to warn and not to refuse, unlike one that
    // another copy holds.
    DataFolder::Open();
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(AllOf(HasSubstr(dir.Path().string()), HasSubstr("can't be locked"),
                                                        HasSubstr("No locks available"))));
    SaveBoth(1);
    StepToDisk();
    std::filesystem::remove_all(dir.Path());
    SaveBoth(2);
    StepToDisk();
    // The folder that was made again is claimed anew, so the failing lock is told once more, in
    // the same warning.
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(AllOf(HasSubstr("made again"), HasSubstr("can't be locked"))));
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 2) << file;
}

TEST_F(Storage, AFileTooBigToReadInAFolderPutInPlaceOfTheGamesFailsTheCommitAndNotTheGame) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
    const std::filesystem::path folder = dir.Path() / "data";
    std::filesystem::create_directory(folder);
    // The memory limit set below holds for a whole process and must not bind the test program, so
    // the work is done in a child.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // Claimed before the folder is moved away. What lies under the same path afterwards is
        // another folder, whose files the commit has to read before it may replace them.
        const auto claim = std::make_shared<FolderClaim>(folder);
        std::filesystem::rename(folder, dir.Path() / "gone");
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "save.json") << "{}";
        // Grows the file to 4 GiB without writing its contents, so it reports that size while it
        // needs hardly any disk space.
        std::filesystem::resize_file(folder / "save.json", std::uintmax_t{1} << 32);
        CommitWriter writer(FileSet(folder, {"save.json", "prefs.json"}), claim);
        // Far less memory than reading the save would take.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // The first number in statm is the size of the process's address space in pages. The limit
        // is that size in bytes plus 256 MiB, a sixteenth of what the file would need.
        const rlim_t room = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
        const rlimit limit{room, room};
        setrlimit(RLIMIT_AS, &limit);
        writer.WaitFor(writer.Hand({.contents = {Numbered(1), Numbered(1)}}));
        const std::vector<std::string> errors = writer.TakeErrors();
        // Exits with 0 just when the shortage came back as a single failed commit. An exception
        // that escaped would end the child by a signal, which the parent counts as a failure too.
        _exit(errors.size() == 1 && errors[0].starts_with("Could not write") ? 0 : 2);
    }
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(std::filesystem::file_size(folder / "save.json"), std::uintmax_t{1} << 32);
}

TEST_F(Storage, AFileThatRunsOutOfMemoryWhileItIsReadIsNoDamagedOne) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        // A whole object whose text fits in memory, but not the text that it holds once that is read out.
        const std::string text = "{\"long\": \"" + std::string(std::size_t{192} << 20, 'x') + "\"}";
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t room = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE)) + (rlim_t{128} << 20);
        const rlimit limit{room, room};
        setrlimit(RLIMIT_AS, &limit);
        // The exit codes tell the outcomes apart: 3 for an object, 2 for text taken as damaged, 0
        // for a shortage of memory that reached the caller. Only 0 passes.
        try {
            // Taken for damage, it would be set aside as if it held no whole JSON object.
            _exit(FileSet::ParseObject(text) ? 3 : 2);
        } catch (const std::bad_alloc&) {
            _exit(0);
        }
    }
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRuns) {
    Start();
    Prefs::SetInt("int", -7);
    // A whole number on purpose: it must come back as a float and not turn into an int, which is
    // why `GetInt` on this key falls back to 9 in the next run.
    Prefs::SetFloat("float", 3);
    Prefs::SetString("text", "żółw");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Save();
    Step();
    Prefs::SetInt("unsaved", 1);

    Start();
    EXPECT_THAT(Prefs::Keys(), ElementsAre("float", "int", "text"));
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 3);
    EXPECT_EQ(Prefs::GetString("text"), "żółw");
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
}

TEST_F(Storage, PreferencesAreWrittenAtEachSavePointWithWhatItsListenersSet) {
    Start();
    const auto onDisk = [&] {
        StoredFiles::Get().WaitForDisk();
        return OnDisk("prefs.json")["step"];
    };
    Prefs::SetInt("step", 1);
    // Setting a value asks for no write, so plain frames leave the disk alone.
    Step(2);
    StoredFiles::Get().WaitForDisk();
    EXPECT_FALSE(dir.Has("prefs.json"));

    Scenes::Define("Empty", [] {});
    Scenes::Load(0);
    // A scene load is a save point. Its commit goes to the writer, so `onDisk` waits before it
    // reads.
    Step(2);
    EXPECT_EQ(onDisk(), 1);

    // The two that wait for the disk.
    Application::OnFocusChanged.Add([](bool) { Prefs::SetInt("step", 2); });
    Application::SetFocus(false);
    EXPECT_EQ(OnDisk("prefs.json")["step"], 2);

    Application::OnQuitting.Add([] { Prefs::SetInt("step", 3); });
    Application::Quit();
    EXPECT_EQ(OnDisk("prefs.json")["step"], 3);

    // Even after quitting, the end of the engine writes what was set last.
    Prefs::SetInt("step", 4);
    Stop();
    EXPECT_EQ(OnDisk("prefs.json")["step"], 4);
}

TEST_F(Storage, EveryNumberAtTheEndsOfItsTypeComesBackInBothFilesAfterARestart) {
    const std::vector<Ends> rows = NumbersAtTheEnds();
    const auto key = [](std::size_t row) { return fmt::format("ends{}", row); };
    // Gives the first problem found in the records, or an empty text if all of them pass.
    const auto wrongField = [&](const Json& records) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            Ends scratch;
            if (std::string wrong = SaveFile::WrongField(records, key(row), ValueOf(scratch)); !wrong.empty())
                return wrong;
        }
        return std::string();
    };
    // With backups, which a file that fails its check would give way to.
    Stop();
    Land(1);
    Start();
    SaveFile::Open(wrongField);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Ends ends = rows[row];
        SaveFile::Save(key(row), ValueOf(ends));
        Prefs::SetInt(key(row), ends.whole);
        Prefs::SetFloat(key(row) + ".real", ends.real);
    }
    SaveFile::Flush();
    StepToDisk();

    Start();
    SaveFile::Open(wrongField);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        Ends saved;
        SaveFile::Load(key(row), ValueOf(saved));
        EXPECT_EQ(Exactly(saved), Exactly(rows[row]));
        // Preferences take just these two values of a row. The fields not named here keep their
        // defaults on both sides of the comparison.
        const Ends preferred{.whole = Prefs::GetInt(key(row)), .real = Prefs::GetFloat(key(row) + ".real")};
        EXPECT_EQ(Exactly(preferred), Exactly({.whole = rows[row].whole, .real = rows[row].real}));
    }
}

TEST_F(Storage, APreferenceOfNoKnownTypeIsDroppedAndTheRestKept) {
    Stop();
    const std::string text = R"({"good": 1, "bad": [1]})";
    dir.Write("prefs.json", text);
    Start();
    // With no backup to turn to, the file is used for what can be read in it, and its full text is
    // kept beside it.
    EXPECT_THAT(Prefs::Keys(), ElementsAre("good"));
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("bad")));
    EXPECT_EQ(dir.Read("prefs.json.corrupt"), text);
    Prefs::Save();
    StepToDisk();
    // The file that the commit replaced held a bad entry, so it may not become the backup.
    EXPECT_FALSE(dir.Has("prefs.json.bak"));
}

TEST_F(Storage, APreferenceOfNoKnownTypeGivesWayToAWholeBackup) {
    // A number that its type can't hold is of no known type either.
    const struct {
        std::string bad, problem;
    } cases[] = {
        {"[1]", "expected a number or a text"},
        {"4294967297", "4294967297 is out of range"},
        {"-1e39", "-1e+39 is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad);
        Stop();
        Empty();
        // The doubled braces are how fmt writes single ones: the first row gives {"good": 2,
        // "bad": [1]}.
        const std::string text = fmt::format(R"({{"good": 2, "bad": {}}})", c.bad);
        dir.Write("prefs.json", text);
        dir.Write("prefs.json.bak", R"({"good": 1, "older": 1})");
        Start();
        EXPECT_THAT(Prefs::Keys(), ElementsAre("good", "older"));
        EXPECT_THAT(heard.TakeErrors(),
                    ElementsAre(HasSubstr("prefs.json gives way to its backup (bad: " + c.problem + ")")));
        EXPECT_EQ(dir.Read("prefs.json.corrupt"), text);
    }

    // Takes two commits, since the first still finds the flawed file in place. The second finds a
    // whole one and keeps its 3 as the backup.
    for (const int value : {3, 4}) {
        Prefs::SetInt("good", value);
        Prefs::Save();
        StepToDisk();
    }
    EXPECT_EQ(OnDisk("prefs.json.bak")["good"], 3);
}

TEST_F(Storage, ASaveThatFailsItsCheckGivesWayToABackupThatPasses) {
    // An empty answer means that the save passes; any other text names the problem.
    const StoredFiles::Check noBad = [](const Json& json) { return json.contains("bad") ? "bad: no" : ""; };
    const Json flawed = {{"commit", 2}, {"bad", 1}};
    // A backup that passes takes the place of the flawed save. A backup with the same flaw is no
    // better, so it is set aside and the save is used as it is. Without a backup the flawed save
    // is used as well.
    const struct {
        std::optional<Json> backup;
        Json read;
        std::vector<std::string> setAside;
    } cases[] = {
        {Numbered(1), Numbered(1), {"save.json.corrupt"}},
        {flawed, flawed, {"save.json.bak.corrupt"}},
        {std::nullopt, flawed, {}},
    };
    for (const auto& c : cases) {
        Stop();
        Empty();
        dir.Write("save.json", flawed.dump());
        if (c.backup) dir.Write("save.json.bak", c.backup->dump());

        Start();
        SaveFile::Open(noBad);
        int commit = 0;
        SaveFile::Load("commit", ValueOf(commit));
        EXPECT_EQ(commit, c.read["commit"]);
        EXPECT_EQ(SaveFile::KeyExists("bad"), c.read.contains("bad"));
        EXPECT_THAT(heard.TakeErrors(), SizeIs(c.setAside.size()));
        for (const std::string& name : c.setAside) EXPECT_TRUE(dir.Has(name)) << name;
        // What was used in place of the flawed file is no worse than the backup that the write keeps.
        int next = 3;
        SaveFile::Save("commit", ValueOf(next));
        SaveFile::Flush();
        StepToDisk();
        // The first row alone ends with a backup. The order of the operands matters: the last row
        // has an empty list, and `front` may not be called on it, which the check for a backup
        // prevents.
        EXPECT_EQ(dir.Has("save.json.bak"), c.backup && c.setAside.front() == "save.json.corrupt");
        if (dir.Has("save.json.bak")) {
            EXPECT_EQ(OnDisk("save.json.bak"), c.read);
        }
        next = 4;
        SaveFile::Save("commit", ValueOf(next));
        SaveFile::Flush();
        StepToDisk();
        // Commit 3 was written whole by this run, so the next commit can keep it, whatever the run
        // began with.
        EXPECT_EQ(NumberIn("save.json.bak"), 3);
    }
}

/// Both files' commit numbers, and the backups', as they are on disk.
struct Numbers {
    std::pair<int, int> files;
    std::pair<int, int> backups;
};

TEST_F(Storage, APowerCutThatKeepsAnySubsetOfTheFolderChangesLeavesBothFilesFromOneCommit) {
    // The commits, by what each file is given: nothing leaves the file as it is. The third replaces one file, and the
    // fifth finds a file in place that isn't whole, so that neither keeps backups.
    const struct {
        std::optional<int> save, prefs;
        bool isWholeInPlace = true;
    } commits[] = {{1, 1}, {2, 2}, {std::nullopt, 3}, {4, 4}, {5, 5, false}, {6, 6}};
    // What both files hold after each commit, from nothing at first.
    std::vector<std::pair<int, int>> after = {{-1, -1}};
    for (const auto& commit : commits)
        after.emplace_back(commit.save.value_or(after.back().first), commit.prefs.value_or(after.back().second));

    // Every folder that a cut could leave, with the last commit that had landed then, which a quit would have waited
    // for: the start must come back with it or a later one.
    std::map<LooseDisk::Folder, int> cuts;
    int steps = 0;
    int landed = 0;
    const auto noteCuts = [&](const LooseDisk& disk, std::map<LooseDisk::Folder, int>& into) {
        ++steps;
        // The same folder can result from cuts at different moments. The greatest count is kept,
        // as that makes the strictest demand on the start.
        for (const LooseDisk::Folder& cut : disk.Cuts()) into[cut] = std::max(into[cut], landed);
    };
    const auto loose = std::make_shared<LooseDisk>();
    loose->beforeEachChange = [&] { noteCuts(*loose, cuts); };
    const FileSet files(dir.Path(), {"save.json", "prefs.json"}, loose);
    for (const auto& c : commits) {
        const auto contents = [](std::optional<int> number) {
            return number ? std::optional(Numbered(*number)) : std::nullopt;
        };
        const int fileSyncs = loose->FileSyncs();
        const int folderSyncs = loose->FolderSyncs();
        files.Write({.contents = {contents(c.save), contents(c.prefs)}, .isWholeInPlace = {true, c.isWholeInPlace}});
        // Counted once `Write` has returned, and then noted again: from here on a cut may no
        // longer lose this commit.
        ++landed;
        noteCuts(*loose, cuts);
        RecordProperty(fmt::format("syncs{}", landed),
                       fmt::format("{} of files, {} of the folder", loose->FileSyncs() - fileSyncs,
                                   loose->FolderSyncs() - folderSyncs));
    }

    // A second cut, during the start that follows the first.
    std::map<LooseDisk::Folder, int> secondCuts;
    for (const auto& [cut, floor] : cuts) {
        // `noteCuts` reads `landed`, so it is set back to what had landed at the first cut. A
        // second cut may not lose more than that.
        landed = floor;
        const auto again = std::make_shared<LooseDisk>(cut);
        again->beforeEachChange = [&] { noteCuts(*again, secondCuts); };
        FileSet(dir.Path(), {"save.json", "prefs.json"}, again).FinishCutCommit();
        // The hook sees the folder before each change, so the state after the last one has to be
        // noted separately.
        noteCuts(*again, secondCuts);
    }

    int started = 0;
    for (const auto* each : {&cuts, &secondCuts}) {
        for (const auto& [cut, floor] : *each) {
            Stop();
            Empty();
            for (const auto& [name, text] : cut) dir.Write(name, text);
            Start();
            const std::pair<int, int> loaded = Loaded();
            const Numbers found{loaded, {NumberIn("save.json.bak"), NumberIn("prefs.json.bak")}};
            ++started;
            // The search begins at the last landed commit, so a pair that is whole but older than
            // that isn't found and counts as lost.
            const auto commit = std::find(after.begin() + floor, after.end(), found.files);
            // Both absent, or both from one commit before the files'.
            const auto fromCommit = std::find(after.begin(), commit + 1, found.backups);
            std::string folder;
            for (const auto& [name, text] : cut) folder += fmt::format("\n  {}: {}", name, text.substr(0, 40));
            ASSERT_NE(commit, after.end()) << "files " << found.files.first << ", " << found.files.second
                                           << " where commit " << floor << " had landed, from" << folder;
            ASSERT_TRUE(fromCommit < commit || found.backups == after.front())
                << "backups " << found.backups.first << ", " << found.backups.second << " with files "
                << found.files.first << ", " << found.files.second << ", from" << folder;
            ASSERT_FALSE(dir.Has("commit.json"));
            ASSERT_THAT(heard.TakeErrors(), IsEmpty());
            // Whether a start completes or drops a commit, and warns of it, depends on the cut, so
            // the warnings are cleared without a check.
            heard.TakeWarnings();
        }
    }
    RecordProperty("steps", steps);
    RecordProperty("cuts", static_cast<int>(cuts.size()));
    RecordProperty("secondCuts", static_cast<int>(secondCuts.size()));
    RecordProperty("started", started);
    std::cout << fmt::format("{} steps, {} folders after a cut, {} after a second, {} starts\n", steps, cuts.size(),
                             secondCuts.size(), started);
}

TEST_F(Storage, ACutCommitThatAStartCompletesOrDropsIsToldOnceAsAWarning) {
    // The record and both new files are needed to go forward to 2. With one new file lost,
    // completing would split the pair, and a record cut short can't be followed, so both go back
    // to 1.
    const struct {
        std::string name;
        std::function<void()> cut;
        int number;
        std::string news;
    } cases[] = {
        {"both new files there", [] {}, 2, "was completed"},
        {"one new file lost", [this] { std::filesystem::remove(dir.Path() / "prefs.json.tmp"); }, 1,
         "was dropped, since its prefs.json was lost"},
        {"a record cut short", [this] { dir.Write("commit.json", R"({"backsUp": tr)"); }, 1,
         "before its record was whole was dropped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stop();
        Empty();
        Land(1);
        CutAfterItsRecord(2);
        c.cut();

        Start();
        EXPECT_EQ(Loaded(), std::pair(c.number, c.number));
        EXPECT_THAT(heard.TakeWarnings(), ElementsAre(AllOf(HasSubstr(dir.Path().string()), HasSubstr(c.news))));
        EXPECT_FALSE(dir.Has("commit.json"));
        EXPECT_FALSE(dir.Has("save.json.tmp"));
    }
}

TEST_F(Storage, ASyncThatFailsAndThenAKillNeverSplitsTheCommit) {
    // The folder's sync just after the record fails; the game is then killed before each step of the clean-up.
    for (int kill = 0; kill < 3; ++kill) {
        SCOPED_TRACE(fmt::format("killed before removal {}", kill));
        Stop();
        Empty();
        Land(1);
        const auto disk = std::make_shared<SteeredDisk>();
        int removals = 0;
        bool isRecorded = false;
        disk->before = [&](const std::string& operation, const std::filesystem::path& path) {
            // Set before the record is written, so the next sync of the folder is the one that
            // fails. Earlier syncs and removals go through.
            if (operation == "write" && path.filename() == "commit.json") isRecorded = true;
            if (operation == "sync folder" && isRecorded) throw SteeredDisk::Failure(path, EIO);
            // Compares before it counts: with `kill` 0 the process ends before the first removal,
            // with 2 before the third.
            if (operation == "remove" && isRecorded && removals++ == kill) raise(SIGKILL);
        };
        const pid_t child = fork();
        if (child == 0) {
            FileSet(dir.Path(), {"save.json", "prefs.json"}, disk).Write({.contents = {Numbered(2), Numbered(2)}});
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Shows that the clean-up did reach the removal that the kill waited for. Without this a
        // round could pass with nothing cut.
        ASSERT_TRUE(WIFSIGNALED(status));

        Start();
        const auto [saved, preferred] = Loaded();
        // Either commit will do, as long as both files come from the same one.
        EXPECT_EQ(saved, preferred);
        heard.TakeWarnings();
    }
}

TEST_F(Storage, ABackupThatCantBeMadeCostsOnlyTheBackups) {
    const struct {
        std::string name;
        std::function<void()> obstruct;
        std::function<void(const std::string&, const std::filesystem::path&)> disk;
        std::string told;
    } cases[] = {
        {"no hard links, and no room for a copy", [] {},
         [](const std::string& operation, const std::filesystem::path& path) {
             if (operation == "link") throw SteeredDisk::Failure(path, EPERM);
             if (operation == "copy" && path.filename() == "prefs.json.bak") throw SteeredDisk::Failure(path, ENOSPC);
         },
         "prefs.json.bak could not be made: No space left on device"},
        {"a link to nowhere where a backup goes",
         [this] { std::filesystem::create_symlink(dir.Path() / "nowhere", dir.Path() / "prefs.json.bak"); },
         {},
         "prefs.json.bak could not be made: File exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stop();
        Empty();
        Land(1);
        c.obstruct();
        const auto disk = std::make_shared<SteeredDisk>();
        disk->before = c.disk;
        Start(disk);
        EXPECT_EQ(Loaded(), std::pair(1, 1));
        for (const int number : {2, 3}) {
            SaveBoth(number);
            StepToDisk();
        }
        for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 3) << file;
        EXPECT_EQ(NumberIn("save.json.bak"), -1);
        EXPECT_EQ(NumberIn("prefs.json.bak"), -1);
        // Two commits ran without backups, and the warning came once.
        EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr(c.told)));

        // A start that completes a cut commit goes on without them too.
        Stop();
        CutAfterItsRecord(4, disk);
        Start(disk);
        EXPECT_EQ(Loaded(), std::pair(4, 4));
        // Told once in the run, by the start, though the commit after it can't make them either.
        SaveBoth(5);
        StepToDisk();
        for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 5) << file;
        EXPECT_EQ(NumberIn("save.json.bak"), -1);
        EXPECT_EQ(NumberIn("prefs.json.bak"), -1);
        // A new run tells it again, while the start completes commit 4. Commit 5 adds nothing,
        // which leaves two warnings.
        EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr(c.told), HasSubstr("was completed")));
    }
    // A save that is gone while its cut commit must back it up: the start completes the commit all the same.
    Stop();
    Empty();
    Land(1);
    CutAfterItsRecord(2);
    // The new files of commit 2 are both there, so the old save isn't needed to complete it. It
    // can't be backed up, though, and the preferences then get no backup either.
    std::filesystem::remove(dir.Path() / "save.json");
    Start();
    EXPECT_EQ(Loaded(), std::pair(2, 2));
    EXPECT_FALSE(dir.Has("save.json.bak"));
    EXPECT_FALSE(dir.Has("prefs.json.bak"));
    heard.TakeWarnings();
}

TEST_F(Storage, AFolderInTheWayOfABackupDuringPlayCostsOnlyTheBackups) {
    // One file in the way of each backup in turn, so that the other is made before it or after.
    for (const char* name : {"save.json.bak", "prefs.json.bak"}) {
        SCOPED_TRACE(name);
        Stop();
        Empty();
        Start();
        SaveBoth(1);
        StepToDisk();
        // Makes a folder under the backup's name after the first commit. The two commits that
        // follow can neither write there nor keep the other backup on its own.
        dir.Write(std::string(name) + "/in the way", "");
        for (const int number : {2, 3}) {
            SaveBoth(number);
            StepToDisk();
        }
        for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 3) << file;
        EXPECT_FALSE(dir.Has("commit.json"));
        EXPECT_EQ(NumberIn("save.json.bak"), -1);
        EXPECT_EQ(NumberIn("prefs.json.bak"), -1);
        EXPECT_TRUE(dir.Has(std::string(name) + "/in the way"));
        EXPECT_THAT(heard.TakeErrors(), IsEmpty());
        EXPECT_THAT(heard.TakeWarnings(), ElementsAre(AllOf(HasSubstr(name), HasSubstr("could not be made"))));
    }
}

TEST_F(Storage, SomethingThatIsntAFileWhereASaveGoesIsRefusedByNameAndLeftAsItIs) {
    for (const std::string name :
         {"save.json", "prefs.json", "save.json.bak", "prefs.json.bak", "commit.json", "save.json.tmp"}) {
        SCOPED_TRACE(name);
        Stop();
        Empty();
        Land(1);
        Land(2);
        // Some of these names don't exist at this point, and then this removes nothing and doesn't
        // throw.
        std::filesystem::remove(dir.Path() / name);
        // A plain open of a FIFO for reading blocks until someone opens it for writing, so a start
        // that opened it without checking its type would hang.
        ASSERT_EQ(mkfifo((dir.Path() / name).c_str(), 0600), 0);
        const auto before = Snapshot(dir.Path());

        Start();
        EXPECT_THAT([] { StoredFiles::Get(); },
                    ThrowsMessage<Error>(fmt::format("The saves in {} can't be read: {}: Not a regular file",
                                                     dir.Path().string(), name)));
        EXPECT_EQ(Snapshot(dir.Path()), before);
    }

    // One that comes during play fails the commit, which the writer never waits on.
    Stop();
    Empty();
    Start();
    // Has the files read before the FIFO appears. Otherwise the start would refuse it, and no
    // commit would be tried.
    Loaded();
    ASSERT_EQ(mkfifo((dir.Path() / "prefs.json.tmp").c_str(), 0600), 0);
    SaveBoth(1);
    StepToDisk();
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(AllOf(HasSubstr("prefs.json.tmp"), HasSubstr("Not a regular file"))));
    EXPECT_EQ(std::filesystem::status(dir.Path() / "prefs.json.tmp").type(), std::filesystem::file_type::fifo);
    // The save's own new file had nothing in its way, but the pair lands together or not at all.
    EXPECT_FALSE(dir.Has("save.json"));
}

TEST_F(Storage, AFolderSyncRefusedAsUnsupportedIsToldOnceAndTakenAsDone) {
    const auto disk = std::make_shared<SteeredDisk>();
    disk->syncsFolders = false;
    Start(disk);
    for (const int number : {1, 2, 3}) {
        SaveBoth(number);
        StepToDisk();
    }
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 3) << file;
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("doesn't sync folders")));

    // Once in a run that the start's completion of a cut commit has told already.
    Stop();
    CutAfterItsRecord(4, disk);
    Start(disk);
    SaveBoth(5);
    StepToDisk();
    for (const char* file : {"save.json", "prefs.json"}) EXPECT_EQ(NumberIn(file), 5) << file;
    // The start's completion of commit 4 told it first, so commit 5 in the same run stays silent.
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("doesn't sync folders"), HasSubstr("was completed")));
}

TEST_F(Storage, AFolderThatTheGameMakesIsSyncedIntoTheOneThatHoldsIt) {
    std::vector<std::string> steps;
    const auto disk = std::make_shared<SteeredDisk>();
    disk->before = [&](const std::string& operation, const std::filesystem::path& path) {
        // Notes the two folder operations alone, with paths relative to `dir`, so "." stands for
        // the temporary folder itself.
        if (operation == "make folder" || operation == "sync folder")
            steps.push_back(operation + " " + std::filesystem::relative(path, dir.Path()).string());
    };
    const std::filesystem::path folder = dir.Path() / "a" / "b";
    DataFolder::Prepare(folder, disk);
    // A new folder's entry is sure to survive a power cut only once the folder that holds it is
    // synced, so "a" is made and synced into its parent before "a/b" is made.
    EXPECT_THAT(steps, ElementsAre("make folder a", "sync folder .", "make folder a/b", "sync folder a"));

    // And so is one that the game makes again during play.
    steps.clear();
    FolderClaim claim(folder, disk);
    // Removes "b" and leaves "a", so the claim has one folder to make and one to sync.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(claim.Hold().isHeld);
    EXPECT_THAT(steps, ElementsAre("make folder a/b", "sync folder a"));
}

}  // namespace
