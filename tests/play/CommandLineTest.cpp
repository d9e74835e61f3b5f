/*
 * Checks which data folder a command line leads to, and that a folder which can't be used is
 * refused with an exit code and a reason. The first group calls the parser directly, under
 * environment variables and file permissions that each test sets up. As permissions don't bind
 * root, one test parses in a child process that has given up its rights. The second group boots
 * the whole game, for faults that show only in `Launch`, in the first frame or at the quit.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "app/CommandLine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredFiles.h"
#include "play/PlayTest.h"
#include "services/remote/ABTestManager.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;
using services::ABTestManager;

/// Sets an environment variable, or clears it for `nullopt`, until the end of the scope.
class Environment {
public:
    // Keeps the old value before changing it, so a variable that wasn't set is cleared again at
    // the end. The name is held as a bare pointer and has to outlive the object, as a literal
    // does.
    Environment(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    // A copy would put the old value back a second time, at the end of its own scope.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() { Set(_old); }

private:
    void Set(const std::optional<std::string>& value) const {
        if (value)
            setenv(_name, value->c_str(), 1);
        else
            unsetenv(_name);
    }

    const char* _name;
    // A copy of the text, because what `getenv` points to may change with the next `setenv`.
    std::optional<std::string> _old;
};

/// What the game's command line made of `arguments`, and what it printed.
struct Parsed {
    app::CommandLine line;
    std::string printed;
};

// Puts a program name first, as a real `argv` has one, and then parses with stderr captured.
Parsed Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "kestrel");
    std::vector<const char*> argv;
    // The pointers are taken only once `arguments` is complete, since inserting into it could move
    // the strings.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    testing::internal::CaptureStderr();
    app::CommandLine line = app::ParseCommandLine(app::Program::Game, static_cast<int>(argv.size()), argv.data());
    return {std::move(line), testing::internal::GetCapturedStderr()};
}

class CommandLine : public Test {
protected:
    // The members are built by now, so the folder already has its path and `HOME` points to it.
    CommandLine() {
        fs::create_directory(home);
        data.Write("file", "");
    }

    /// Permissions don't stop root, who writes in a read-only folder all the same.
    static bool IsRoot() { return geteuid() == 0; }

    ::TempDir data;
    // Built from `data`, which has to be declared before it. The variables below come later still,
    // so they are put back before the folder goes.
    const fs::path home = data.Path() / "home";
    const fs::path file = data.Path() / "file";
    // Cleared, or the value of whoever runs the tests would win over `HOME`.
    Environment dataHome{"XDG_DATA_HOME", std::nullopt};
    Environment homeVariable{"HOME", home.string()};
};

TEST_F(CommandLine, AFolderThatCanHoldASaveIsMadeAndUsed) {
    const Parsed given = Parse({"--data-dir", (data.Path() / "a/b").string(), "--remote-dir", data.Path().string()});
    // An exit code that is absent means that the game may start; a refusal always carries one that
    // isn't 0.
    EXPECT_FALSE(given.line.exitCode);
    EXPECT_EQ(given.line.game.engine.dataDir, data.Path() / "a/b");
    EXPECT_TRUE(fs::is_directory(data.Path() / "a/b"));
    // Finding out whether the folder can hold a save must leave nothing behind in it.
    EXPECT_TRUE(fs::is_empty(data.Path() / "a/b"));

    EXPECT_EQ(Parse({}).line.game.engine.dataDir, home / ".local/share/Kestrel");
    // An absolute `XDG_DATA_HOME` goes before `HOME`, and the game still adds a folder of its own
    // to it.
    const Environment absolute("XDG_DATA_HOME", (data.Path() / "xdg").string());
    EXPECT_EQ(Parse({}).line.game.engine.dataDir, data.Path() / "xdg/Kestrel");
}

TEST_F(CommandLine, ARelativeDataHomeIsIgnored) {
    const Environment relative("XDG_DATA_HOME", "saves");
    EXPECT_EQ(Parse({}).line.game.engine.dataDir, home / ".local/share/Kestrel");
}

TEST_F(CommandLine, RefusesADataFolderThatCannotHoldASaveAndSaysWhy) {
    const struct {
        std::string name;
        std::vector<std::string> arguments;
        fs::path folder;
        std::string cause;
    } cases[] = {
        {"a file", {"--data-dir", file.string()}, file, "Not a directory"},
        {"inside a file", {"--data-dir", (file / "saves").string()}, file / "saves", "Not a directory"},
        {"a home that is a file", {}, file / ".local/share/Kestrel", "Not a directory"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        // Only the last case depends on this, as it gives no folder; `--data-dir` decides the
        // other two.
        const Environment fileHome("HOME", file.string());
        const Parsed parsed = Parse(refused.arguments);
        EXPECT_THAT(parsed.line.exitCode, Optional(Ne(0)));
        EXPECT_THAT(parsed.printed, AllOf(HasSubstr(refused.folder.string()), HasSubstr(refused.cause)));
    }
}

TEST_F(CommandLine, RefusesAReadOnlyFolderAndAnUnwritableHome) {
    if (IsRoot()) GTEST_SKIP() << "root writes in a read-only folder all the same";
    const fs::path readOnly = data.Path() / "read-only";
    fs::create_directory(readOnly);
    // Reading and entering stay allowed, so that writing is the only thing that can fail.
    chmod(readOnly.c_str(), 0555);
    chmod(home.c_str(), 0555);

    // The second pair passes no arguments, so its folder comes from `HOME` and would first have to
    // be made inside the read-only home.
    for (const auto& [arguments, folder] :
         {std::pair{std::vector<std::string>{"--data-dir", readOnly.string()}, readOnly},
          std::pair{std::vector<std::string>{}, home / ".local/share/Kestrel"}}) {
        const Parsed parsed = Parse(arguments);
        EXPECT_THAT(parsed.line.exitCode, Optional(Ne(0)));
        EXPECT_THAT(parsed.printed, AllOf(HasSubstr(folder.string()), HasSubstr("Permission denied")));
    }
    chmod(home.c_str(), 0755);
}

/// Runs `work` in a child process as a user with no rights of its own, as another account would; with no root to
/// give that up, as the user who runs the test. Returns what `work` returned.
std::string AsAnotherUser(const std::function<std::string()>& work) {
    // The child's text comes back through a pipe, since nothing that it changes in its own memory
    // reaches the parent.
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const passwd* nobody = getpwnam("nobody");
        // Where there is no account of that name, the number that it usually has is used.
        const uid_t user = nobody ? nobody->pw_uid : 65534;
        const gid_t group = nobody ? nobody->pw_gid : 65534;
        // The order matters: once the user is given up, the process may no longer change its
        // groups. If any step fails, the child ends rather than run `work` with root's rights.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0)) _exit(1);
        const std::string result = work();
        const bool isSent = write(channel[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        // `_exit` skips the exit handlers and the buffered output that the child has copied from
        // the test program.
        _exit(isSent ? 0 : 1);
    }
    // The parent has to close its own writing end, or the loop below would never see the end of
    // the data.
    close(channel[1]);
    std::string result;
    char buffer[4096];
    // Reads until the child's end is closed, as a long text comes in several pieces. This is done
    // before waiting for the child, which would otherwise be stuck on a full pipe while the parent
    // waits for it.
    for (ssize_t read; (read = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(read));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed or that reported a failure gives a fixed text, which matches none of
    // the expected results.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the child failed";
}

TEST_F(CommandLine, RefusesSavesThatTheUserMayNotReadAndChangesNothing) {
    // The code of an ordinary folder refusal, against which the refusal of the saves is compared
    // below.
    const int folderRefusal = *Parse({"--data-dir", file.string()}).line.exitCode;
    const fs::path saves = data.Path() / "saves";
    for (const std::string name : {"save.json", "prefs.json", "save.json.bak", "prefs.json.bak"}) {
        SCOPED_TRACE(name);
        // Made anew for each name, as the last round left one file with its permissions changed.
        fs::remove_all(saves);
        fs::create_directory(saves);
        for (const char* each : {"save.json", "prefs.json", "save.json.bak", "prefs.json.bak"})
            std::ofstream(saves / each) << R"({"ObservableMoney": {"Coin": 60000}})";
        if (IsRoot()) {
            // Another account's copy: everything is the player's but the one file, which only its owner may read.
            for (const fs::path& path : {data.Path(), saves})
                if (chmod(path.c_str(), 0755) != 0) FAIL() << path;
            for (const auto& entry : fs::directory_iterator(saves))
                if (entry.path().filename() != name) fs::permissions(entry.path(), fs::perms::all);
            // The child may write in the folder, so the folder itself passes, and only the one
            // file stands in the way.
            if (chmod((saves / name).c_str(), 0600) != 0 || chmod(saves.c_str(), 0777) != 0) FAIL() << saves;
        } else {
            // Without root the child is the files' own user, so even the owner's rights have to
            // go.
            fs::permissions(saves / name, fs::perms::none);
        }
        const auto before = Snapshot(saves);

        const std::string result = AsAnotherUser([&] {
            const Parsed parsed = Parse({"--data-dir", saves.string()});
            // The exit code goes on the first line, with 0 for none, and the printed text follows.
            // The failure text has no line break, so it is compared whole below and can't pass for
            // a code.
            return std::to_string(parsed.line.exitCode.value_or(0)) + "\n" + parsed.printed;
        });
        EXPECT_EQ(result.substr(0, result.find('\n')), std::to_string(folderRefusal));
        EXPECT_THAT(result, HasSubstr(fmt::format("The saves in {} can't be read: {}: Permission denied",
                                                  saves.string(), name)));
        EXPECT_EQ(Snapshot(saves), before);
    }
}

TEST_F(CommandLine, RefusesAFolderThatNobodyCanWriteIn) {
    // Not even root makes a file in the kernel's own folder, so this holds for whoever runs the test.
    const fs::path kernel = "/sys";
    if (!fs::is_directory(kernel)) GTEST_SKIP() << "this system has no /sys";
    const Parsed parsed = Parse({"--data-dir", kernel.string()});
    EXPECT_THAT(parsed.line.exitCode, Optional(Ne(0)));
    EXPECT_THAT(parsed.printed, AllOf(HasSubstr("The saves can't be kept in /sys:"),
                                      AnyOf(HasSubstr("Permission denied"), HasSubstr("Read-only file system"))));
}

TEST_F(CommandLine, RefusesToStartWithoutAHome) {
    // A `HOME` that is set but empty counts as none, just as one that is not set.
    for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const Environment noHome("HOME", value);
        const Parsed parsed = Parse({});
        EXPECT_THAT(parsed.line.exitCode, Optional(Ne(0)));
        EXPECT_THAT(parsed.printed, HasSubstr("no home folder"));
    }
    EXPECT_FALSE(Parse({"--data-dir", data.Path().string()}).line.exitCode);
}

TEST_F(CommandLine, RefusesARemoteFolderThatIsNotOne) {
    // A missing remote folder is refused, whereas a missing data folder is made.
    for (const fs::path& remote : {data.Path() / "missing", file}) {
        const Parsed parsed = Parse({"--data-dir", data.Path().string(), "--remote-dir", remote.string()});
        EXPECT_THAT(parsed.line.exitCode, Optional(Ne(0)));
        EXPECT_THAT(parsed.printed, HasSubstr(remote.string()));
    }
}

class GameStart : public PlayTest {};

TEST_F(GameStart, TheGameRefusesADataFolderThatCannotHoldASave) {
    data.Write("file", "");
    options.engine.dataDir = data.Path() / "file";
    // The error comes out of `Launch` itself, before any frame has run.
    EXPECT_THAT([this] { Launch(options); },
                ThrowsMessage<engine::Error>(AllOf(HasSubstr(options.engine.dataDir), HasSubstr("Not a directory"))));
}

TEST_F(GameStart, SavesThatProveUnreadableOnlyWhenTheGameReadsThemEndItUnwritten) {
    SavedGame{.coins = 60'000}.WriteTo(data.Path());
    Launch(options);
    // After the start's check, and before the first frame reads it: a folder reads as a disk's error would.
    fs::remove(data.Path() / "save.json");
    // Makes save.json a folder with something in it. The launch has passed its check by then, so
    // the fault shows only in the first `Step`.
    data.Write("save.json/what it holds", "");
    const auto before = Snapshot(data.Path());

    EXPECT_THAT([this] { Step(); },
                ThrowsMessage<engine::Error>(HasSubstr("can't be read: save.json: Is a directory")));
    // The error is logged as well as thrown, so it has to be taken here, or the end of the test
    // would count it as unexpected.
    EXPECT_THAT(heard.TakeErrors(), Contains(HasSubstr("can't be read: save.json")));
    Kill();
    EXPECT_EQ(Snapshot(data.Path()), before);
}

TEST_F(GameStart, AQuitWhoseSaveFailsSaysThatWhatWasDoneSinceWasNotKeptAndFails) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a save that fails" : "a save that lands");
        Start(SavedGame{.coins = 60'000});
        // Permissions don't stop root, but a folder in the way refuses a new file as a read-only disk would.
        engine::StoredFiles::Get().WaitForDisk();
        // The save is first written under this temporary name, so a folder there makes it fail.
        // Earlier writes have to be finished by now, or one of them could run into the folder too.
        if (fails) data.Write("save.json.tmp/in the way", "");
        engine::Application::Quit();
        EXPECT_EQ(engine::Application::IsQuitUnsaved(), fails);
        // The type is spelled out because the two branches are different kinds of matcher and need
        // a common one.
        const Matcher<std::vector<std::string>> logged =
            fails ? Matcher<std::vector<std::string>>(ElementsAre(
                        HasSubstr("Could not write"), HasSubstr("what was done since the last good save was not kept")))
                  : IsEmpty();
        EXPECT_THAT(heard.TakeErrors(), logged);
        // The end of the program writes once more.
        fs::remove_all(data.Path() / "save.json.tmp");
        // With the obstacle gone this last write succeeds; an error from it would fail the test at
        // its end.
        Kill();
    }
}

TEST_F(GameStart, ADamagedRemoteFileKeepsTheDefaultsWithOneWarningThatIsShown) {
    options.publisher.remoteDir = data.Path() / "remote";
    data.Write("remote/remote.json", "{oops");
    testing::internal::CaptureStderr();
    Start(SavedGame{});
    // The pattern below has to match the whole text, and its wildcards stop at a line's end, so a
    // second printed line would fail it.
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(engine::Scenes::CurrentName(), "GameScene");
    EXPECT_THAT(ABTestManager::Instance().item_idle_income_list, SizeIs(25));
    EXPECT_THAT(heard.TakeWarnings(), Contains(HasSubstr("remote.json is missing")).Times(1));
    // The console holds back the other warnings until --verbose.
    EXPECT_THAT(printed, MatchesRegex("[^\n]* warning: The remote fetch failed: [^\n]*remote.json is missing[^\n]*\n"));
}

}  // namespace
