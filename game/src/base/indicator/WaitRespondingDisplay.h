#pragma once

#include "base/indicator/IIndicatorDisplay.h"

namespace jqv::indicator {

// The slot of the waiting-for-response display, which shows nothing.
class WaitRespondingDisplay : public IIndicatorDisplay {};

} // namespace jqv::indicator
