/*
 * Edits a vector or a colour through one text input for each component. Channels() pairs each
 * input with a reference into the asset, so the base class can fill the inputs and write the
 * numbers without knowing the field's type.
 */
#include "debug/inspector/ScriptableInspectorFieldWidgetVector.h"

#include <fmt/format.h>

#include "engine/platform/Parse.h"

namespace debug {

void ScriptableInspectorFieldWidgetVector::InitializeField() {
    for (const auto& [input, value] : Channels()) {
        input->SetTextWithoutNotify(fmt::to_string(value));
        input->onValueChanged.AddOnce(this, &ScriptableInspectorFieldWidgetVector::UpdateAssetValue);
    }
    ShowValue();
}

void ScriptableInspectorFieldWidgetVector::UpdateAssetValue(const std::string&) {
    const auto parse = [](const Channel& channel) { return ParseNumber<float>(channel.input->Text()); };
    const std::vector<Channel> channels = Channels();
    // Every input has to parse before the first write: with "1" in x and "abc" in y, x is not set
    // to 1 either.
    for (const Channel& channel : channels)
        if (!parse(channel)) return;

    // The member is a reference, so the assignment reaches the asset although the channel is
    // const. The fallback only unwraps the optional, since each text has parsed above.
    for (const Channel& channel : channels) channel.value = parse(channel).value_or(channel.value);
    ShowValue();
}

auto ScriptableInspectorFieldWidgetVectorTwo::Channels() const -> std::vector<Channel> {
    Vec2& vector = *Target().As<Vec2>();
    return {{_inputFieldX, vector.x}, {_inputFieldY, vector.y}};
}

auto ScriptableInspectorFieldWidgetVectorThree::Channels() const -> std::vector<Channel> {
    Vec3& vector = *Target().As<Vec3>();
    return {{_inputFieldX, vector.x}, {_inputFieldY, vector.y}, {_inputFieldZ, vector.z}};
}

auto ScriptableInspectorFieldWidgetColor::Channels() const -> std::vector<Channel> {
    Color& color = *Target().As<Color>();
    return {{_inputFieldR, color.r}, {_inputFieldG, color.g}, {_inputFieldB, color.b}, {_inputFieldA, color.a}};
}

void ScriptableInspectorFieldWidgetColor::ShowValue() {
    // Reads the colour back from the asset, so the preview shows what was written and not what is
    // being typed.
    _colorPreviewImage->SetColor(*Target().As<Color>());
}

}  // namespace debug
