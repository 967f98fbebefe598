#pragma once

#include "garage/GarageEventHandler.h"

#include <functional>

namespace jqv::garage {

// A garage listener made of one optional function per callback.
class GarageEventHandlerImpl : public GarageEventHandler {
public:
    std::function<void(unsigned int, unsigned int)> initialized;
    std::function<void()> ready;
    std::function<void()> syncError;
    std::function<void(const GarageItemOne&)> itemModified;
    std::function<void(const GarageItemOne&)> itemAdded;
    std::function<void(const GarageItemOne&)> itemRemoved;

    void onGarageInitialized(unsigned int sameItemCapacity, unsigned int uniqueItemCapacity) override
    {
        if (initialized) {
            initialized(sameItemCapacity, uniqueItemCapacity);
        }
    }
    void onGarageReady() override
    {
        if (ready) {
            ready();
        }
    }
    void onGarageSyncError() override
    {
        if (syncError) {
            syncError();
        }
    }
    void onGarageItemModified(const GarageItemOne& item) override
    {
        if (itemModified) {
            itemModified(item);
        }
    }
    void onGarageItemAdded(const GarageItemOne& item) override
    {
        if (itemAdded) {
            itemAdded(item);
        }
    }
    void onGarageItemRemoved(const GarageItemOne& item) override
    {
        if (itemRemoved) {
            itemRemoved(item);
        }
    }
};

} // namespace jqv::garage
