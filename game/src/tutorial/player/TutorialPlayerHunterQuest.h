#pragma once

#include "tutorial/player/TutorialPlayerQuestTab.h"

namespace jqv {

// Points at the hunter tab of the quest chapter list.
class TutorialPlayerHunterQuest : public TutorialPlayerQuestTab {
public:
    static constexpr int kTag = 1012;
    static constexpr int kLabel = 10;

    TutorialPlayerHunterQuest(std::vector<int> flags, const TutorialHUDLayers* pLayers)
        : TutorialPlayerQuestTab(std::move(flags), pLayers, kTag, kLabel)
    {
    }
};

} // namespace jqv
