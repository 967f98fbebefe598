#pragma once

#include "fuzz/support/QuietLog.h"

#include "engine/testing/Harness.h"

namespace fuzzsupport {

// A fuzz run's harness, which keeps no log line.
class QuietHarness : public engine::testing::Harness {
public:
    QuietHarness() { quietLog(); }
};

} // namespace fuzzsupport
