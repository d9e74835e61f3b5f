#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <csignal>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace engine;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

namespace {

/// While this lives no file can grow past a few bytes, whoever the user is.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tiny{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
        // The console may be a file too.
        std::clearerr(stderr);
    }

private:
    rlimit _limit{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

Json Version(int number) {
    return {{"version", number}, {"filler", std::string(100'000, static_cast<char>('a' + number % 26))}};
}

class Storage : public EngineTest {
protected:
    ~Storage() override { Stop(); }

    JsonFile Open() const { return JsonFile(dir.Path() / "save.json"); }
    Json OnDisk(const std::string& name) const { return Json::parse(dir.Read(name), nullptr, false); }
    void Start() { Restart({.dataDir = dir.Path()}); }

    TempDir dir;
};

TEST_F(Storage, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    ASSERT_TRUE(Open().Write(Version(0)));
    int version = 0;
    for (int round = 0; round < 60 || version == 0; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (int next = version + 1;; ++next) Open().Write(Version(next));
        usleep(static_cast<useconds_t>(Random::Range(0, 10'000 + round * 100)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Json left = OnDisk("save.json");
        ASSERT_TRUE(left.is_object()) << "round " << round;
        ASSERT_GE(left["version"], version);
        version = left["version"];
        ASSERT_TRUE(left == Version(version)) << "round " << round;
    }
}

TEST_F(Storage, AnUnreadableFileIsSetAsideAndTheBackupUsed) {
    const struct {
        std::string text, setAsideAs;
    } cases[] = {
        {R"({"version": 2, "fil)", "save.json.corrupt"},
        {"", "save.json.corrupt.2"},
        {"\x01\xff garbage", "save.json.corrupt.3"},
        {"[1, 2]", "save.json.corrupt.4"},
        {R"({"deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "save.json.corrupt.5"},
    };
    for (const auto& c : cases) {
        Open().Write({{"version", 1}});
        Open().Write({{"version", 2}});
        dir.Write("save.json", c.text);

        JsonFile file = Open();
        EXPECT_EQ(file.Read(), Json({{"version", 1}}));
        EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr(c.setAsideAs)));
        file.Write({{"version", 3}});
        EXPECT_EQ(OnDisk("save.json.bak")["version"], 1);
    }
    for (const auto& c : cases) {
        EXPECT_TRUE(dir.Has(c.setAsideAs));
        EXPECT_EQ(dir.Read(c.setAsideAs), c.text);
    }
}

TEST_F(Storage, WithBothFilesUnreadableBothAreKept) {
    dir.Write("save.json", "one");
    dir.Write("save.json.bak", "two");
    EXPECT_EQ(Open().Read(), std::nullopt);
    EXPECT_THAT(heard.TakeErrors(), SizeIs(2));
    EXPECT_EQ(dir.Read("save.json.corrupt"), "one");
    EXPECT_EQ(dir.Read("save.json.bak.corrupt"), "two");
}

TEST_F(Storage, AFailedWriteIsLoggedAndLeavesTheOldFiles) {
    Open().Write({{"version", 1}});
    Open().Write({{"version", 2}});

    const bool wroteOnFullDisk = (FullDisk(), Open().Write(Version(3)));
    EXPECT_FALSE(wroteOnFullDisk);
    EXPECT_FALSE(dir.Has("save.json.tmp"));

    // Permissions don't stop root, but a folder in the way refuses the new file as a read-only disk would.
    std::filesystem::create_directory(dir.Path() / "save.json.tmp");
    EXPECT_FALSE(Open().Write(Version(4)));

    EXPECT_THAT(heard.TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("Could not write"))));
    EXPECT_EQ(OnDisk("save.json")["version"], 2);
    EXPECT_EQ(OnDisk("save.json.bak")["version"], 1);
}

TEST_F(Storage, AFolderServesOneGameAtATime) {
    Start();
    {
        const DataFolder otherGame;
        EXPECT_THAT(DataFolder::Open, ThrowsMessage<Error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(DataFolder::Open());
}

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRuns) {
    Start();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 3);
    Prefs::SetString("text", "żółw");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Save();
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
    Prefs::SetInt("step", 1);
    Step(2);
    EXPECT_FALSE(dir.Has("prefs.json"));

    Scenes::Define("Empty", [] {});
    Scenes::Load(0);
    Step(2);
    EXPECT_EQ(OnDisk("prefs.json")["step"], 1);

    Application::OnFocusChanged.Add([](bool) { Prefs::SetInt("step", 2); });
    Application::SetFocus(false);
    EXPECT_EQ(OnDisk("prefs.json")["step"], 2);

    Application::OnQuitting.Add([] { Prefs::SetInt("step", 3); });
    Application::Quit();
    EXPECT_EQ(OnDisk("prefs.json")["step"], 3);

    Prefs::SetInt("step", 4);
    Stop();
    EXPECT_EQ(OnDisk("prefs.json")["step"], 4);
}

TEST_F(Storage, APreferenceOfNoKnownTypeIsDroppedAndTheRestKept) {
    const std::string text = R"({"good": 1, "bad": [1]})";
    dir.Write("prefs.json", text);
    Start();
    EXPECT_THAT(Prefs::Keys(), ElementsAre("good"));
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("bad")));
    EXPECT_EQ(dir.Read("prefs.json.corrupt"), text);
    Prefs::Save();
    EXPECT_FALSE(dir.Has("prefs.json.bak"));
}

TEST_F(Storage, APreferenceOfNoKnownTypeGivesWayToAWholeBackup) {
    // An integer that no int holds is of no known type either.
    for (const char* bad : {"[1]", "4294967297"}) {
        SCOPED_TRACE(bad);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        const std::string text = fmt::format(R"({{"good": 2, "bad": {}}})", bad);
        dir.Write("prefs.json", text);
        dir.Write("prefs.json.bak", R"({"good": 1, "older": 1})");
        Start();
        EXPECT_THAT(Prefs::Keys(), ElementsAre("good", "older"));
        EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("prefs.json gives way to its backup (bad: expected")));
        EXPECT_EQ(dir.Read("prefs.json.corrupt"), text);
    }

    for (const int value : {3, 4}) {
        Prefs::SetInt("good", value);
        Prefs::Save();
    }
    EXPECT_EQ(OnDisk("prefs.json.bak")["good"], 3);
}

