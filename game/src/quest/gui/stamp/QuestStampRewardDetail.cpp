/*
 * Shows the rewards of one stamp in a pop-up whose frame grows with the reward grid. createOrOpen
 * refills an existing window or has a new one made; init loads the layout, creates the shared
 * reward data, fills it and starts the opening animation. updateInfo writes into that same data
 * object, which onEnter binds to the grid and onExit unbinds. Closing animates first and then
 * sends the window to the back for reuse.
 */
#include "quest/gui/stamp/QuestStampRewardDetail.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollBar.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/gui/QuestPopUp.h"
#include "system/object/CCMakeShared.h"

namespace jqv {

void QuestStampRewardDetail::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    // Finds a window that was closed earlier too, because closing leaves it in the window manager.
    // Filling it before openUI keeps the last stamp's rewards out of the animation.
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
    if (!pParam || !MenuContentWindow::init(quest::getPopUpTargetRect())) {
        return false;
    }
    // Removes the opaque bit and leaves the remaining attributes as the base init set them.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    // Must exist before updateInfo, which dereferences it. The object is made once and refilled
    // later, so the grid's pointer to it stays valid across stamps.
    m_pRewardData = std::make_shared<quest::RewardData>();
    updateInfo(pParam);
    openUI();
    return true;
}

// Fails when any named part is missing from the layout, which lets the other methods use the parts
// without null tests.
bool QuestStampRewardDetail::initComponent()
{
    m_pImage9BG = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BG");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pLabelNumberCount = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("labelNumberCount");
    m_pGridViewRewardIcon = m_pRoot->findChildComponentByName<gui::GridView>("gridViewRewardIcon");
    m_pGroupRewardTitle = m_pRoot->findChildComponentByName<gui::Group>("groupRewardTitle");
    return m_pImage9BG && m_pGroupBase && m_pBackground && m_pBtnClose && m_pLabelNumberCount &&
           m_pGridViewRewardIcon && m_pGroupRewardTitle;
}

// Refills the window for a stamp number of a quest. With a null parameter or an unknown quest it
// returns early and the previous contents stay; the callers go on to open the window either way.
void QuestStampRewardDetail::updateInfo(const std::shared_ptr<CreateParam>& pParam)
{
    const std::shared_ptr<QuestSrcOne> pSrc =
        pParam ? QuestSrcManager::getInstance().getSrcOne(pParam->questID) : nullptr;
    if (!pSrc) {
        return;
    }
    m_pLabelNumberCount->setNumber(pParam->number, true);
    // Aligned after the number is set, since its width can change with the digits.
    m_pGroupRewardTitle->setupAlign();
    quest::fillShowableRewards(*m_pRewardData, pSrc->getStampReward(pParam->number).rewards);
    // Taken after the filling, because the height depends on how many rewards can be shown, not on
    // how many the stamp lists.
    const float height = quest::rewardGridHeight(m_pRewardData->data.size());
    gui::GridView& grid = *m_pGridViewRewardIcon;
    // The width from the layout is kept; the height follows the rewards. The grid is sized to its
    // content, so its scroll bar is hidden and scrolling locked.
    grid.setContentSize(engine::Size(grid.getContentSize().width, height));
    grid.setScrollBarViewMode(gui::ScrollBar::kViewMode_Invisible);
    grid.enableScrollLock();
    // The data object is the same one as before, so the grid is told explicitly that its contents
    // changed; then it returns to the first entry and is laid out with the new size.
    grid.invalidateContainer();
    grid.setFocusIndex(0, 0.0f);
    grid.update(0.0f);
    grid.updateLayout();
    grid.applyToTransformFromAnchor();
    // The casts give both list entries one pointer type, which the braced list needs for its
    // element type to be deduced.
    for (gui::Component* pFrame : {static_cast<gui::Component*>(m_pImage9BG.get()),
                                   static_cast<gui::Component*>(m_pGroupBase.get())}) {
        // Based on the new grid height, not the frame's old one, so repeated fills do not add up:
        // a grid of 200 gives 200 + 283 = 483 each time.
        pFrame->setContentSize(engine::Size(pFrame->getContentSize().width, height + kFrameHeight));
    }
}

void QuestStampRewardDetail::openUI()
{
    quest::runPopUpOpen(*m_pGroupBase, m_pBackground.get(), [this] { setVisible(true); });
}

void QuestStampRewardDetail::closeUI()
{
    // Captured by the callback to keep the window alive until the animation is over.
    const std::shared_ptr<QuestStampRewardDetail> pKept = cc_make_shared(this);
    quest::runPopUpClose(*m_pGroupBase, m_pBackground.get(), [pKept] { pKept->onPopUpCloseAnimationEnd(); });
}

void QuestStampRewardDetail::onPopUpCloseAnimationEnd()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void QuestStampRewardDetail::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void QuestStampRewardDetail::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key closes this pop-up and is consumed here; other keys, and a null info, go to the
    // base.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestStampRewardDetail::onEnter()
{
    MenuContentWindow::onEnter();
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&QuestStampRewardDetail::onTapClose),
                                 gui::kEvent_TouchUpInside, nullptr);
    // The grid shares the window's data object, so a later updateInfo reaches it without binding
    // again.
    m_pGridViewRewardIcon->setDataContainer(m_pRewardData);
    m_pGridViewRewardIcon->setCreateRenderComponentFunc(quest::rewardIconFactory());
    m_pGridViewRewardIcon->setCalculateContentSizeFunc(quest::rewardCellSize());
}

void QuestStampRewardDetail::onExit()
{
    m_pBtnClose->removeEventHandler(this, static_cast<EventAction>(&QuestStampRewardDetail::onTapClose),
                                    gui::kEvent_TouchUpInside);
    // Undoes the bindings of onEnter before the base exits. The window keeps its own pointer to
    // the reward data, so entering again can bind the same contents.
    m_pGridViewRewardIcon->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pGridViewRewardIcon->setCreateRenderComponentFunc(nullptr);
    m_pGridViewRewardIcon->setCalculateContentSizeFunc(nullptr);
    MenuContentWindow::onExit();
}

} // namespace jqv
