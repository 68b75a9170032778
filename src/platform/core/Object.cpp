/*
 * Registers each Object under a fresh serial, reusing freed slots before growing the table;
 * destruction zeroes the slot's serial, so handles to the object resolve to null.
 */
#include "platform/core/Object.h"

namespace platform {

Object::Object() {
    object_detail::Registry& r = object_detail::registry();
    _serial = r.nextSerial++;
    if (r.freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(r.serials.size());
        r.serials.push_back(_serial);
    } else {
        _slot = r.freeSlots.back();
        r.freeSlots.pop_back();
        r.serials[_slot] = _serial;
    }
}

Object::~Object() {
    object_detail::Registry& r = object_detail::registry();
    r.serials[_slot] = 0;
    r.freeSlots.push_back(_slot);
}

}  // namespace platform
