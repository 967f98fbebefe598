#include "garage/accomplished/EventHandlerImpl.h"

namespace jqv::accomplished_item_garage {

namespace {

// A copy runs, so a function object may clear or replace itself while it is called.
template <class Function, class... Args> void forward(const Function& function, const Args&... args)
{
    if (function) {
        const Function call = function;
        call(args...);
    }
}

} // namespace

void EventHandlerImpl::onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity)
{
    forward(onInitialized, uniqueItemCapacity, sameItemCapacity);
}

void EventHandlerImpl::onGarageReady()
{
    forward(onReady);
}

void EventHandlerImpl::onGarageSyncError()
{
    forward(onSyncError);
}

void EventHandlerImpl::onGarageItemModified(const AccomplishedItem& item)
{
    forward(onModified, item);
}

void EventHandlerImpl::onGarageItemAdded(const AccomplishedItem& item)
{
    forward(onAdded, item);
}

void EventHandlerImpl::onGarageItemRemoved(const AccomplishedItem& item)
{
    forward(onRemoved, item);
}

} // namespace jqv::accomplished_item_garage
