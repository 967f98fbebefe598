#pragma once

#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"
#include "quest/QuestRewardSrcBase.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace jqv::quest {

// The reward grids of the quest pop-ups: 92 by 92 cells of promised rewards, six to a line, lines 4
// apart.
constexpr float kRewardCellSize = 92.0f;
constexpr float kRewardLineGap = 4.0f;
constexpr std::size_t kRewardsPerLine = 6;

using RewardList = std::vector<std::shared_ptr<QuestRewardSrcBase>>;
using RewardData = StlScrollDataContainer<RewardList>;

// Empties the data and appends a copy of every reward that can show as an icon, in order.
void fillShowableRewards(RewardData& data, const std::vector<QuestRewardSrcBase>& rewards);
// Lines of cells for that many rewards, one line for none, and the gap after each full line.
float rewardGridHeight(std::size_t count);
// A board icon for each reward, reusing the board icon the grid hands back; none beyond the data
// or for a reward that cannot be shown.
gui::Scroller::CreateRenderComponentFunc rewardIconFactory();
gui::Scroller::CalculateContentSizeFunc rewardCellSize();

} // namespace jqv::quest
