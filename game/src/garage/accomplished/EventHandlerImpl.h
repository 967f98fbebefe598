#pragma once

#include "garage/accomplished/EventHandler.h"

#include <functional>

namespace jqv::accomplished_item_garage {

// Forwards each accomplished-item garage event to its function object, when one is set.
class EventHandlerImpl : public EventHandler {
public:
    using InitializedFunction = std::function<void(unsigned, unsigned)>;
    using Function = std::function<void()>;
    using ItemFunction = std::function<void(const AccomplishedItem&)>;

    void onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity) override;
    void onGarageReady() override;
    void onGarageSyncError() override;
    void onGarageItemModified(const AccomplishedItem& item) override;
    void onGarageItemAdded(const AccomplishedItem& item) override;
    void onGarageItemRemoved(const AccomplishedItem& item) override;

    InitializedFunction onInitialized;
    Function onReady;
    Function onSyncError;
    ItemFunction onModified;
    ItemFunction onAdded;
    ItemFunction onRemoved;
};

} // namespace jqv::accomplished_item_garage
