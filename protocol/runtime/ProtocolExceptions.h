#pragma once

#include "corelib/exception/Exceptions.h"

namespace tavol {

// The failures of the protocol types themselves; the buffer, JSON and
// procedure failures they also raise belong to the core library.
TAVOL_DECLARE_EXCEPTION(ValidationErrorException);
TAVOL_DECLARE_EXCEPTION(IProtocolPushFailedException);
TAVOL_DECLARE_EXCEPTION(CantCreateByObjectException);

} // namespace tavol
