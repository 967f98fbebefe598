/*
 * Holds the registry's one non-template body, so the port header needs no log include.
 */
#include "base/port/FeaturePorts.h"

#include "base/logging/Log.h"

namespace jqv {

void FeaturePorts::logNotWired(const char* port, const char* operation)
{
    log::push(log::Network, log::Debug, "%s::%s not wired", port, operation);
}

} // namespace jqv
