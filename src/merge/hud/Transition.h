#pragma once

#include <string>
#include <vector>

#include "core/screens/CanvasBase.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// Covers the screen, with a tip, while the scene changes.
class Transition : public core::CanvasBase {
public:
    /// Has a state for the trigger "Start".
    Ref<Animator> anim;
    std::vector<std::string> texts;
    Ref<ui::Label> text;

    void OnOpen() override;
};

}  // namespace merge
