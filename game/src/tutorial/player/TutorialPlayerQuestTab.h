#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// Points at one tab of the quest chapter list until it is tapped.
class TutorialPlayerQuestTab : public TutorialPlayerBase {
public:
    TutorialPlayerQuestTab(std::vector<int> flags, const TutorialHUDLayers* pLayers, int tag, int label);

    void start(engine::Node* pTab) override;
    void close() override;

private:
    int m_tag;
    int m_label;
};

} // namespace jqv
