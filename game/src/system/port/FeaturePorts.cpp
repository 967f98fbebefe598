/*
 * Writes one debug line to the network log for an operation that has nothing wired behind it, and
 * does nothing more.
 */
#include "system/port/FeaturePorts.h"

#include "system/logging/Log.h"

namespace jqv {

void FeaturePorts::logNotWired(const char* port, const char* operation)
{
    log::push(log::Network, log::Debug, "%s::%s not wired", port, operation);
}

} // namespace jqv
