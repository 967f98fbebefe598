#pragma once

#include "garage/accomplished/AccomplishedItemID.h"
#include "item/ItemUID.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace jqv {
class ItemOne;
}

namespace jqv::accomplished_item_garage {

// One stored accomplished kind: its description and the uids of its stored items, in arrival order.
class AccomplishedItem {
public:
    AccomplishedItem(const AccomplishedItemID& id, std::shared_ptr<ItemOne> pItem,
                     std::vector<uidItemUID> uids)
        : id(id), pItem(std::move(pItem)), uids(std::move(uids))
    {
    }

    // The first min(count, stored) uids.
    std::vector<uidItemUID> selectUIDs(std::size_t count) const;

    AccomplishedItemID id;
    std::shared_ptr<ItemOne> pItem;
    std::vector<uidItemUID> uids;
};

} // namespace jqv::accomplished_item_garage
