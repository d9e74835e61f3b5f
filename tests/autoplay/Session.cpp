/*
 * Feeds journal entries, merges and deletions into a tally and checks the game after each frame.
 * Hear only stores unexpected errors; AfterFrame throws them, so a failure surfaces at the frame
 * hook and not inside the code that logged it. Restart saves on the way out and compares the
 * records' text, whereas KillAndRestart launches again without quitting or comparing.
 */
#include "autoplay/Session.h"

#include "core/DataManager.h"
#include "engine/platform/IsoTime.h"
#include "merge/board/Bin.h"
#include "merge/board/Item.h"

namespace autoplay {

Session::Session() {
    options.engine.dataDir = data.Path();
    options.engine.calendarStart = ParseIsoTime("2030-01-01T12:00:00Z");
    Journal::OnRecorded.Add(static_cast<Tracked*>(this), [this](const JournalEntry& entry) { Hear(entry); });
    afterFrame = [this] { AfterFrame(); };
}

void Session::Start() {
    Launch(options, framesPerSecond);
    // With no earlier progress, CheckStep compares the first frame with itself, so a launch isn't
    // measured against the run before it.
    _lastProgress.reset();
    merge::Item::OnSuccessMerge.Add([this] { ++tally["merge"]; });
    merge::Bin::OnItemDeleted.Add([this] { ++tally["deletion"]; });
    Step();
}

void Session::Restart(std::chrono::seconds timeAway) {
    const std::string before = core::DataManager::Instance().ToJsonText();
    options.engine.calendarStart = Time::Calendar() + timeAway;
    Quit();
    Start();
    ++tally["restart"];
    const std::string after = core::DataManager::Instance().ToJsonText();
    if (after != before && !hasDamagedFiles) throw Error("A restart turned {} into {}", before, after);
}

void Session::KillAndRestart(std::chrono::seconds timeAway) {
    options.engine.calendarStart = Time::Calendar() + timeAway;
    Start();
    ++tally["kill"];
}

void Session::Hear(const JournalEntry& entry) {
    if (entry.kind == "analytics") ++tally[entry.name];
    if (entry.kind == "advert") ++tally["advert"];
    if (entry.level != "error") return;
    const auto isIn = [&](const std::string& expected) { return entry.name.find(expected) != std::string::npos; };
    if (std::ranges::none_of(expectedErrors, isIn)) _errors.push_back(entry.name);
}

void Session::AfterFrame() {
    _timePlayed += Time::Delta();
    // The exchange empties the list as it throws, so one error can't fail a later frame again.
    if (!_errors.empty()) throw Error("Logged: {}", std::exchange(_errors, {}).front());
    CheckRules();
    const Progress progress = Progress::Current();
    CheckStep(_lastProgress.value_or(progress), progress);
    _lastProgress = progress;
}

}  // namespace autoplay
