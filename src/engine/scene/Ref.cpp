/*
 * Hands each tracked object a slot and a fresh serial number, against which handles test whether
 * it is alive. If an object with serial 1 dies and serial 2 takes its slot, old handles compare 1
 * with 2 and test dead.
 */
#include "engine/scene/Ref.h"

#include <vector>

#include "engine/platform/Error.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint64_t> serials;  ///< per slot: its occupant's serial number, or 0
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t lastSerial = 0;
};

SlotTable& Slots() {
    // Built at first use, so it is ready even for objects made during static initialization.
    static SlotTable table;
    return table;
}

}  // namespace

void Handle::ThrowUnusable() const {
    throw IsEmpty() ? Error("Used an empty reference") : Error("Used a reference to a destroyed object");
}

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.serials.size()));
        table.serials.push_back(0);
        // Growing the vector may move its storage, and handles read it through this raw pointer.
        Handle::_serials = table.serials.data();
    }
    _handle._slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    _handle._serial = table.serials[_handle._slot] = ++table.lastSerial;
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    // The destructor calls this again after an early retirement; freeing the slot twice would give
    // it to two objects.
    if (!_handle.IsAlive()) return;
    Slots().serials[_handle._slot] = 0;
    Slots().freeSlots.push_back(_handle._slot);
}

void LogCurrentException(const Ref<const Tracked>& where) {
    const std::string path = where ? where->Path() : "";
    const std::string suffix = path.empty() ? "" : fmt::format(" (in {})", path);
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", error.what(), suffix);
    } catch (...) {
        Log::Error("Unknown error{}", suffix);
    }
}

}  // namespace engine
