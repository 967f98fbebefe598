#pragma once

namespace jqv::garage {

struct GarageItemOne;

// What a screen hears of the garage copy; every operation does nothing unless overridden.
class GarageEventHandler {
public:
    virtual ~GarageEventHandler() = default;

    virtual void onGarageInitialized(unsigned /*uniqueItemCapacity*/, unsigned /*sameItemCapacity*/) {}
    virtual void onGarageReady() {}
    virtual void onGarageSyncError() {}
    virtual void onGarageItemModified(const GarageItemOne& /*item*/) {}
    virtual void onGarageItemAdded(const GarageItemOne& /*item*/) {}
    virtual void onGarageItemRemoved(const GarageItemOne& /*item*/) {}
};

} // namespace jqv::garage
