#pragma once

#include "debug/inspector/ScriptableInspectorFieldWidget.h"
#include "engine/ui/TextField.h"

namespace debug {

/// Base of the rows with an input for each component of their field, which is written only when all of them parse.
class ScriptableInspectorFieldWidgetVector : public ScriptableInspectorFieldWidget {
protected:
    struct Channel {
        Ref<ui::TextField> input;
        float& value;
    };

    virtual std::vector<Channel> Channels() const = 0;
    /// Runs once the inputs are filled, and after each write.
    virtual void ShowValue() {}

private:
    void InitializeField() final;
    void UpdateAssetValue(const std::string& changedText);
};

class ScriptableInspectorFieldWidgetVectorTwo final : public ScriptableInspectorFieldWidgetVector {
public:
    Ref<ui::TextField> _inputFieldX, _inputFieldY;

private:
    std::vector<Channel> Channels() const override;
};

class ScriptableInspectorFieldWidgetVectorThree final : public ScriptableInspectorFieldWidgetVector {
public:
    Ref<ui::TextField> _inputFieldX, _inputFieldY, _inputFieldZ;

private:
    std::vector<Channel> Channels() const override;
};

/// The channels are not held to 0..1.
class ScriptableInspectorFieldWidgetColor final : public ScriptableInspectorFieldWidgetVector {
public:
    Ref<ui::TextField> _inputFieldR, _inputFieldG, _inputFieldB, _inputFieldA;
    Ref<ui::Image> _colorPreviewImage;

private:
    std::vector<Channel> Channels() const override;
    void ShowValue() override;
};

}  // namespace debug
