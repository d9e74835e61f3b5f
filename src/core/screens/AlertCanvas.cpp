/*
 * Plays a message as one tween sequence that grows the label, waits and shrinks it again. The
 * tween's id tells whether a message is running, while _isShowing tells whether the label still
 * has to be hidden; the two disagree when the tween was killed from elsewhere.
 */
#include "core/screens/AlertCanvas.h"

#include "engine/tween/Tween.h"

namespace core {

namespace {

constexpr const char* kTweenId = "Alert_Canvas";

}  // namespace

void AlertCanvas::OpenAlert(std::string text) {
    alertText->SetText(std::move(text));
    // The new text gets only what is left of the running sequence, which is not restarted.
    if (tween::IsPlaying(kTweenId)) return;

    SceneObject& toast = alertText->Object();
    toast.SetActive(true);
    toast.SetLocalScale(0);
    _isShowing = true;
    tween::Sequence(this)
        .Id(kTweenId)
        .Append(tween::Scale(toast, 1, 0.2f))
        .Wait(1)
        .Append(tween::Scale(toast, 0, 0.2f))
        .OnComplete([this] { Hide(); });
}

void AlertCanvas::CloseAlertImmediately() {
    if (!_isShowing) return;
    tween::Kill(kTweenId);
    Hide();
}

// Scene switches kill every tween, which would leave the message up for good.
void AlertCanvas::OnLateUpdate() {
    if (_isShowing && !tween::IsPlaying(kTweenId)) Hide();
}

void AlertCanvas::Hide() {
    _isShowing = false;
    alertText->Object().SetLocalScale(0);
    alertText->Object().SetActive(false);
}

}  // namespace core
