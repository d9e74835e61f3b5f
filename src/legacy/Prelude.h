#pragma once

#include "engine/Prelude.h"

namespace legacy {
using namespace engine;
}
