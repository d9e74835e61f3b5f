#pragma once

#include "engine/Prelude.h"

namespace debug {
using namespace engine;
}
