#pragma once

#include "quest_gui/port/SixthSenseViewPort.h"

namespace jqv::sixth_sense {

// The quest and gift screens' sixth-sense reward icons and the reward detail window.
class SixthSenseRewardViews final : public SixthSenseViewPort {
public:
    gui::Component* createRewardIcon(int iconID, const SixthSenseResultInfo& info) override;
    void updateRewardIcon(gui::Component& icon, int iconID, const SixthSenseResultInfo& info) override;
    gui::Component* createPlainRewardIcon(int iconID) override;
    void startFlashGetEffect(gui::Component& icon, const SixthSenseResultInfo& info) override;
    void openRewardDetail(int iconID, const std::string& name) override;
    void closeRewardDetail() override;
};

} // namespace jqv::sixth_sense
