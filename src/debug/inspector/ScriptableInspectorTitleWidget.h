#pragma once

#include "debug/Prelude.h"
#include "engine/ui/Label.h"

namespace debug {

/// The row that names an asset.
class ScriptableInspectorTitleWidget : public Component {
public:
    Ref<ui::Label> _label;

    void SetUp(std::string name) { _label->SetText(std::move(name)); }
};

}  // namespace debug
