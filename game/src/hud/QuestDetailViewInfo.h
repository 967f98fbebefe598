#pragma once

#include "engine/base/Ref.h"

namespace jqv {

// What the quest details window shows: the quest of that id.
class QuestDetailViewInfo : public engine::Ref {
public:
    static QuestDetailViewInfo* create(int questID)
    {
        return engine::finishCreate(new QuestDetailViewInfo(questID), true);
    }

    int getQuestID() const { return m_questID; }

private:
    explicit QuestDetailViewInfo(int questID) : m_questID(questID) {}

    int m_questID;
};

} // namespace jqv
