/*
 * Adds a reward grid to the common result window and supplies the steps that the base class leaves
 * to it. The rewards come from the active quest's result state, which also decides whether the
 * rank-up title replaces the usual one. The icons' entrance is left to the grid helper, whose
 * callback after the last icon starts the tips background.
 */
#include "quest_gui/result/QuestResultSuccess.h"

#include "flash/resource/FlashResource.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/WindowManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestStateResult.h"
#include "quest_gui/icon/QuestRewardIcon.h"
#include "resource/ResourceManager.h"

#include <algorithm>

namespace jqv {

namespace {

const QuestStateResult* activeResult()
{
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest ? dynamic_cast<const QuestStateResult*>(pQuest->getQuestState()) : nullptr;
}

} // namespace

QuestResultSuccess* QuestResultSuccess::create(const engine::Rect& rect)
{
    auto* pWindow = new QuestResultSuccess();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

QuestResultSuccess::QuestResultSuccess() : m_rewardGrid(*this, [this] { actStartTipsBG(); })
{
}

bool QuestResultSuccess::initComponent()
{
    if (!QuestResultBase::initComponent()) {
        return false;
    }
    m_pGridView = m_pRoot->findChildComponentByName<gui::GridView>("gridViewRewardItem");
    m_rewardGrid.setGrid(m_pGridView.get());
    // hideRewardIcons and setRewardTouchable use the grid without a null test, so a layout without
    // it has to fail here.
    return m_pGridView != nullptr;
}

void QuestResultSuccess::setupRewardItem()
{
    if (const QuestStateResult* pState = activeResult()) {
        m_rewardGrid.setupRewards(pState->getReward());
    }
}

std::string QuestResultSuccess::loadTitleResource()
{
    const QuestStateResult* pState = activeResult();
    const bool rankUp =
        pState && std::any_of(pState->getReward().begin(), pState->getReward().end(),
                              [](const QuestRewardRecord& reward) { return reward.kind == kRankUpKind; });
    // One reward of the rank-up kind among several is enough; without a result state the base
    // title is used.
    if (!rankUp) {
        return QuestResultBase::loadTitleResource();
    }
    const engine::RefPtr<QuestResultSuccess> pKept(this);
    ResourceManager::load<FlashResource>(
        s_flashResourceNameRankup,
        [pKept](const std::shared_ptr<Resource>& pResource) { pKept->onLoadTitleResource(pResource); });
    return s_flashResourceNameRankup;
}

bool QuestResultSuccess::startRewardIcons()
{
    // On false no icon runs, so the callback that starts the tips background is not reached
    // through the grid and the caller has to go on itself.
    return m_rewardGrid.startIconActions();
}

void QuestResultSuccess::hideRewardIcons()
{
    for (const gui::Scroller::Row& row : m_pGridView->getRows()) {
        if (const auto pIcon = std::dynamic_pointer_cast<QuestRewardIcon>(row.second);
            pIcon && pIcon->getFrame()) {
            // The pop-in runs on this same frame and begins with a fade-in, which brings the icon
            // back.
            pIcon->getFrame()->setOpacity(0);
        }
    }
}

void QuestResultSuccess::setRewardTouchable(bool touchable)
{
    // This also decides whether the grid helper may reuse icons, which it does only while touch is
    // on.
    m_pGridView->setTouchEnabled(touchable);
}

void QuestResultSuccess::onEnter()
{
    // The factory is in place before the base class enters and is removed only after it has
    // exited, so base code can rely on the grid in both.
    m_rewardGrid.install();
    QuestResultBase::onEnter();
}

void QuestResultSuccess::onExit()
{
    QuestResultBase::onExit();
    m_rewardGrid.uninstall();
}

void QuestResultSuccess::callbackResultEnd()
{
    gui::WindowManager::executeCloseWindow<QuestResultSuccess>();
}

} // namespace jqv
