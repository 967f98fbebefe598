#pragma once

#include "quest/QuestStateBase.h"

namespace jqv {

class QuestInfoStateReturn;

// The return to the field after the quest (state 8); it has no deadline.
class QuestStateReturn : public QuestStateBase {
public:
    static QuestStateReturn* create(const QuestInfoStateReturn* info);

    void initFrom(const QuestInfoStateReturn* /*info*/) { init(0); }
    int getState() const override { return 8; }

private:
    QuestStateReturn() = default;
    ~QuestStateReturn() override = default;
};

} // namespace jqv
