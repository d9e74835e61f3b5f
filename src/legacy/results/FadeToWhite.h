#pragma once

#include "core/screens/CanvasBase.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/Prelude.h"

namespace legacy {

/// A white flash each time that it is opened. It stays open, and clear, afterwards.
class FadeToWhite : public core::CanvasBase {
public:
    Ref<ui::CanvasGroup> cg;
    // Seconds.
    float FadeIn = 0.1f;
    float FadeOut = 0.6f;
    float WaitTime = 0.3f;

    void OnOpen() override;
};

}  // namespace legacy
