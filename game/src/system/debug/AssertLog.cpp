/*
 * Reports a failed assertion as a critical entry in the system log.
 */
#include "system/debug/AssertLog.h"

#include "system/logging/Log.h"

namespace jqv::debug {

void logAssertFailure(const char* what)
{
    log::push(log::System, log::Critical, "Assert failed: %s", what);
}

} // namespace jqv::debug
