/*
 * Logs the name and actual kind of a resource that resourceCast could not convert.
 */
#include "resource/ResourceCast.h"

#include "base/logging/Log.h"

namespace jqv {

void logResourceKindMismatch(const Resource& resource)
{
    log::push(log::Resource, log::Error, "resource kind mismatch : %s is of kind %d",
              resource.getName().c_str(), resource.getType());
}

} // namespace jqv
