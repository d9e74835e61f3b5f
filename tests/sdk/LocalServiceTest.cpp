/*
 * Runs the local service against a temporary folder and checks remote values, the analytics log
 * and the advert cards. A test that needs remote values writes remote/remote.json, then calls
 * Start, which restarts the engine, listens for the remote events and sets the service up; the
 * answers arrive with the next step. Some tests use the writer of the analytics file on its own,
 * with folders, pipes and other copies of the game in its way. Warnings and errors are part of
 * what is checked, often that one is given once and not for each event.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/Prefs.h"
#include "engine/storage/StoredFiles.h"
#include "sdk/QVKAnalytics.h"
#include "sdk/QVKCore.h"
#include "sdk/QVKGameProgression.h"
#include "sdk/QVKInterstitials.h"
#include "sdk/QVKRewardedAds.h"
#include "sdk/local/AnalyticsFile.h"
#include "sdk/local/LocalServiceOptions.h"
#include "support/EngineTest.h"
#include "support/OtherCopy.h"
#include "support/TempDir.h"

namespace sdk {
namespace {

using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Throws on a line that is not whole JSON, so half-written lines fail the test. The ordered type
// keeps keys as they were written, which the comparison of dumped lines relies on.
std::vector<Json> Lines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

class LocalServiceTest : public EngineTest {
protected:
    // Can be called several times in a test. Restart comes before the listeners are added, as
    // those of an earlier run must not report again, and the listeners come before Setup, so that
    // no report is missed.
    void Start(AdsMode ads = AdsMode::Placeholder) {
        engine::EngineOptions options;
        options.dataDir = folder.Path() / "data";
        Restart(options);
        reports.clear();
        QVKAnalytics::OnRemoteConfigReadyEvent.Add([this](const std::string& text) { reports.push_back(text); });
        QVKAnalytics::OnRemoteFetchCompletedEvent.Add([this](bool ok) { reports.push_back(ok ? "ok" : "failed"); });
        InstallLocalService({folder.Path() / "remote", ads});
        QVKCore::Setup();
    }

    TempDir folder;
    std::vector<std::string> reports;
};

TEST_F(LocalServiceTest, DeliversTheTextAndThenTheReportOnce) {
    folder.Write("remote/remote.json", R"({"text": "a;b", "number": 0.25, "flag": true, "nothing": null})");
    Start();
    EXPECT_EQ(QVKAnalytics::GetStringValue("text"), "");

    Step();
    // A second setup must not deliver the values again: the list below still has one text and one
    // report.
    QVKCore::Setup();
    Step(2);

    EXPECT_THAT(reports, ElementsAre(R"({"text":"a;b","number":0.25,"flag":true,"nothing":null})", "ok"));
    // Every value is read back as text, and a null cannot be told from an absent key.
    const std::pair<const char*, const char*> values[] = {
        {"text", "a;b"}, {"number", "0.25"}, {"flag", "true"}, {"nothing", ""}, {"absent", ""}};
    for (const auto& [key, value] : values) EXPECT_EQ(QVKAnalytics::GetStringValue(key), value) << key;
}

TEST_F(LocalServiceTest, AMissingOrBrokenFileIsAFailedFetch) {
    // Nesting this deep could exhaust the stack of a parser or a destructor that calls itself for
    // each level.
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The empty text means that no file is written, so it has to come first, before another round
    // leaves one behind. "[1]" is valid JSON but not an object.
    for (const std::string& content : {std::string(), std::string("{\"a\": "), std::string("[1]"), deep}) {
        if (!content.empty()) folder.Write("remote/remote.json", content);
        Start();
        Step();
        EXPECT_THAT(reports, ElementsAre("{}", "failed")) << content.substr(0, 10);
    }
}

TEST_F(LocalServiceTest, AListenersErrorDoesNotHoldBackTheReport) {
    Start();
    QVKAnalytics::OnRemoteConfigReadyEvent.Add([](const std::string&) { throw engine::Error("broken"); });
    Step();
    EXPECT_THAT(reports, ElementsAre("{}", "failed"));
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LocalServiceTest, RefusesPathsThatLeaveTheFolder) {
    folder.Write("remote-secret/file.json", "{}");
    // "inside" has a detour but ends within the folder, and is accepted although the file does not
    // exist. "linked" looks harmless as text and leaves the folder only through the symbolic link,
    // so links have to be resolved as well.
    folder.Write("remote/remote.json",
                 R"({"fileConfig_x": {"inside": "sub/../a.json", "up": "../remote-secret/file.json",
                                           "absolute": "/etc/passwd", "linked": "link/file.json"}})");
    std::filesystem::create_directory_symlink(folder.Path() / "remote-secret", folder.Path() / "remote/link");
    Start();
    Step();

    // The temporary folder may itself be reached through a link, so the expected path is resolved
    // too.
    const std::string inside = canonical(folder.Path()) / "remote/a.json";
    EXPECT_EQ(Json::parse(QVKAnalytics::GetStringValue("fileConfig_x")),
              (Json{{"inside", inside}, {"up", ""}, {"absolute", ""}, {"linked", ""}}));
    EXPECT_EQ(heard.TakeWarnings().size(), 3u);
}

TEST_F(LocalServiceTest, WritesEventsWithTheMissionUnderWay) {
    Start();
    QVKGameProgression::FirebaseEvents::MissionStarted(7, {});
    // The number, 2^40, does not fit in 32 bits and has to reach the file whole.
    QVKAnalytics::LogEvent(1, "watched", {{"z", "text"}, {"a", std::int64_t{1} << 40}});
    QVKAnalytics::LogEvent("ad_impression", {});
    QVKGameProgression::FirebaseEvents::MissionComplete({{"rank", 1}});
    QVKAnalytics::LogEvent("after", {});

    std::vector<std::string> lines;
    for (Json& line : Lines(folder.Read("data/analytics.jsonl"))) {
        // The time differs from run to run, so it is removed before comparing; the count of 1
        // proves that it was there.
        EXPECT_EQ(line.erase("time"), 1u);
        lines.push_back(line.dump());
    }
    // The completion still belongs to mission 7, but levelComplete, written right after it, no
    // longer does. The event ad_impression is left out of the file and gives a warning instead.
    EXPECT_THAT(
        lines,
        ElementsAre(R"({"name":"missionStarted","channel":4,"params":{"missionID":7,"online":false},"mission":7})",
                    R"({"name":"watched","channel":1,"params":{"z":"text","a":1099511627776},"mission":7})",
                    R"({"name":"missionCompleted","channel":4,"params":{"rank":1,"online":false},"mission":7})",
                    R"({"name":"levelComplete","channel":2,"params":{}})",
                    R"({"name":"after","channel":4,"params":{}})"));
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("ad_impression")));
}

TEST_F(LocalServiceTest, WritesEventsWhereTheSavesGoAndNowhereThatAnotherCopyHolds) {
    folder.Write("remote/remote.json", "{}");
    Start();
    const std::filesystem::path data = folder.Path() / "data";
    QVKAnalytics::LogEvent("before", {});
    std::filesystem::remove_all(data);
    // The commit at the end of the frame, on the writer's thread, and the event, on the game's, find the folder gone.
    engine::Prefs::SetInt("saved", 1);
    engine::Prefs::Save();
    Step();
    QVKAnalytics::LogEvent("after", {});
    // Saves are written on another thread, so the files can be read only after it is done.
    engine::StoredFiles::Get().WaitForDisk();
    // Both the save and the event find the folder missing, yet it is reported once.
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(AllOf(HasSubstr(data.string()), HasSubstr("made again"))));
    EXPECT_EQ(Json::parse(folder.Read("data/prefs.json")), Json({{"saved", 1}}));
    const std::vector<Json> lines = Lines(folder.Read("data/analytics.jsonl"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["name"], "after");

    // A new folder in the old one's place is free to be claimed by the other copy, and from then
    // on the game must not write there.
    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    const OtherCopy other(data);
    ASSERT_TRUE(other.HasClaimed());
    QVKAnalytics::LogEvent("theirs", {});
    QVKAnalytics::LogEvent("theirs", {});
    EXPECT_FALSE(folder.Has("data/analytics.jsonl"));
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("another copy")));
}

TEST_F(LocalServiceTest, EachKindOfFailureToWriteAnalyticsWarnsOnce) {
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directory(data);
    AnalyticsFile file(std::make_shared<engine::FolderClaim>(data));
    const AnalyticsEvent event{.name = "lost"};
    // A folder in the file's place refuses the line, as a full disk would.
    std::filesystem::create_directory(data / "analytics.jsonl");
    file.Append(event);
    file.Append(event);
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(AllOf(HasSubstr("analytics.jsonl"), HasSubstr("Is a directory"))));

    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    const OtherCopy other(data);
    ASSERT_TRUE(other.HasClaimed());
    file.Append(event);
    file.Append(event);
    // Having warned about the first kind of failure must not silence the second.
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("another copy")));
}

TEST_F(LocalServiceTest, ANamedPipeInTheAnalyticsFilesPlaceFailsItsWritesAtOnce) {
    const std::filesystem::path path = folder.Path() / "analytics.jsonl";
    // Opening a pipe for writing normally waits until someone reads from it. Without a reader the
    // open could hang; with one it succeeds, and the line would vanish into the pipe. Both have to
    // end in the same warning.
    for (const bool hasReader : {false, true}) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        const int reader = hasReader ? open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        AnalyticsFile file(std::make_shared<engine::FolderClaim>(folder.Path()));
        std::promise<void> appended;
        // Appends on a thread of its own, so that an open that hangs shows up as a timeout of 10
        // seconds and does not block the whole test.
        std::thread appending([&] {
            file.Append({.name = "lost"});
            file.Append({.name = "lost"});
            appended.set_value();
        });
        const bool isAtOnce = appended.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // A reader lets an open that waits for one go on, so that the test ends.
        const int late = hasReader ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        appending.join();
        // One of the two descriptors is -1 in either round, and closing that merely fails with
        // EBADF.
        close(late);
        close(reader);

        EXPECT_TRUE(isAtOnce) << "with a reader " << hasReader;
        EXPECT_THAT(heard.TakeWarnings(),
                    ElementsAre(AllOf(HasSubstr("analytics.jsonl"), HasSubstr("Not a regular file"))))
            << "with a reader " << hasReader;
        // The pipe must be left as it was, not replaced by a file. It is then removed, because
        // mkfifo fails on a path that exists.
        EXPECT_TRUE(std::filesystem::is_fifo(path));
        std::filesystem::remove(path);
    }
}

TEST_F(LocalServiceTest, TheAnalyticsFileIsNotLeftOpenToProgramsThatTheGameStarts) {
    const std::filesystem::path path = folder.Path() / "analytics.jsonl";
    std::error_code error;
    const int descriptor = AnalyticsFile::OpenForLine(path, error);
    ASSERT_GE(descriptor, 0) << error.message();
    // Without this flag the descriptor would stay open across an exec, and a started program would
    // inherit it.
    EXPECT_TRUE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC);
    close(descriptor);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));

    // With a reader, a named pipe opens at once, and is then refused.
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_EQ(AnalyticsFile::OpenForLine(path, error), -1);
    close(reader);
    EXPECT_EQ(error.message(), "Not a regular file");
}

TEST_F(LocalServiceTest, RotatesAFullAnalyticsFile) {
    AnalyticsFile file(std::make_shared<engine::FolderClaim>(folder.Path()), 1000);
    AnalyticsEvent event;
    for (int i = 0; i < 100; ++i) {
        event.name = std::to_string(i);
        file.Append(event);
    }
    const std::string older = folder.Read("analytics.1.jsonl"), newer = folder.Read("analytics.jsonl");
    EXPECT_LE(std::max(older.size(), newer.size()), 1000u);

    const auto kept = Lines(older + newer);
    ASSERT_GT(kept.size(), 10u);
    // The two files together hold the latest events without a gap: if 20 are kept, they are 80 to
    // 99.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]["name"], std::to_string(100 - kept.size() + i));
}

TEST_F(LocalServiceTest, RefusesAnInterstitialWithinTwoMinutesOfACard) {
    Start();
    ASSERT_TRUE(QVKRewardedAds::Show("RV_Bin", nullptr));
    EXPECT_TRUE(engine::Engine::Current().IsSuspended());
    Wait(2.1);
    EXPECT_FALSE(engine::Engine::Current().IsSuspended());

    int continued = 0;
    // By now 120.1 s have passed since the card appeared but only about 118 since it closed, and
    // the two minutes count from the closing. Two more seconds are enough.
    Wait(118);
    EXPECT_FALSE(QVKInterstitials::Show("RaceWin", [&] { ++continued; }));
    // A refused interstitial calls back at once, so that the game can go on. The one shown below
    // has not called back even ten seconds later.
    EXPECT_EQ(continued, 1);

    Wait(2);
    EXPECT_TRUE(QVKInterstitials::Show("RaceLose", [&] { ++continued; }));
    Wait(10);
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(heard.TakeNames("advert"), ElementsAre("RV_Bin", "RaceLose"));
}

// Start is not called, so no service is installed. Unlike the refusal above, a call to Show then
// returns false without running its callback.
TEST_F(LocalServiceTest, WithNoServiceNothingIsShownAndNobodyIsCalledBack) {
    EXPECT_FALSE(QVKRewardedAds::IsReady());
    EXPECT_FALSE(QVKRewardedAds::Show("RV_Bin", [](bool) { FAIL(); }));
    EXPECT_FALSE(QVKInterstitials::Show("RaceWin", [] { FAIL(); }));
    QVKAnalytics::LogEvent("lost", {});
    EXPECT_THAT(heard.Take("analytics"), IsEmpty());
}

}  // namespace
}  // namespace sdk
