#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace jqv::QuestChapter {

// How to open the quest chapter list: the quest board numbers and whether recommendations show.
class OpenInfo : public engine::Ref {
public:
    // Autoreleased.
    static OpenInfo* create(const std::vector<int>& boards, bool showRecommendQuest)
    {
        OpenInfo* pInfo = engine::finishCreate(new OpenInfo(), true);
        pInfo->boards = boards;
        pInfo->showRecommendQuest = showRecommendQuest;
        return pInfo;
    }

    std::vector<int> boards;
    bool showRecommendQuest = false;

private:
    OpenInfo() = default;
    ~OpenInfo() override = default;
};

} // namespace jqv::QuestChapter
