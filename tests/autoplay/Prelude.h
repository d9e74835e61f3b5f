#pragma once

#include "app/Prelude.h"

namespace autoplay {
using namespace engine;
}
