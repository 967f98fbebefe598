#pragma once

#include "garage/GarageEventHandler.h"

#include <functional>

namespace jqv::garage {

// Forwards each garage event to its function object, when one is set.
class GarageEventHandlerImpl : public GarageEventHandler {
public:
    using InitializedFunction = std::function<void(unsigned, unsigned)>;
    using Function = std::function<void()>;
    using ItemFunction = std::function<void(const GarageItemOne&)>;

    void onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity) override;
    void onGarageReady() override;
    void onGarageSyncError() override;
    void onGarageItemModified(const GarageItemOne& item) override;
    void onGarageItemAdded(const GarageItemOne& item) override;
    void onGarageItemRemoved(const GarageItemOne& item) override;

    InitializedFunction onInitialized;
    Function onReady;
    Function onSyncError;
    ItemFunction onModified;
    ItemFunction onAdded;
    ItemFunction onRemoved;
};

} // namespace jqv::garage
