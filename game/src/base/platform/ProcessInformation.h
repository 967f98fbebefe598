#pragma once

#include "base/platform/AndroidMemoryInfo.h"

#include <memory>

namespace jqv::systeminfomation::process {

// Main thread. Every count 0 when the Java side is missing or its answer does not parse.
std::shared_ptr<AndroidMemoryInfo> getProcessMemoryInfo();
std::shared_ptr<AndroidMemoryInfo> getProcessMemoryInfo(unsigned unused);

} // namespace jqv::systeminfomation::process
