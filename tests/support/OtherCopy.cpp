/*
 * Tries to lock the folder without waiting, so a lock held elsewhere gives false at once; closing
 * the descriptor releases it.
 */
#include "support/OtherCopy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

OtherCopy::OtherCopy(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      _hasClaimed(_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {}

OtherCopy::~OtherCopy() {
    if (_descriptor >= 0) close(_descriptor);
}
