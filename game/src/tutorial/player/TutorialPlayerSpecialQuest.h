#pragma once

#include "tutorial/player/TutorialPlayerQuestTab.h"

namespace jqv {

// Points at the special tab of the quest chapter list.
class TutorialPlayerSpecialQuest : public TutorialPlayerQuestTab {
public:
    static constexpr int kTag = 1011;
    static constexpr int kLabel = 9;

    TutorialPlayerSpecialQuest(std::vector<int> flags, const TutorialHUDLayers* pLayers)
        : TutorialPlayerQuestTab(std::move(flags), pLayers, kTag, kLabel)
    {
    }
};

} // namespace jqv
