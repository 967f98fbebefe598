#pragma once

#include "garage/accomplished/AccomplishedItem.h"
#include "garage/accomplished/AccomplishedItemID.h"

#include <cstdint>
#include <memory>

namespace jqv::accomplished_item_garage {

// The model of one board of the accomplished-item garage's list.
class ItemBoardOne {
public:
    virtual ~ItemBoardOne() = default;

    // The kind's key; a default key without a kind.
    AccomplishedItemID getItemID() const { return pItem ? pItem->id : AccomplishedItemID(); }

    std::shared_ptr<AccomplishedItem> pItem;
    bool selected = false;
    std::uint32_t selectedCount = 0;
    bool gray = false;
};

} // namespace jqv::accomplished_item_garage
