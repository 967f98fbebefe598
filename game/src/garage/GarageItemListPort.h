#pragma once

#include "item/port/ItemListGaragePort.h"

namespace jqv::garage {

// What the item lists read of the garage copy: whether it is in step and a kind's stock.
class GarageItemListPort : public ItemListGaragePort {
public:
    bool isAvailable() const override { return true; }
    bool isReady() const override;
    unsigned int getStockCount(const MultiID& masterId, unsigned int levelCapStep) const override;
};

} // namespace jqv::garage
