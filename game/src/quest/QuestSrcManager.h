#pragma once

#include "quest/QuestSrcChapterOne.h"
#include "quest/QuestSrcOne.h"

#include "protocol/battle_quest/t_QuestCategorySrcData.h"
#include "protocol/battle_quest/t_QuestSrcData.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace GmClProto {
class t_QuestSrcDataArray;
class t_QuestCategorySrcDataArray;
} // namespace GmClProto

namespace jqv {

// The quest and chapter master records, received in parts: flag 1 restarts the staging, 2 stages
// (the first record of an id wins), 4 commits (update in place, create the others, never remove).
class QuestSrcManager {
public:
    static constexpr int kPartRestart = 1;
    static constexpr int kPartAdd = 2;
    static constexpr int kPartLast = 4;

    static QuestSrcManager& getInstance();

    bool initialize() { return true; }
    // Also empties the staging maps, so a transfer cut by a disconnection is not committed after
    // the relogin.
    bool terminate();
    void removeSrc() { m_quests.clear(); }
    void removeSrcChapter() { m_chapters.clear(); }

    void recvSrc(int paramBit, const GmClProto::t_QuestSrcDataArray& data);
    void recvSrcChapter(int paramBit, const GmClProto::t_QuestCategorySrcDataArray& data);

    // Empty, after logging the id, when no record has it.
    std::shared_ptr<QuestSrcOne> getSrcOne(int questID) const;
    std::shared_ptr<QuestSrcChapterOne> getSrcChapterOne(int chapterID) const;
    bool hasQuestSrc(const std::vector<int>& questIDs) const;
    std::vector<std::shared_ptr<QuestSrcOne>> getSrcOneFromChapter(int chapterID) const;
    std::size_t getSrcCount() const { return m_quests.size(); }

private:
    QuestSrcManager() = default;

    std::unordered_map<int, std::shared_ptr<QuestSrcOne>> m_quests;
    std::unordered_map<int, GmClProto::t_QuestSrcData> m_questStaging;
    std::unordered_map<int, std::shared_ptr<QuestSrcChapterOne>> m_chapters;
    std::unordered_map<int, GmClProto::t_QuestCategorySrcData> m_chapterStaging;
};

} // namespace jqv
