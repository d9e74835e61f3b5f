/*
 * Creates one object for the scenery's controller and one for the track's, and gives each its
 * loaded configuration. The caller gets just the track's, to work with it further.
 */
#include "content/scenes/race/TrackAndScenery.h"

#include "engine/config/Configs.h"
#include "race/scenery/EnvironmentController.h"
#include "race/track/TrackController.h"

namespace content {

Ref<race::TrackController> AddTrackAndScenery() {
    const auto scenery = SceneObject::Create("EnvironmentController").Add<race::EnvironmentController>();
    scenery->_config = Configs::Load<race::EnvironmentsConfig>("EnvironmentsConfig");

    const auto track = SceneObject::Create("TrackController").Add<race::TrackController>();
    track->_tracksConfig = Configs::Load<race::TracksConfig>("TracksConfig");
    return track;
}

}  // namespace content
