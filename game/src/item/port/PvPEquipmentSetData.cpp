/*
 * Searches the set's boxes in turn and stops at the first match; without boxes the answer is
 * false.
 */
#include "item/port/PvPEquipmentSetData.h"

#include <algorithm>

namespace jqv {

bool PvPEquipmentSetData::exists(const uidItemUID& uid) const
{
    return std::any_of(boxes.begin(), boxes.end(), [&](const auto& box) {
        return std::find(box.second.begin(), box.second.end(), uid) != box.second.end();
    });
}

} // namespace jqv
