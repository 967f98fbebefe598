#pragma once

#include "battle/port/BattleChatWindowPort.h"

namespace jqv {

// The field chat window behind the battle's port.
class BattleChatWindow final : public BattleChatWindowPort {
public:
    engine::Vec2 getResizeButtonPosition() const override;
    void setHeightFixInBattle(int y) override;
    void setUpperSpace(float space) override;
};

} // namespace jqv
