#pragma once

#include "engine/Prelude.h"

namespace app {
using namespace engine;
}
