/*
 * Builds the tweens of a prize pop-up from its named pieces. Play runs the opening once and hands
 * over to the endless idle on completion; Stop kills whichever is running and sets the pieces to
 * rest. Both sequences are owned by `popUp`, which is what lets Stop find them.
 */
#include "merge/popups/BounceOpening.h"

namespace merge {
namespace {

tween::Tween Grow(Ref<SceneObject> piece, float seconds) {
    return tween::Scale(piece, 1, seconds).From(0.f);
}

}  // namespace

tween::Sequence BounceOpening::Play() const {
    tween::KillOwnedBy(popUp);
    shine->SetLocalPosition({-kShineReach, 0, 0});
    // This and the card's scale are set by hand because their tweens, unlike those of Grow, have
    // no From.
    picture->SetLocalScale(0);
    popUp->SetLocalScale(0);

    // Joined tweens run beside the last appended one, so with `revealSeconds` at 0.1 the steps
    // last 0.18, 0.1, 0.2, 0.1, 0.1, 0.1 and 0.4 seconds, 1.18 in all.
    const auto opening = tween::Sequence(popUp)
                             .Id(openId)
                             .Append(tween::Scale(popUp, 1.3f, 0.18f))
                             .Append(tween::Scale(popUp, 1, 0.1f))
                             .Append(Grow(header, 0.1f))
                             .Join(Grow(title, 0.2f))
                             .Join(Grow(explanation, 0.2f))
                             .Append(Grow(button, revealSeconds))
                             .Join(Grow(circle, revealSeconds))
                             .Join(tween::Scale(picture, {0.8f, 1.5f, 1}, revealSeconds));
    if (otherButton) opening.Join(Grow(otherButton, revealSeconds));
    // The callback holds a copy of the pieces, since the struct that Play is called on may be a
    // temporary, as with `Opening().Play()`.
    opening.Append(tween::Scale(picture, {1.3f, 1.2f, 1}, 0.1f))
        .Append(tween::Scale(picture, 1, 0.1f))
        .Append(tween::LocalMove(shine, tween::Axis::X, kShineReach, 0.4f))
        .OnComplete([pieces = *this] { pieces.PlayIdle(); });
    return opening;
}

void BounceOpening::PlayIdle() const {
    constexpr float kBreathSeconds = 0.5f;
    const auto idle = tween::Sequence(popUp).Id(idleId).Loops(tween::kForever, tween::Loop::Yoyo);
    for (const auto& piece : {picture, circle, title}) idle.Insert(0, tween::Scale(piece, 1.05f, kBreathSeconds));
    if (arrow) idle.Insert(0, tween::LocalMove(arrow, tween::Axis::X, 10, kBreathSeconds));
}

void BounceOpening::Stop() const {
    // Not by id: the other pop-ups of the class share it, and may be opening or breathing beside this one.
    tween::KillOwnedBy(popUp);
    if (shine) shine->SetLocalPosition({-kShineReach, 0, 0});
    if (arrow) arrow->SetLocalPosition({});
    for (const auto& piece : {popUp, header, title, explanation, button, otherButton, circle, picture})
        if (piece) piece->SetLocalScale(1);
}

}  // namespace merge
