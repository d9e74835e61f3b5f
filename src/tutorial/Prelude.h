#pragma once

#include "engine/Prelude.h"

namespace tutorial {
using namespace engine;
}
