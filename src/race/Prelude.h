#pragma once

#include "engine/Prelude.h"

namespace race {
using namespace engine;
}
