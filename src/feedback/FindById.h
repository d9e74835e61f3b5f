#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "feedback/Prelude.h"

namespace feedback {

/// The first entry with that id. Throws when there is none.
template <class Entry>
const Entry& FindById(const std::vector<Entry>& entries, const std::string& id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    if (found == entries.end()) throw Error("Could not find the Sfx Data with id of {}", id);
    return *found;
}

}  // namespace feedback
