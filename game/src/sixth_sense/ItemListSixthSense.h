#pragma once

#include "item/port/ItemListSixthSensePort.h"

namespace jqv::sixth_sense {

// The item lists' view of the sixth sense: the highest level a sixth sense reaches, from the UI
// settings, which caps the coin count a row shows.
class ItemListSixthSense : public ItemListSixthSensePort {
public:
    std::uint32_t getMaxLevel() const override;
};

} // namespace jqv::sixth_sense
