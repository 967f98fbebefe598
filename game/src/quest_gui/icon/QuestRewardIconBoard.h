#pragma once

#include "quest_gui/icon/QuestRewardIcon.h"

#include <functional>

namespace jqv {

struct QuestRewardSrcBase;

// The reward icon of a promised reward: the quest board, the accept window and the stamp sheet.
class QuestRewardIconBoard : public QuestRewardIcon {
public:
    static QuestRewardIconBoard* create(const QuestRewardSrcBase& source,
                                        const std::function<void()>& tapCallback);
    static CreateParam createParam(const QuestRewardSrcBase& source,
                                   const std::function<void()>& tapCallback);

protected:
    QuestRewardIconBoard() = default;
    ~QuestRewardIconBoard() override = default;
};

} // namespace jqv
