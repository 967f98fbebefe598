#pragma once

namespace jqv::garage {

struct GarageItemOne;

// What the garage copy tells its listeners; every callback does nothing unless overridden.
class GarageEventHandler {
public:
    virtual ~GarageEventHandler() = default;

    virtual void onGarageInitialized(unsigned int /*sameItemCapacity*/, unsigned int /*uniqueItemCapacity*/)
    {
    }
    virtual void onGarageReady() {}
    virtual void onGarageSyncError() {}
    virtual void onGarageItemModified(const GarageItemOne& /*item*/) {}
    virtual void onGarageItemAdded(const GarageItemOne& /*item*/) {}
    virtual void onGarageItemRemoved(const GarageItemOne& /*item*/) {}
};

} // namespace jqv::garage
