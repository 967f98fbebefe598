#pragma once

namespace jqv::accomplished_item_garage {

class AccomplishedItem;

// What a screen hears of the accomplished-item garage copy; every operation does nothing unless
// overridden.
class EventHandler {
public:
    virtual ~EventHandler() = default;

    virtual void onGarageInitialized(unsigned /*uniqueItemCapacity*/, unsigned /*sameItemCapacity*/) {}
    virtual void onGarageReady() {}
    virtual void onGarageSyncError() {}
    virtual void onGarageItemModified(const AccomplishedItem& /*item*/) {}
    virtual void onGarageItemAdded(const AccomplishedItem& /*item*/) {}
    virtual void onGarageItemRemoved(const AccomplishedItem& /*item*/) {}
};

} // namespace jqv::accomplished_item_garage
