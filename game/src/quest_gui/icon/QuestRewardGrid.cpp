/*
 * Supplies a scroller with reward icons. fillShowableRewards filters the rewards into the
 * scroller's data, and the factory then turns the entry at each index into a board icon. The size
 * functions share the cell constants, so cells and grid height stay in step.
 */
#include "quest_gui/icon/QuestRewardGrid.h"

#include "base/object/CCMakeShared.h"
#include "quest_gui/icon/QuestRewardIconBoard.h"

namespace jqv::quest {

void fillShowableRewards(RewardData& data, const std::vector<QuestRewardSrcBase>& rewards)
{
    data.data.clear();
    for (const QuestRewardSrcBase& reward : rewards) {
        if (QuestRewardIcon::canCreateIcon(reward.kind)) {
            data.data.push_back(std::make_shared<QuestRewardSrcBase>(reward));
        }
    }
}

float rewardGridHeight(std::size_t count)
{
    // Integer division rounds up: 7 rewards give (7 + 5) / 6 = 2 lines and 7 / 6 = 1 full line, so
    // 2 * 92 + 1 * 4 = 188. A full last line adds its gap too, so 6 rewards give 96.
    const std::size_t lines = count == 0 ? 1 : (count + kRewardsPerLine - 1) / kRewardsPerLine;
    const std::size_t fullLines = count / kRewardsPerLine;
    return static_cast<float>(lines) * kRewardCellSize + static_cast<float>(fullLines) * kRewardLineGap;
}

gui::Scroller::CreateRenderComponentFunc rewardIconFactory()
{
    return [](gui::Scroller::ComponentPtr& pRecycled, gui::Scroller::DataContainerPtr& pData,
              std::uint32_t index) -> gui::Scroller::ComponentPtr {
        const auto pRewards = std::dynamic_pointer_cast<RewardData>(pData);
        if (!pRewards || index >= pRewards->data.size()) {
            return nullptr;
        }
        const QuestRewardSrcBase& reward = *pRewards->data[index];
        if (const auto pBoard = std::dynamic_pointer_cast<QuestRewardIconBoard>(pRecycled)) {
            return pBoard->setup(QuestRewardIconBoard::createParam(reward, nullptr)) ? pBoard : nullptr;
        }
        QuestRewardIconBoard* pIcon = QuestRewardIconBoard::create(reward, nullptr);
        if (pIcon) {
            // init took the anchor point of the layout; this replaces it. A recycled icon keeps
            // the value because setup leaves it alone.
            pIcon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        }
        return cc_make_shared<gui::Component>(pIcon);
    };
}

gui::Scroller::CalculateContentSizeFunc rewardCellSize()
{
    return [](const engine::Vec2& position, gui::Scroller::DataContainerPtr& /*pData*/,
              std::uint32_t /*index*/) {
        return engine::Rect(position.x, position.y, kRewardCellSize, kRewardCellSize);
    };
}

} // namespace jqv::quest
