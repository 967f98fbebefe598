#pragma once

#include "network/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

// What the item lists read of the sixth sense. Until it is wired the maximum level is 0.
class ItemListSixthSensePort {
public:
    static constexpr const char* kName = "ItemListSixthSensePort";

    // One of the player's sixth-sense item sets, as far as the item lists read it.
    struct ItemSet {
        std::uint32_t id = 0;
        std::uint32_t level = 0;
    };

    virtual ~ItemListSixthSensePort() = default;

    virtual bool isAvailable() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual std::uint32_t getMaxLevel() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
};

} // namespace jqv
