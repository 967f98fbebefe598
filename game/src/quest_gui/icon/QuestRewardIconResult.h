#pragma once

#include "quest_gui/icon/QuestRewardIcon.h"

namespace jqv {

struct QuestRewardRecord;

// The reward icon of a granted reward: the result and stamp result grids. A trophy or sixth sense
// that went to the gift box shows already opened.
class QuestRewardIconResult : public QuestRewardIcon {
public:
    static QuestRewardIconResult* create(const QuestRewardRecord& record);
    static CreateParam createParam(const QuestRewardRecord& record);

    // Opens the trophy or plays the sixth sense's get animation, unless it went to the gift box.
    void startAction() override;

protected:
    QuestRewardIconResult() = default;
    ~QuestRewardIconResult() override = default;
};

} // namespace jqv
