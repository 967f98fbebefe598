#pragma once

#include "quest/port/ItemModelPort.h"

namespace jqv {

// The quest model's view of the owned items: the inventory box of the item model. Imaginary items
// and lot icons keep the seam's defaults until they are built.
class QuestItemModel final : public ItemModelPort {
public:
    std::shared_ptr<ItemSummary> findInventoryItem(std::uint64_t uid) const override;
};

} // namespace jqv
