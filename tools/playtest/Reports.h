#pragma once

#include <vector>

#include "engine/platform/Journal.h"
#include "engine/reflect/Json.h"

// The answers to the commands that only look.
namespace playtest {

engine::Json ScreenReport();
engine::Json StateReport();
engine::Json RaceReport();
engine::Json HeardReport(const std::vector<engine::JournalEntry>& entries);

}  // namespace playtest
