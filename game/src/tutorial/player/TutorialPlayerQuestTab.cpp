/*
 * Keeps one arrow on a quest tab, with the tag and label chosen by the deriving class. start may
 * be called repeatedly: it moves the live arrow with that tag or makes one if there is none, and
 * close finds it the same way.
 */
#include "tutorial/player/TutorialPlayerQuestTab.h"

#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

namespace jqv {

namespace {

const engine::Vec2 kOffset(-5, -45);

} // namespace

TutorialPlayerQuestTab::TutorialPlayerQuestTab(std::vector<int> flags, const TutorialHUDLayers* pLayers,
                                               int tag, int label)
    : TutorialPlayerBase(std::move(flags), pLayers), m_tag(tag), m_label(label)
{
}

void TutorialPlayerQuestTab::start(engine::Node* pTab)
{
    TutorialHUD* pLayer = uiLayer();
    if (!pTab || !pLayer) {
        return;
    }
    const engine::Size size = normalSizeOf(*pTab);
    // A 120 by 60 tab at (100, 200) gives (160, 230), and kOffset then puts a moved arrow at (155,
    // 185).
    const engine::Vec2 position = worldPositionOf(*pTab) + engine::Vec2(size.width / 2, size.height / 2);
    if (TutorialArrow* pArrow = getLiveTutorialArrow(pLayer, m_tag)) {
        pArrow->setPosition(position + kOffset);
        return;
    }
    pLayer->startTutorial(0.5F, TutorialArrow::kDirectionDown, m_label, position, kOffset, m_tag);
    maskOff();
}

void TutorialPlayerQuestTab::close()
{
    if (TutorialArrow* pArrow = getLiveTutorialArrow(uiLayer(), m_tag)) {
        pArrow->close();
    }
}

} // namespace jqv
