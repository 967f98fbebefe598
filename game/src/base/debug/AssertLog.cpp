/*
 * Passes the failed check's text as an argument, never as the format.
 */
#include "base/debug/AssertLog.h"

#include "base/logging/Log.h"

namespace jqv::debug {

void logAssertFailure(const char* what)
{
    log::push(log::System, log::Critical, "Assert failed: %s", what);
}

} // namespace jqv::debug
