#pragma once

#include "engine/Prelude.h"

namespace core {
using namespace engine;
}
