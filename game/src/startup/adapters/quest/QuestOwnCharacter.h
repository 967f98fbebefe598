#pragma once

#include "quest/port/QuestOwnerPort.h"

namespace jqv {

// The quest model's and the quest screens' view of the own character, answered from the
// own-character manager, which sits above the quest model.
class QuestOwnCharacter final : public QuestOwnerPort {
public:
    std::uint64_t getLoginCUID() const override;
    std::uint32_t getMoney() const override;
    int getOverallPower() const override;
    int getBattlePoint() const override;
    int getSex() const override;
};

} // namespace jqv