TEST_F(Storage, AFileThatFailsItsCheckGivesWayToABackupThatPasses) {
    const JsonFile::Check noBad = [](const Json& json) { return json.contains("bad") ? "bad: no" : ""; };
    const Json flawed = {{"version", 2}, {"bad", 1}};
    const struct {
        std::optional<Json> backup;
        Json read;
        std::vector<std::string> setAside;
    } cases[] = {
        {Json{{"version", 1}}, {{"version", 1}}, {"save.json.corrupt"}},
        {flawed, flawed, {"save.json.bak.corrupt"}},
        {std::nullopt, flawed, {}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        dir.Write("save.json", flawed.dump());
        if (c.backup) dir.Write("save.json.bak", c.backup->dump());

        JsonFile file = Open();
        EXPECT_EQ(file.Read(noBad), c.read);
        EXPECT_THAT(heard.TakeErrors(), SizeIs(c.setAside.size()));
        for (const std::string& name : c.setAside) EXPECT_TRUE(dir.Has(name)) << name;
        // What was used in place of the flawed file is no worse than the backup that the write keeps.
        file.Write({{"version", 3}});
        EXPECT_EQ(dir.Has("save.json.bak"), c.backup && c.setAside.front() == "save.json.corrupt");
        if (dir.Has("save.json.bak")) {
            EXPECT_EQ(OnDisk("save.json.bak"), c.read);
        }
        file.Write({{"version", 4}});
        EXPECT_EQ(OnDisk("save.json.bak")["version"], 3);
    }
}

}  // namespace
