#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// The item element of a reward, as the item model names it.
enum class ItemElementType : int {
    kNeutral = 0,
    kFire = 1,
    kWater = 2,
    kWind = 3,
    kEarth = 4,
    kLight = 5,
    kDark = 6,
    kAll = 7,
};

// What the quest model needs of the item model, which builds on the quest area.
class ItemModelPort {
public:
    static constexpr const char* kName = "ItemModelPort";

    virtual ~ItemModelPort() = default;

    // The protocol's element code: 1 fire to 7 all, any other code neutral. The mapping is the item
    // model's, so the default gives it without logging.
    virtual ItemElementType toElementType(int code)
    {
        return code >= 1 && code <= 7 ? static_cast<ItemElementType>(code) : ItemElementType::kNeutral;
    }
};

} // namespace jqv
