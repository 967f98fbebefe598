#pragma once

#include "quest/QuestRewardRecord.h"
#include "quest/QuestStateBase.h"
#include "quest/QuestTrophyBaseItem.h"

#include <string>
#include <vector>

namespace jqv {

class QuestInfoStateResult;

// The quest's result (state 6): the reason, the clear count and what the clear paid.
class QuestStateResult : public QuestStateBase {
public:
    static constexpr int kCollectChoice = 1;
    static constexpr int kCollectAll = 2;

    static QuestStateResult* create(const QuestInfoStateResult* info);

    void initFrom(const QuestInfoStateResult* info);
    int getState() const override { return 6; }

    int getReason() const { return m_reason; }
    bool isReasonSuccess() const { return m_reason == 1 || m_reason == 3; }
    int getClearNum() const { return m_clearNum; }
    const std::string& getTips() const { return m_tips; }
    const std::vector<QuestRewardRecord>& getReward() const { return m_rewards; }
    const std::vector<QuestTrophyBaseItem>& getAryTrophyItem() const { return m_trophyItems; }
    std::vector<QuestTrophyBaseItem>& getAryTrophyItem() { return m_trophyItems; }
    // The first trophy item with that id and collect flag, or null.
    const QuestTrophyBaseItem* getItem(int itemID, int collect) const;
    void deleteItem(int itemID, int collect);
    // Applies a trophy collect answer; a result of 0 changes nothing.
    void updateTrophy(int kind, int itemID, int itemCount, int result);

private:
    QuestStateResult() = default;
    ~QuestStateResult() override = default;

    int m_reason = 0;
    int m_clearNum = 0;
    std::string m_tips;
    std::vector<QuestRewardRecord> m_rewards;
    std::vector<QuestTrophyBaseItem> m_trophyItems;
};

} // namespace jqv
