#pragma once

#include "engine/base/Ref.h"

namespace jqv::QuestDetail {

// What the quest details window shows: the quest of that id.
class ViewInfo : public engine::Ref {
public:
    static ViewInfo* create(int questID) { return engine::finishCreate(new ViewInfo(questID), true); }

    int getQuestID() const { return m_questID; }

private:
    explicit ViewInfo(int questID) : m_questID(questID) {}

    int m_questID;
};

} // namespace jqv::QuestDetail
