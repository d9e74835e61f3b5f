#pragma once

#include "engine/Prelude.h"

namespace sdk {
using namespace engine;
}
