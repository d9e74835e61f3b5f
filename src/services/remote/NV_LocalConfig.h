#pragma once

#include "engine/config/ConfigAsset.h"

namespace services {

enum class NV_ConfigType { String, Int, Bool, Float };
BOOST_DESCRIBE_ENUM(NV_ConfigType, String, Int, Bool, Float)

struct NV_ConfigItem {
    std::string parameterName;
    std::string parameterValue;
    NV_ConfigType parameterValueType = NV_ConfigType::String;
};
BOOST_DESCRIBE_STRUCT(NV_ConfigItem, (), (parameterName, parameterValue, parameterValueType))

/// The designers' record of an A/B test's parameters. The running game reads nothing from it.
struct NV_LocalConfig : engine::ConfigAsset {
    std::string AB_TestName;
    std::vector<NV_ConfigItem> parameterList;
};
BOOST_DESCRIBE_STRUCT(NV_LocalConfig, (), (AB_TestName, parameterList))

/// `NV_ConfigItem` for export, with its type held by name.
struct NV_ConfigItemSerialization {
    std::string parameterName;
    std::string parameterValue;
    std::string parameterValueType;
};
BOOST_DESCRIBE_STRUCT(NV_ConfigItemSerialization, (), (parameterName, parameterValue, parameterValueType))

/// `NV_LocalConfig` for export.
struct NV_LocalConfigSerialization {
    std::string AB_TestName;
    std::vector<NV_ConfigItemSerialization> parameterList;
};
BOOST_DESCRIBE_STRUCT(NV_LocalConfigSerialization, (), (AB_TestName, parameterList))

}  // namespace services
