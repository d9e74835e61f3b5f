/*
 * Gives the board tests a drag that stays in the air, the recorded analytics by name, and a
 * private remote folder for changed settings.
 */
#include "play/board/BoardTest.h"

#include <fstream>

#include "engine/platform/Paths.h"

using namespace engine;

void BoardTest::Carry(int tile, Vec2 to, int finger) {
    const Vec2 from = CenterOf(TileName(tile));
    FingerDown(from, finger);
    FingerMove((from + to) * 0.5f, finger);
    FingerMove(to, finger);
}

std::vector<Json> BoardTest::TakeEvents(const std::string& name) {
    std::vector<Json> events;
    for (const JournalEntry& entry : heard.Take("analytics"))
        if (entry.name == name) events.push_back(Json::parse(entry.details)["params"]);
    return events;
}

void BoardTest::UseRemote(const Json& changes, const std::map<std::string, std::string>& files) {
    namespace fs = std::filesystem;
    // Overwriting brings the shipped values back first, so a second call doesn't build on the
    // changes of the first.
    fs::copy(Paths::Assets() / "remote", _remote.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Json values = Json::parse(std::ifstream(_remote.Path() / "remote.json"));
    values.merge_patch(changes);
    std::ofstream(_remote.Path() / "remote.json") << values;
    for (const auto& [path, text] : files) _remote.Write(path, text);
    // The game is pointed at the folder through its options, so call this before Start.
    options.publisher.remoteDir = _remote.Path();
}
