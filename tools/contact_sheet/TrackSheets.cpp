// Every race track from the driver's seat: one sheet for each city, one row for each track.

#include "ContactSheet.h"
#include "content/models/world/City.h"
#include "content/scenes/race/TrackAndScenery.h"
#include "content/templates/track/TrackResources.h"
#include "engine/scene/Scenes.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/track/TrackController.h"

namespace sheets {
namespace {

constexpr int kTracksInCity = 4;
constexpr int kViews = 8;

void DrawTracks(ContactSheet& sheet, int city) {
    content::DefineTrackResources();
    sheet.SetGrid(kViews, 252, 448);
    // Loading a scene clears away the one before it, and the sheet's camera has to outlive all
    // four loads.
    sheet.GetCamera().Object().KeepAcrossLoads();

    for (int race = city * kTracksInCity; race < (city + 1) * kTracksInCity; ++race) {
        Ref<race::TrackController> track;
        // Set before the load, because the track is built from it. City 1 covers races 4 to 7.
        race::RaceInitializerNorvale::RaceLevel = race;
        Scenes::Define("Track", [&] { track = content::AddTrackAndScenery(); });
        Scenes::Load("Track");
        ContactSheet::Run(0.4f);

        const race::SpawnedTrack spawned = track->Track();
        for (int view = 0; view < kViews; ++view) {
            // Spreads the views evenly from 0.012 to 0.94 of the spline, both included, in steps
            // of about 0.133.
            const double percent = std::lerp(0.012, 0.94, static_cast<double>(view) / (kViews - 1));
            const SplineSample car = spawned.spline->Evaluate(percent);
            sheet.Look(car.Offset({0, 6.5f, -13}), car.Offset({0, 2.5f, 14}), 68);
            sheet.ShootAndKeep(view == 0 ? spawned.config->Name() : "");
        }
    }
}

const bool kAreListed = [] {
    // The temporary entry can go at once, as the map keeps the function. `city` is captured by
    // value because the function runs long after this loop; city 0 becomes "tracks1".
    for (int city = 0; city < content::kCityCount; ++city)
        SheetEntry(fmt::format("tracks{}", city + 1), [city](ContactSheet& sheet) { DrawTracks(sheet, city); });
    return true;
}();

}  // namespace
}  // namespace sheets
