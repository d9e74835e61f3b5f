#pragma once

#include "debug/time/TimeMachineConfig.h"
#include "engine/ui/Label.h"

namespace debug {

/// The pause button. It stands beside a `ui::Button`.
class TimeMachineGamePauserUIView : public Component {
public:
    static constexpr const char* kPlayText = "▷";
    static constexpr const char* kPauseText = "▯▯";

    Ref<ui::Label> textView;
    std::shared_ptr<TimeMachineConfig> config;

private:
    void OnCreate() override;
};

/// One of the four step buttons. It stands beside a `ui::Button`.
class TimeMachineTimeScaleChangerUIView : public Component {
public:
    std::shared_ptr<TimeMachineConfig> config;
    Ref<ui::Label> textView;
    bool isSmall = false;
    bool isPositive = false;

private:
    void OnCreate() override;
};

/// Writes out the time scale in effect.
class TimeMachineTimeScaleShowerUIView : public Component {
public:
    Ref<ui::Label> text;
    std::shared_ptr<TimeMachineConfig> config;

private:
    void OnCreate() override;
    /// The scale may have been set elsewhere.
    void OnUpdate() override;
    void Show();
};

}  // namespace debug
