/*
 * Formats and throws the error for an index outside a list.
 */
#include "engine/platform/Error.h"

namespace engine {

void ThrowBadIndex(long long index, std::size_t size) {
    throw Error("Index {} is outside a list of {}", index, size);
}

}  // namespace engine
