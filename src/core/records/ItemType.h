#pragma once

#include "engine/reflect/Describe.h"

namespace core {

/// The kind of a car part.
enum class ItemType { Body, Engine, Tires, None };
BOOST_DESCRIBE_ENUM(ItemType, Body, Engine, Tires, None)

/// The kinds that make up a car.
inline constexpr ItemType kPartTypes[] = {ItemType::Body, ItemType::Engine, ItemType::Tires};

}  // namespace core
