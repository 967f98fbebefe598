#pragma once

namespace jqv::debug {

// A failed check: logs "Assert failed: <what>" on the System channel at Critical; the caller goes on.
void logAssertFailure(const char* what);

} // namespace jqv::debug
