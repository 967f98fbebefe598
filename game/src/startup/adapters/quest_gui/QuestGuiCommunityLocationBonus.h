#pragma once

#include "quest_gui/port/LocationBonusPort.h"

namespace jqv {

// The quest screens' location bonus, answered by the location controller and the location board.
class QuestGuiCommunityLocationBonus final : public LocationBonusPort {
public:
    int getBonusNum(int kind, int characterCount, int alreadyUsed) const override;
    int getCharNum(int kind, int bonus) const override;
    bool isBonusMax(int kind, int characterCount) const override;
    bool isBonusRatesData(int kind) const override;
    void requestSearchLocationBonus(int kind, const std::function<void(int)>& answer) override;
    bool requestSubmitCharLocation(const std::function<void()>& answer) override;
    void requestGpsPlayerFriendListAdd(const Characters& characters) override;
    void openGpsBoard(const BoardCallback& onClose, int alreadyUsed) override;
    void closeGpsBoard() override;
};

} // namespace jqv
