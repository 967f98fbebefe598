#pragma once

#include "base/indicator/IIndicatorDisplay.h"

namespace jqv::indicator {

// The slot of the network latency display, which shows nothing.
class NetworkLatencyDisplay : public IIndicatorDisplay {};

} // namespace jqv::indicator
