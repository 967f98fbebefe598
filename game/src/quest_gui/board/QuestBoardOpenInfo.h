#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv {

// What the quest board shows: the issued quests of one chapter.
class QuestBoardOpenInfo : public engine::Ref {
public:
    // Autoreleased.
    static QuestBoardOpenInfo* create(std::int32_t kind, std::int32_t chapterID)
    {
        return engine::finishCreate(new QuestBoardOpenInfo(kind, chapterID), true);
    }

    std::int32_t getKind() const { return m_kind; }
    std::int32_t getChapterID() const { return m_chapterID; }

private:
    QuestBoardOpenInfo(std::int32_t kind, std::int32_t chapterID) : m_kind(kind), m_chapterID(chapterID) {}

    std::int32_t m_kind;
    std::int32_t m_chapterID;
};

} // namespace jqv
