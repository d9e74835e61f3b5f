#pragma once

#include <optional>

#include "debug/Prelude.h"
#include "engine/config/ConfigAsset.h"
#include "engine/reflect/Value.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace debug {

/// Base of the inspector's rows, each of which edits one field of a live asset. Input that doesn't suit the field
/// changes nothing and reports nothing.
class ScriptableInspectorFieldWidget : public Component {
public:
    Ref<ui::Label> _nameLabel;
    Ref<ui::Label> _typeLabel;
    Ref<ui::Image> _typeImage;

    /// `field` is one of `asset`'s.
    void SetUp(const Field& field, ConfigAssetPtr asset, std::string typeName, Color typeColor);

protected:
    /// Fills the inputs from the field, without raising their notifications.
    virtual void InitializeField() = 0;

    const Value& Target() const {
        if (!_targetField) throw Error("The widget has no field yet");
        return *_targetField;
    }

private:
    std::optional<Value> _targetField;
    /// Keeps the field alive.
    ConfigAssetPtr _targetAsset;
};

}  // namespace debug
