#pragma once

#include <cstdint>

namespace jqv {

// The answer to a move request; the marker the tap shows is chosen by its code.
struct MoveResult {
    enum Code : std::int32_t {
        kMoving = 0,
        kNoMovement = 1,
        kCannotMoveNow = 3,
        kMovingToSubstitute = 4,
    };

    std::int32_t code = kMoving;
};

} // namespace jqv
