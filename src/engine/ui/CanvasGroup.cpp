/*
 * Combines the groups on an object and its ancestors by walking up the parents. Tints multiply,
 * while one enabled group that says false settles a flag for everything below it. The result is
 * worked out on each call, so changes to groups or parents need no update step.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

CanvasGroup::Effect CanvasGroup::EffectOn(Ref<SceneObject> object) {
    Effect effect;
    for (; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        effect.tint = effect.tint * group->_color;
        effect.interactable &= group->interactable;
        effect.catchesHits &= group->catchesHits;
    }
    return effect;
}

void CanvasGroup::CopyTo(SceneObject& copy) const {
    CanvasGroup& twin = *copy.Add<CanvasGroup>();
    twin.interactable = interactable;
    twin.catchesHits = catchesHits;
    twin._color = _color;
}

}  // namespace engine::ui
