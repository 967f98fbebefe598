#pragma once

#include "quest/QuestHistoryOne.h"

#include "protocol/battle_quest/t_QuestHistory.h"

#include <memory>
#include <vector>

namespace GmClProto {
class t_QuestHistoryArray;
}

namespace jqv {

// The character's clear history, received in parts like the acceptable list.
class QuestHistoryManager {
public:
    static QuestHistoryManager& getInstance();
    virtual ~QuestHistoryManager() = default;

    bool initialize() { return true; }
    bool terminate()
    {
        release();
        return true;
    }
    void release();
    void recv(int flags, const GmClProto::t_QuestHistoryArray& data);
    void addHistory(const GmClProto::t_QuestHistoryArray& data);

    std::shared_ptr<QuestHistoryOne> getHistoryOne(int questID) const;
    int getHistoryClearCnt(int questID) const;
    bool isStampComplete(int questID) const;
    bool isStampAllComplete(int chapterID) const;
    // A chapter is new while one of its issued quests has never been played.
    bool isNew(int chapterID) const;
    // 0 to 100 over the chapter's master quests.
    int getClearedRatio(int chapterID) const;
    bool isAllClear(int chapterID) const { return getClearedRatio(chapterID) == 100; }
    const std::vector<std::shared_ptr<QuestHistoryOne>>& getHistory() const { return m_history; }

private:
    QuestHistoryManager() = default;

    std::vector<std::shared_ptr<QuestHistoryOne>> m_history;
    std::vector<GmClProto::t_QuestHistory> m_buffer;
};

} // namespace jqv
