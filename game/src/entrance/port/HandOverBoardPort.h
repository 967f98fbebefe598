#pragma once

#include "base/port/FeaturePorts.h"

namespace jqv {

// The account hand-over boards of the HUD, which the entrance's hand-over button opens.
class HandOverBoardPort {
public:
    static constexpr const char* kName = "HandOverBoardPort";

    virtual ~HandOverBoardPort() = default;

    // Queues the board for entering a hand-over code; without the boards nothing opens.
    virtual void openCodeInputBoard() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
