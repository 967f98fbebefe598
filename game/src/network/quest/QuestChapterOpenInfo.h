#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace jqv {

// How to open the quest chapter list: the quest board numbers and whether recommendations show.
class QuestChapterOpenInfo : public engine::Ref {
public:
    // Autoreleased.
    static QuestChapterOpenInfo* create(const std::vector<int>& boards, bool showRecommendQuest)
    {
        QuestChapterOpenInfo* pInfo = engine::finishCreate(new QuestChapterOpenInfo(), true);
        pInfo->boards = boards;
        pInfo->showRecommendQuest = showRecommendQuest;
        return pInfo;
    }

    std::vector<int> boards;
    bool showRecommendQuest = false;

private:
    QuestChapterOpenInfo() = default;
    ~QuestChapterOpenInfo() override = default;
};

} // namespace jqv
