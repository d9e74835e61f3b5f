#pragma once

#include "tutorial/Prelude.h"

/// The tutorial's scripted merge board. Nothing on it is saved.
namespace TutorialGarage {
using namespace engine;
}
