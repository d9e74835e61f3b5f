/*
 * Defines two render pipelines under the initializer's names and adds the scene objects that
 * prepare a race and its grade. Only the race's pipeline is given a colour grade.
 */
#include "content/scenes/race/RaceSwitch.h"

#include "content/Prelude.h"
#include "content/models/world/Weather.h"
#include "engine/config/Configs.h"
#include "engine/scene/Resources.h"
#include "race/flow/RaceConfig.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "services/remote/PostProcessingSwitch.h"

namespace content {

using race::RaceInitializerNorvale;

// Must run before `AddRaceGradeSwitch`, which loads the race's pipeline by the same name and reads
// from it at once.
void DefinePipelines() {
    Resources<RenderPipelinePtr>::Define(RaceInitializerNorvale::kMergePipeline, [] {
        return std::make_shared<RenderPipeline>(RenderPipeline{.name = "Merge"});
    });
    Resources<RenderPipelinePtr>::Define(RaceInitializerNorvale::kRacePipeline, [] {
        const auto grade = std::make_shared<PostProcessing>(PostProcessing{.saturation = 1.08f, .exposure = 1.02f});
        return std::make_shared<RenderPipeline>(
            RenderPipeline{.name = "Race", .smallestDetail = 0.004f, .postProcessing = grade});
    });
}

void AddRaceInitializer() {
    const auto initializer = SceneObject::Create("RaceInitializer").Add<RaceInitializerNorvale>();
    initializer->raceConfig = Configs::Load<race::RaceConfig>("RaceConfig");
    initializer->defaultskybox = CitySky(0);
}

void AddRaceGradeSwitch() {
    const auto gradeSwitch = SceneObject::Create("PostProcessingSwitch").Add<services::PostProcessingSwitch>();
    gradeSwitch->rendererSettings = Resources<RenderPipelinePtr>::Load(RaceInitializerNorvale::kRacePipeline);
    // The switch takes the pipeline's own grade as its default, so the values are set in one
    // place, in `DefinePipelines`.
    gradeSwitch->defaultPostProcessing = gradeSwitch->rendererSettings->postProcessing;
}

}  // namespace content
