#pragma once

#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/ui/Label.h"
#include "tutorial/Prelude.h"

namespace tutorial {

/// Runs the first run's script: one hint and one instruction for each step, and then the hand-over to the main scene.
class TuttorialController : public core::MonoSingleton<TuttorialController> {
public:
    /// The steps that have a hint, in order. Any later one is free play.
    enum Step { FillBox, OpenBlueBox, OpenFirstBox, OpenSecondBox, DragAndDrop, kHintedSteps };

    /// The local x that the last hint slides to.
    static constexpr float kSlideEnd = 181;
    /// The view that the end blends to.
    static constexpr const char* kLeavingCamera = "CM_ExtraCamera";

    /// One hint for each `Step`.
    std::vector<Ref<SceneObject>> ClickTutors;
    Ref<ui::Label> desc;
    /// The current step.
    int counters = FillBox;
    /// While a step's hint is shown.
    bool isActive = false;
    /// The door that opens at the end.
    Ref<SceneObject> garajKapisi;
    /// What lies behind the first instruction, and behind those about the plain boxes.
    Ref<SceneObject> tuttor1, tuttor2;

    /// Sends a step's "completed" event.
    static void ReportCompleted(Step step);

    void GetNextStep();
    /// Enters the step that `counters` names.
    void StartTuttorial();
    /// Leaves the current step.
    void CloseTuttorial();
    /// Keeps the current hint moving: 0 pulses it and 1 slides it.
    void Animation(int animIndex);
    /// Marks the tutorial as played, opens the door and loads the main scene.
    void OyunaGecis();

private:
    void RegisterInstance() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace tutorial
