/*
 * Shows the rewards of one stamp in a pop-up sized to its reward grid. createOrOpen() refills a
 * window that is already open or asks the window manager for a new one, and both ways end in
 * updateInfo() and openUI(). updateInfo() writes into one reward container that lives as long as
 * the window; the grid is attached to it in onEnter() and detached in onExit().
 */
#include "quest_gui/stamp/QuestStampRewardDetail.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollBar.h"
#include "gui/WindowManager.h"
#include "quest/QuestSrcManager.h"

namespace jqv {

void QuestStampRewardDetail::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    // Reusing the open window keeps repeated taps from stacking pop-ups.
    if (const std::shared_ptr<QuestStampRewardDetail> pOpen =
            gui::WindowManager::searchWindow<QuestStampRewardDetail>()) {
        pOpen->updateInfo(pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<QuestStampRewardDetail>(nullptr, pParam);
}

QuestStampRewardDetail* QuestStampRewardDetail::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new QuestStampRewardDetail();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

bool QuestStampRewardDetail::init(const std::shared_ptr<CreateParam>& pParam)
{
    // The order matters: initComponent() searches below getRoot(), so the pop-up's layout has to
    // be loaded first.
    if (!pParam || !initPopUp(kLayoutFile) || !initComponent()) {
        return false;
    }
    addChildComponent(getRoot());
    // updateInfo() dereferences this container, so it is created before the first fill.
    m_pRewardData = std::make_shared<quest::RewardData>();
    updateInfo(pParam);
    openUI();
    return true;
}

bool QuestStampRewardDetail::initComponent()
{
    gui::Component* pRoot = getRoot();
    m_pImage9BG = pRoot->findChildComponentByName<gui::Image9Slice>("image9BG");
    m_pLabelNumberCount = pRoot->findChildComponentByName<gui::BMFontLabelNumber>("labelNumberCount");
    m_pGridViewRewardIcon = pRoot->findChildComponentByName<gui::GridView>("gridViewRewardIcon");
    m_pGroupRewardTitle = pRoot->findChildComponentByName<gui::Group>("groupRewardTitle");
    // All four parts are required, since updateInfo() and onEnter() use them without checks.
    return m_pImage9BG && m_pLabelNumberCount && m_pGridViewRewardIcon && m_pGroupRewardTitle;
}

void QuestStampRewardDetail::updateInfo(const std::shared_ptr<CreateParam>& pParam)
{
    const std::shared_ptr<QuestSrcOne> pSrc =
        pParam ? QuestSrcManager::getInstance().getSrcOne(pParam->questID) : nullptr;
    // Without a parameter or a known quest the window keeps its present contents.
    if (!pSrc) {
        return;
    }
    m_pLabelNumberCount->setNumber(pParam->number, true);
    m_pGroupRewardTitle->setupAlign();
    quest::fillShowableRewards(*m_pRewardData, pSrc->getStampReward(pParam->number).rewards);
    // The height comes from the container after filling, so it reflects the rewards actually
    // listed and not the raw list of the stamp.
    const float height = quest::rewardGridHeight(m_pRewardData->data.size());
    gui::GridView& grid = *m_pGridViewRewardIcon;
    grid.setContentSize(engine::Size(grid.getContentSize().width, height));
    grid.setScrollBarViewMode(gui::ScrollBar::kViewMode_Invisible);
    grid.enableScrollLock();
    // The container object stays the same between fills, so the grid has to be told that its
    // contents changed.
    grid.invalidateContainer();
    grid.setFocusIndex(0, 0.0f);
    grid.update(0.0f);
    grid.updateLayout();
    grid.applyToTransformFromAnchor();
    for (gui::Component* pFrame :
         {static_cast<gui::Component*>(m_pImage9BG.get()), static_cast<gui::Component*>(getGroupBase())}) {
        // Both frames keep their width and follow the grid's height: a grid 200 high gives frames
        // of 200 + 283 = 483.
        pFrame->setContentSize(engine::Size(pFrame->getContentSize().width, height + kFrameHeight));
    }
}

void QuestStampRewardDetail::onEnter()
{
    QuestPopUpDetail::onEnter();
    m_pGridViewRewardIcon->setDataContainer(m_pRewardData);
    m_pGridViewRewardIcon->setCreateRenderComponentFunc(quest::rewardIconFactory());
    m_pGridViewRewardIcon->setCalculateContentSizeFunc(quest::rewardCellSize());
}

void QuestStampRewardDetail::onExit()
{
    m_pGridViewRewardIcon->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pGridViewRewardIcon->setCreateRenderComponentFunc(nullptr);
    m_pGridViewRewardIcon->setCalculateContentSizeFunc(nullptr);
    QuestPopUpDetail::onExit();
}

} // namespace jqv
