#pragma once

#include "item/ItemUID.h"
#include "item/port/ItemListSixthSensePort.h"

#include <cstdint>
#include <memory>

namespace jqv {

class ItemStatusCalculator;
class ShallowItemInfo;

// The model of one row of the board list.
class EquipmentBoardOne {
public:
    virtual ~EquipmentBoardOne() = default;

    // The zero UID without an item.
    uidItemUID getItemUID() const;

    std::shared_ptr<ShallowItemInfo> m_info;
    std::shared_ptr<ItemStatusCalculator> m_calculator;
    bool m_isSelected = false;
    bool m_isEquipped = false;
    bool m_isFavorite = false;
    bool m_isGrayScaled = false;
    bool m_isCostMode = false;
    // 0 hides the count.
    std::uint32_t m_garageStockCount = 0;
    bool m_isSixthSenseMode = false;
    std::shared_ptr<ItemListSixthSensePort::ItemSet> m_sixthSenseItemSet;
};

} // namespace jqv
