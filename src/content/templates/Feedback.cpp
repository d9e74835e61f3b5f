/*
 * Connects sounds and haptics to the game in two stages. `DefineFeedback` registers the config
 * type, the template for a sound effect's view and the handler for button hits, and `AddFeedback`
 * then puts the controllers into a scene with their configs loaded. Define before adding, since
 * the pools rely on what has been registered.
 */
#include "content/templates/Feedback.h"

#include "content/widgets/KitButton.h"
#include "core/pools/ObjectPoolService.h"
#include "engine/config/Configs.h"
#include "engine/scene/Resources.h"
#include "feedback/HapticsConfig.h"
#include "feedback/HapticsController.h"
#include "feedback/SoundEffectView.h"
#include "feedback/SoundEffectsConfig.h"
#include "feedback/SoundEffectsController.h"
#include "merge/effects/UIHit.h"

namespace content {
namespace {

using feedback::SoundEffectView;

Ref<SoundEffectView> BuildSoundEffectView(SceneObject& root) {
    const auto view = root.Add<SoundEffectView>();
    view->transformCached = root;
    view->audioSource = root.Add<AudioSource>();
    return view;
}

}  // namespace

void DefineFeedback() {
    Configs::Register<feedback::ObjectPoolSoundEffectsConfig>();
    Resources<Template<SoundEffectView>>::Define({"SoundEffectView", BuildSoundEffectView});
    // Each call adds a handler to a list shared by the whole widget kit, so `DefineFeedback` is
    // meant to run once.
    widgets::OnButtonHit.Add(merge::UIHit::Hit);
}

void AddFeedback() {
    SceneObject& root = SceneObject::Create("Feedback");
    const auto sounds = root.Add<feedback::SoundEffectsController>();
    sounds->_config = Configs::Load<feedback::SoundEffectsConfig>("SoundEffectsConfig");
    sounds->_objectPoolService = root.Add<core::ObjectPoolService>();
    // The pool service shares the controller's object but has its own config, and both must be set
    // before sounds are played.
    sounds->_objectPoolService->_config = Configs::Load<core::ObjectPoolsConfig>("SoundEffectPools");
    root.Add<feedback::HapticsController>()->_config = Configs::Load<feedback::HapticsConfig>("HapticsConfig");
}

}  // namespace content
