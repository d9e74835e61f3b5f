/*
 * Gathers what the playtest tool can ask about the game: the visible objects, the stored data, the
 * race and the journal. The functions keep no state and read the game as it is at the call. Their
 * results are JSON objects that `Console::Answer` merges into its own, so a report must not use
 * the key "ok". What they throw becomes an error answer there.
 */
#include "Reports.h"

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "core/DataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Queries.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

namespace playtest {

using namespace engine;

Json ScreenReport() {
    // Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3. Doing it in double avoids
    // the stray digits of a widened float.
    const auto tidy = [](float pixels) { return std::round(double{pixels} * 10) / 10; };
    Json objects = Json::array();
    for (const auto& object : app::Driver::VisibleObjects()) {
        // An object without a rectangle on the screen is still listed, with a default one.
        const Rect rect = ui::ScreenRect(*object).value_or(Rect{});
        Json entry = {{"path", object->Path()},
                      {"rect", {tidy(rect.min.x), tidy(rect.min.y), tidy(rect.size.x), tidy(rect.size.y)}}};
        if (const auto text = ui::TextOf(*object)) entry["text"] = *text;
        objects.push_back(std::move(entry));
    }
    return {{"scene", Scenes::CurrentName()}, {"objects", std::move(objects)}};
}

Json StateReport() {
    // Both texts are parsed so that they nest as objects instead of quoted strings.
    return {{"records", Json::parse(core::DataManager::Instance().ToJsonText())},
            {"prefs", Json::parse(Prefs::ToJsonText())},
            {"timeScale", Time::Scale()}};
}

Json RaceReport() {
    using race::RaceController;
    // Has to come first, as the lines below use the race without asking again.
    if (!RaceController::Instance()) throw Error("No race is on");

    Json cars = Json::array();
    for (const auto& car : *RaceController::Cars) {
        cars.push_back({{"progress", car->Progress()},
                        {"side", car->SidePositionCurrent()},
                        {"speed", car->Velocity()},
                        {"place", RaceController::CarsPodiumPositions().at(car)}});
    }
    return {{"track", race::TrackController::CurrentTrackData->id},
            {"started", RaceController::Instance()->HasStarted()},
            {"cars", std::move(cars)}};
}

Json HeardReport(const std::vector<JournalEntry>& entries) {
    Json events = Json::array();
    for (const JournalEntry& entry : entries) {
        Json event = {{"kind", entry.kind}, {"name", entry.name}};
        if (!entry.level.empty()) event["level"] = entry.level;
        // The details must be a JSON object, or `update` throws. Their fields are merged last, so
        // one called "name" would replace the entry's own.
        if (!entry.details.empty()) event.update(Json::parse(entry.details));
        events.push_back(std::move(event));
    }
    return {{"events", std::move(events)}};
}

}  // namespace playtest
