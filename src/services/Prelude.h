#pragma once

#include "engine/Prelude.h"

namespace services {
using namespace engine;
}
