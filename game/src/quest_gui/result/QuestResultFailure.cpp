/*
 * Adds a failure picture and a trophy recovery overlay to the common quest result window. Creation
 * goes through the base init; initComponent finds the extra parts and init then shows the picture.
 * The recovery handler reads the active quest's result state afresh and passes its uncollected
 * trophies to the overlay.
 */
#include "quest_gui/result/QuestResultFailure.h"

#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestStateResult.h"
#include "quest_gui/result/QuestResultRecovery.h"

#include "gui/Group.h"
#include "gui/Image.h"

#include <algorithm>
#include <iterator>

namespace jqv {

QuestResultFailure* QuestResultFailure::create(const engine::Rect& rect)
{
    auto* pWindow = new QuestResultFailure();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool QuestResultFailure::init(const engine::Rect& rect)
{
    if (!QuestResultBase::init(rect)) {
        return false;
    }
    // Used without a check: initComponent must have set the picture during the base init.
    m_pImageFailure->setVisible(true);
    return true;
}

bool QuestResultFailure::initComponent()
{
    if (!QuestResultBase::initComponent()) {
        return false;
    }
    // The group is optional, while a missing picture makes the whole window fail.
    if (auto* pGroup = m_pRoot->findChildComponentByName<gui::Group>("groupClearBottyFailure")) {
        pGroup->setVisible(true);
    }
    m_pImageFailure = m_pRoot->findChildComponentByName<gui::Image>("iamgeFailure");
    return m_pImageFailure != nullptr;
}

void QuestResultFailure::onEventCallbackBtnTouchUpRecovery(gui::Component* /*pSender*/,
                                                           gui::EventArgs* /*pArgs*/)
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    const auto* pResult = pQuest ? dynamic_cast<const QuestStateResult*>(pQuest->getQuestState()) : nullptr;
    if (!pResult) {
        return;
    }
    // Only trophies whose collect is 0 are offered; with none left, no overlay is created.
    std::vector<QuestTrophyBaseItem> uncollected;
    std::copy_if(pResult->getAryTrophyItem().begin(), pResult->getAryTrophyItem().end(),
                 std::back_inserter(uncollected),
                 [](const QuestTrophyBaseItem& item) { return item.collect == 0; });
    if (uncollected.empty()) {
        return;
    }
    // The overlay opens in the view for recovering everything and becomes a child of this window,
    // findable by its tag.
    if (auto* pRecovery = QuestResultRecovery::create(pQuest->getQuestUID(),
                                                      QuestResultRecovery::kViewState_All, uncollected)) {
        addChild(pRecovery, 0, kRecoveryTag);
    }
}

} // namespace jqv
