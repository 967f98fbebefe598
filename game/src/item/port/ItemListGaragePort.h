#pragma once

#include "base/utility/MultiID.h"
#include "network/port/FeaturePorts.h"

namespace jqv {

// What the item lists read of the garage. Until the garage is wired it is never ready and holds
// nothing.
class ItemListGaragePort {
public:
    static constexpr const char* kName = "ItemListGaragePort";

    virtual ~ItemListGaragePort() = default;

    virtual bool isAvailable() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Whether the garage copy is synchronised with the server.
    virtual bool isReady() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The stock of the garage entry of that master id and level-cap step; 0 without one.
    virtual unsigned int getStockCount(const MultiID& /*masterId*/, unsigned int /*levelCapStep*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
};

} // namespace jqv
