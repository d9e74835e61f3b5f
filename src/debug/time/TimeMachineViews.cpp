/*
 * Ties the time machine's buttons and labels to a `TimeMachineConfig`: clicks call into it, and
 * its change event rewrites the labels.
 */
#include "debug/time/TimeMachineViews.h"

#include "engine/ui/Button.h"

namespace debug {

void TimeMachineGamePauserUIView::OnCreate() {
    Object().Get<ui::Button>()->onClick.Add(this, [this] { config->TogglePause(); });
    config->OnTimeScaleChange.Add(this, [this] { textView->SetText(Time::Scale() == 0 ? kPlayText : kPauseText); });
}

void TimeMachineTimeScaleChangerUIView::OnCreate() {
    textView->SetText(std::string(isSmall ? 1 : 2, isPositive ? '>' : '<'));
    Object().Get<ui::Button>()->onClick.Add(this, [this] { config->SetTimeScale(isSmall, isPositive); });
}

void TimeMachineTimeScaleShowerUIView::OnCreate() {
    config->OnTimeScaleChange.Add(this, &TimeMachineTimeScaleShowerUIView::Show);
    // The event reports only changes, so the starting scale is written here.
    Show();
}

void TimeMachineTimeScaleShowerUIView::OnUpdate() {
    // A scale set directly through `Time` raises no event. This call notices the difference and
    // raises it, which updates `Show` and the pause caption alike.
    config->FollowTimeScale();
}

void TimeMachineTimeScaleShowerUIView::Show() {
    text->SetText(fmt::format("Current Time Scale:{0:.2f}", Time::Scale()));
}

}  // namespace debug
