/*
 * Queues one scale tween per piece, each starting when the one before ends, and returns the
 * sequence so that a caller can add a completion. Five pieces take 0.2 + 4 * 0.18 = 0.92 seconds.
 */
#include "merge/popups/StagedOpening.h"

namespace merge {

tween::Sequence PlayStagedOpening(const Component& popUp, const std::string& id,
                                  const std::vector<Ref<SceneObject>>& pieces, const Curve& ease,
                                  std::span<const float> endScales) {
    constexpr float kFirstSeconds = 0.2f;
    constexpr float kLaterSeconds = 0.18f;

    // An opening that was cut short by a close may still be playing.
    tween::KillOwnedBy(popUp);
    const auto opening = tween::Sequence(popUp).Id(id);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float scale = i < endScales.size() ? endScales[i] : 1;
        // Zeroed now, so that a piece stays unseen until its turn.
        pieces[i]->SetLocalScale(0);
        opening.Append(tween::Scale(pieces[i], scale, i == 0 ? kFirstSeconds : kLaterSeconds).Ease(ease));
    }
    return opening;
}

}  // namespace merge
