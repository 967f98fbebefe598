#pragma once

#include "entrance/port/HandOverBoardPort.h"

namespace jqv {

// The entrance's hand-over button opens the HUD's board for entering a hand-over code.
class EntranceHandOverBoards final : public HandOverBoardPort {
public:
    void openCodeInputBoard() override;
};

} // namespace jqv
