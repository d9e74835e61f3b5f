#pragma once

#include "engine/reflect/Describe.h"

namespace legacy {

/// The progress of a game of levels with bonus levels between them. Nothing holds or saves it.
struct Data {
    int PureLevelIndex = 0;
    int LevelIndexWithBonus = 0;
    int Level = 0;
    int Money = 0;
};
BOOST_DESCRIBE_STRUCT(Data, (), (PureLevelIndex, LevelIndexWithBonus, Level, Money))

}  // namespace legacy
