#pragma once

#include "engine/Prelude.h"

namespace content {
using namespace engine;
}
