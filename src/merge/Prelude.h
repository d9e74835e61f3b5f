#pragma once

#include "engine/Prelude.h"

namespace merge {
using namespace engine;
}
