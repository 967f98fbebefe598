/*
 * Writes a debug line to the network log for an operation without an implementation.
 */
#include "network/port/FeaturePorts.h"

#include "system/logging/Log.h"

namespace jqv {

void FeaturePorts::logNotWired(const char* operation)
{
    log::push(log::Network, log::Debug, "%s not wired", operation);
}

} // namespace jqv
