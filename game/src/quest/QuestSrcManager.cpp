/*
 * Collects quest and chapter records that arrive in parts and publishes them only when the part
 * flagged as last comes in. Each part goes through stage(), which fills a staging map, and then,
 * if it was the last, through commit(), which moves the staged data into the map that the lookups
 * read. Until then the lookups keep answering from the previous records. Quests and chapters have
 * separate staging maps, so their transfers may interleave.
 */
#include "quest/QuestSrcManager.h"

#include "base/logging/Log.h"
#include "quest/QuestManager.h"

#include "protocol/battle_quest/t_QuestCategorySrcDataArray.h"
#include "protocol/battle_quest/t_QuestSrcDataArray.h"

namespace jqv {

namespace {

// Steps 1 and 2 of a part; true when the part is the last one.
template <class Record, class Array>
bool stage(int paramBit, const Array& data, std::unordered_map<int, Record>& staging)
{
    // The flags are tested separately and in this order, so one part can carry several: 7 clears,
    // stages and commits a whole transfer, while a longer one can run 3, 2, 6.
    if ((paramBit & QuestSrcManager::kPartRestart) != 0) {
        staging.clear();
    }
    if ((paramBit & QuestSrcManager::kPartAdd) != 0) {
        for (const Record& record : data.get()) {
            staging.emplace(record.id, record);
        }
    }
    return (paramBit & QuestSrcManager::kPartLast) != 0;
}

template <class One, class Record>
void commit(std::unordered_map<int, Record>& staging, std::unordered_map<int, std::shared_ptr<One>>& held)
{
    for (const auto& [id, record] : staging) {
        auto found = held.find(id);
        if (found != held.end()) {
            // Updating the existing object, not replacing it, lets code that already holds its
            // shared pointer see the new values.
            found->second->updateInfo(record);
        } else {
            held.emplace(id, std::make_shared<One>(record));
        }
    }
    // Without this, a later transfer that does not set the restart flag would commit these records
    // again.
    staging.clear();
}

} // namespace

QuestSrcManager& QuestSrcManager::getInstance()
{
    static QuestSrcManager s_instance;
    return s_instance;
}

bool QuestSrcManager::terminate()
{
    // Only the manager's references go; a record still held elsewhere lives on, but later commits
    // create a new object for its id and no longer update the old one.
    removeSrc();
    removeSrcChapter();
    m_questStaging.clear();
    m_chapterStaging.clear();
    return true;
}

void QuestSrcManager::recvSrc(int paramBit, const GmClProto::t_QuestSrcDataArray& data)
{
    if (!stage(paramBit, data, m_questStaging)) {
        return;
    }
    commit(m_questStaging, m_quests);
    // Dispatched after the commit, so a listener that looks quests up gets the new records.
    // Chapter commits send no event.
    QuestManager::event[kQuestEventSrcCommitted].dispatch(nullptr);
}

void QuestSrcManager::recvSrcChapter(int paramBit, const GmClProto::t_QuestCategorySrcDataArray& data)
{
    if (stage(paramBit, data, m_chapterStaging)) {
        commit(m_chapterStaging, m_chapters);
    }
}

std::shared_ptr<QuestSrcOne> QuestSrcManager::getSrcOne(int questID) const
{
    auto found = m_quests.find(questID);
    if (found == m_quests.end()) {
        log::push(log::Quest, log::Error, "can't find questsrc = [%d]", questID);
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<QuestSrcChapterOne> QuestSrcManager::getSrcChapterOne(int chapterID) const
{
    auto found = m_chapters.find(chapterID);
    return found == m_chapters.end() ? nullptr : found->second;
}

bool QuestSrcManager::hasQuestSrc(const std::vector<int>& questIDs) const
{
    for (int questID : questIDs) {
        if (m_quests.count(questID) == 0) {
            return false;
        }
    }
    // An empty list also gives true. Unlike getSrcOne(), this check logs nothing for a missing id.
    return true;
}

std::vector<std::shared_ptr<QuestSrcOne>> QuestSrcManager::getSrcOneFromChapter(int chapterID) const
{
    std::vector<std::shared_ptr<QuestSrcOne>> quests;
    // The map has no defined order, so a caller that shows these quests in sequence has to sort
    // them.
    for (const auto& [id, pQuest] : m_quests) {
        if (pQuest->getChapterID() == chapterID) {
            quests.push_back(pQuest);
        }
    }
    return quests;
}

} // namespace jqv
