/*
 * Passes each garage event, with its arguments unchanged and in the same order, to the function
 * object held for it. An unset function makes the event a no-op; calling an empty std::function
 * would throw std::bad_function_call. The item is passed by reference and is not kept here.
 */
#include "garage/GarageEventHandlerImpl.h"

namespace jqv::garage {

void GarageEventHandlerImpl::onGarageInitialized(unsigned uniqueItemCapacity, unsigned sameItemCapacity)
{
    if (onInitialized) {
        onInitialized(uniqueItemCapacity, sameItemCapacity);
    }
}

void GarageEventHandlerImpl::onGarageReady()
{
    if (onReady) {
        onReady();
    }
}

void GarageEventHandlerImpl::onGarageSyncError()
{
    if (onSyncError) {
        onSyncError();
    }
}

void GarageEventHandlerImpl::onGarageItemModified(const GarageItemOne& item)
{
    if (onModified) {
        onModified(item);
    }
}

void GarageEventHandlerImpl::onGarageItemAdded(const GarageItemOne& item)
{
    if (onAdded) {
        onAdded(item);
    }
}

void GarageEventHandlerImpl::onGarageItemRemoved(const GarageItemOne& item)
{
    if (onRemoved) {
        onRemoved(item);
    }
}

} // namespace jqv::garage
