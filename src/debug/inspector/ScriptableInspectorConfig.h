#pragma once

#include "debug/inspector/ScriptableInspectorFieldWidget.h"
#include "debug/inspector/ScriptableInspectorTitleWidget.h"

namespace debug {

/// The assets that the inspector shows, and the row and the colour that each type of field gets.
struct ScriptableInspectorConfig : ConfigAsset {
    using WidgetTemplate = Template<ScriptableInspectorFieldWidget>;

    Template<ScriptableInspectorTitleWidget> titleLabelTemplate;
    Template<> missingFieldsLabelTemplate;
    WidgetTemplate fieldStringTemplate;
    WidgetTemplate fieldBoolTemplate;
    WidgetTemplate fieldEnumTemplate;
    WidgetTemplate fieldListFloatTemplate;
    WidgetTemplate fieldListIntTemplate;
    WidgetTemplate fieldVectorTwoTemplate;
    WidgetTemplate fieldVectorThreeTemplate;
    WidgetTemplate fieldColorTemplate;

    Color typeColorBoolean;
    Color typeColorInteger;
    Color typeColorFloat;
    Color typeColorEnum;
    Color typeColorListFloat;
    Color typeColorListInt;
    Color typeColorVectorTwo;
    Color typeColorVectorThree;
    Color typeColorString;
    Color typeColorColor;
    Color typeColorOther;

    /// In the order shown.
    std::vector<ConfigAssetPtr> configs;

    static bool IsTypeSupported(const Type& type);
    static std::vector<Field> SupportedFields(ConfigAsset& asset);
    static std::string GetLabelForType(const Type& type);
    const WidgetTemplate& GetWidgetTemplateForType(const Type& type) const;
    Color GetColorForType(const Type& type) const;

    // Both copy a line for each field shown, to be pasted side by side into a spreadsheet.

    /// The asset, the field and its value, between tabs.
    void CopyDataToClipboard() const;
    /// 1 for a field that a remote value can set, else 0.
    void CopyRemoteConfigurationStateToClipboard() const;

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(ScriptableInspectorConfig, (),
                      (titleLabelTemplate, missingFieldsLabelTemplate, fieldStringTemplate, fieldBoolTemplate,
                       fieldEnumTemplate, fieldListFloatTemplate, fieldListIntTemplate, fieldVectorTwoTemplate,
                       fieldVectorThreeTemplate, fieldColorTemplate, typeColorBoolean, typeColorInteger, typeColorFloat,
                       typeColorEnum, typeColorListFloat, typeColorListInt, typeColorVectorTwo, typeColorVectorThree,
                       typeColorString, typeColorColor, typeColorOther, configs))

}  // namespace debug
