#pragma once

namespace jqv {

// The outcome a job ability detail request reports.
enum class ConnectState : int {
    // A newer request replaced this one before its answer came.
    Replaced = 0,
    Stored = 1,
    Failed = 2,
};

} // namespace jqv
