/*
 * Runs the five definition steps for the track's templates and map in turn.
 */
#include "content/templates/track/TrackResources.h"

namespace content {

void DefineTrackResources() {
    DefineSegmentTemplates();
    DefineDecorTemplates();
    DefineSceneryTemplates();
    DefineStartAndFinishAreas();
    DefineSkywayMap();
}

}  // namespace content
