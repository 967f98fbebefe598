#pragma once

#include "garage/GarageItemID.h"
#include "garage/WorkingGarageItemOne.h"

#include <cstdint>
#include <memory>

namespace jqv::garage {

// The model of one board of the garage list: the row shown and how the list marks it.
class GarageItemBoardOne {
public:
    virtual ~GarageItemBoardOne() = default;

    // The row's key; a default key without a row.
    GarageItemID getGarageItemID() const { return pItem ? pItem->id : GarageItemID(); }

    std::shared_ptr<WorkingGarageItemOne> pItem;
    bool selected = false;
    std::uint32_t selectedCount = 0;
    bool gray = false;
};

} // namespace jqv::garage
