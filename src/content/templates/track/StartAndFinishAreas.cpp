/*
 * Registers by name the builders for the start, loop and finish areas, plus a fireworks effect.
 * Each area builder fills the root it is handed with children, then stores references to them in a
 * race component, which works on them from there. The loop area reuses the other two builders for
 * its nested gates and keeps the finish switched off at first.
 */
#include "content/models/world/TrackEffects.h"
#include "content/templates/track/TrackResources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Resources.h"
#include "race/hud/PlayParticleOnTrigger.h"
#include "race/hud/RaceFinishLine.h"
#include "race/hud/RaceLoopGateView.h"
#include "race/hud/RaceStartLightsView.h"

namespace content {
namespace {

using furniture::StartLight;

Ref<SceneObject> BuildStartArea(SceneObject& root) {
    const auto addLights = [&root](std::string name, StartLight light) -> race::RaceStartLightsView::Lights {
        SceneObject& lights = root.AddChild(std::move(name));
        lights.Add<MeshRenderer>(furniture::StartLights(light));
        return {lights};
    };
    root.Add<MeshRenderer>(furniture::StartGantry());
    const Ref<race::RaceStartLightsView> view = root.Add<race::RaceStartLightsView>();
    view->redLights = addLights("RedLights", StartLight::Red);
    view->yellowLights = addLights("YellowLights", StartLight::Yellow);
    view->greenLights = addLights("GreenLights", StartLight::Green);
    return root;
}

/// Spans the road, and is deep enough that no car passes it between two physics steps.
SceneObject& AddLineTrigger(SceneObject& area) {
    SceneObject& line = area.AddChild("Line");
    // The box is 8 high with its centre 4 up, so it stands on the area's ground level. With a
    // depth of 4 about z = 1 it reaches from -1 to 3.
    line.Add<BoxCollider>(Vec3{2 * kRoadHalfWidth, 8, 4}, Vec3{0, 4, 1})->isTrigger = true;
    return line;
}

Ref<SceneObject> BuildFinishArea(SceneObject& root) {
    root.Add<MeshRenderer>(furniture::FinishGantry());
    const Ref<race::RaceFinishLine> line = AddLineTrigger(root).Add<race::RaceFinishLine>();
    line->raceFinishLineMR = furniture::AddFinishRibbon(root);
    line->breakLinePS = furniture::AddRibbonBurst(root);
    return root;
}

/// Confetti greets each lap, until the gate becomes the finish.
Ref<SceneObject> BuildLoopArea(SceneObject& root) {
    const Ref<race::RaceLoopGateView> gate = root.Add<race::RaceLoopGateView>();
    gate->start = BuildStartArea(root.AddChild("StartGate"));
    gate->finish = BuildFinishArea(root.AddChild("FinishGate"));
    // This switches off the finish line's trigger too, since that is a child of the finish gate.
    gate->finish->SetActive(false);

    // The start area has no trigger of its own, so the loop adds one. As a child of the start
    // gate, it goes out of use when that gate is switched off.
    SceneObject& line = AddLineTrigger(*gate->start);
    const Ref<race::PlayParticleOnTrigger> confetti = line.Add<race::PlayParticleOnTrigger>();
    confetti->particlesToPlay = {furniture::AddRibbonBurst(line)};
    confetti->canOnlyTriggerOnce = false;
    return root;
}

}  // namespace

void DefineStartAndFinishAreas() {
    Resources<Template<>>::Define({"StartArea", BuildStartArea});
    Resources<Template<>>::Define({"StartAreaOnLoop", BuildLoopArea});
    Resources<Template<>>::Define({"FinishArea", BuildFinishArea});
    Resources<Template<ParticleSystem>>::Define({"Fireworks", furniture::AddFireworks});
}

}  // namespace content
