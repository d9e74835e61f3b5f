#pragma once

#include "engine/Prelude.h"

namespace feedback {
using namespace engine;
}
