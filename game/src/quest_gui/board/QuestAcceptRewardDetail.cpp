/*
 * Shows the reward rules of one quest in a pop-up that is kept and reused. createOrOpen() either
 * refills the window it finds or has a new one made, and both ways pass through updateParam() and
 * openUI(). updateParam() copies the rules into m_pSourceData, from which the scroller's two
 * functions size and build the rows. onEnter() connects scroller and data and onExit() disconnects
 * them, while the scroller object itself survives for the next entry.
 */
#include "quest_gui/board/QuestAcceptRewardDetail.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Scroller.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/port/EquipmentViewPort.h"
#include "quest/QuestSrcManager.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/board/QuestAcceptRewardIconRecord.h"
#include "quest_gui/board/QuestItemDetail.h"
#include "quest_gui/port/SixthSenseViewPort.h"

namespace jqv {

void QuestAcceptRewardDetail::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    // Refill the window before opening it, so that the animation starts with the new quest's rules
    // and not those of the last one.
    if (const std::shared_ptr<QuestAcceptRewardDetail> pOpen =
            gui::WindowManager::searchWindow<QuestAcceptRewardDetail>()) {
        pOpen->updateParam(pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    // Nothing more is called on a new window here, since init() already fills and opens it.
    gui::WindowManager::createWindow<QuestAcceptRewardDetail>(nullptr, pParam);
}

QuestAcceptRewardDetail* QuestAcceptRewardDetail::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new QuestAcceptRewardDetail();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

bool QuestAcceptRewardDetail::init(const std::shared_ptr<CreateParam>& pParam)
{
    // The null test has to come first because the base init reads the rect through pParam.
    if (!pParam || !MenuContentWindow::init(pParam->rect)) {
        return false;
    }
    // Only the opaque bit is cleared; the other attributes are kept as they are after the base
    // init.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    if (!m_pGroupBase || !m_pBtnClose) {
        return false;
    }
    // This must exist before updateParam(), which clears the list through the pointer without a
    // check.
    m_pSourceData = std::make_shared<SourceData>();
    addChildComponent(m_pRoot.get());
    updateParam(pParam);
    openUI();
    return true;
}

// Replaces the list's contents but keeps the same SourceData object, so a scroller already bound
// to it sees the new rules after a refresh. An unknown quest leaves the list empty. The caller
// must pass a non-null pParam; its rect is not read here.
void QuestAcceptRewardDetail::updateParam(const std::shared_ptr<CreateParam>& pParam)
{
    m_questID = pParam->questID;
    m_pSourceData->data.clear();
    if (const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID)) {
        for (const QuestRewardSrc& source : pSrc->getRewards()) {
            // Each rule is copied, so the rows do not depend on pSrc, which is released at the end
            // of this block.
            m_pSourceData->data.push_back(std::make_shared<QuestRewardSrc>(source));
        }
    }
    refreshScroller();
}

void QuestAcceptRewardDetail::refreshScroller()
{
    // During init() there is no scroller yet; bindScroller() makes it when the window enters the
    // stage.
    if (!m_pScroller) {
        return;
    }
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(true);
    // Going back to the first row keeps the scroll position of the previous quest from carrying
    // over to a list that may be shorter.
    m_pScroller->setFocusIndex(0, 0.0f);
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    m_pScroller->applyToTransformFromAnchor();
}

// Runs on every stage entry. The scroller is built and placed only the first time, but its data
// and functions are set each time because unbindScroller() removes them on exit.
void QuestAcceptRewardDetail::bindScroller()
{
    if (!m_pScroller) {
        m_pScroller = cc_make_shared(gui::Scroller::create());
        m_pScroller->setContentSize(
            engine::Size(QuestAcceptRewardIconRecord::s_contentSize.width, kScrollerHeight));
        m_pScroller->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        m_pScroller->setAnchorRect(gui::Rect(90.0f, 0.0f, 0.0f, 52.0f));
        m_pScroller->setAnchor(6);
        m_pScroller->setGap(kRowGap);
        m_pGroupBase->addChildComponent(m_pScroller.get());
    }
    m_pScroller->setDataContainer(m_pSourceData);
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(true);
    m_pScroller->setTouchEnabled(true);
    // Gives the space reserved for a row, whose height varies with its icons. It has to agree with
    // the content size the record gives itself, so both rest on the same title height and grid
    // height calculation. An index past the end falls back to the height of a row without a grid.
    m_pScroller->setCalculateContentSizeFunc(
        [](const engine::Vec2& position, gui::Scroller::DataContainerPtr& pData, std::uint32_t index) {
            const auto pSources = std::dynamic_pointer_cast<SourceData>(pData);
            const float width = QuestAcceptRewardIconRecord::s_contentSize.width;
            if (!pSources || index >= pSources->data.size()) {
                return engine::Rect(position.x, position.y, width,
                                    QuestAcceptRewardIconRecord::s_contentSize.height);
            }
            return engine::Rect(position.x, position.y, width,
                                QuestAcceptRewardIconRecord::rowHeight(*pSources->data[index]));
        });
    m_pScroller->setCreateRenderComponentFunc([](gui::Scroller::ComponentPtr& pRecycled,
                                                 gui::Scroller::DataContainerPtr& pData,
                                                 std::uint32_t index) -> gui::Scroller::ComponentPtr {
        const auto pSources = std::dynamic_pointer_cast<SourceData>(pData);
        if (!pSources || index >= pSources->data.size()) {
            return nullptr;
        }
        const QuestRewardSrc& source = *pSources->data[index];
        // A recycled row is refilled in place, which spares building its grid and title background
        // again. Without a usable one, a new record is made.
        if (const auto pRecord = std::dynamic_pointer_cast<QuestAcceptRewardIconRecord>(pRecycled)) {
            pRecord->updateInfo(source);
            return pRecord;
        }
        return cc_make_shared<gui::Component>(QuestAcceptRewardIconRecord::create(source));
    });
}

// The scroller stays with the body for the next stage entry; only its data and functions go.
void QuestAcceptRewardDetail::unbindScroller()
{
    if (!m_pScroller) {
        return;
    }
    m_pScroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pScroller->setCreateRenderComponentFunc(nullptr);
    m_pScroller->setCalculateContentSizeFunc(nullptr);
}

void QuestAcceptRewardDetail::openUI()
{
    quest::runPopUpOpen(*m_pGroupBase, nullptr, [this] { setVisible(true); });
}

// Only starts the closing animation; the window moves back in the stack when
// onPopUpCloseAnimationEnd() is called.
void QuestAcceptRewardDetail::closeUI()
{
    quest::runPopUpClose(*m_pGroupBase, nullptr,
                         engine::weakCallback(this, &QuestAcceptRewardDetail::onPopUpCloseAnimationEnd));
}

void QuestAcceptRewardDetail::onPopUpCloseAnimationEnd()
{
    // The window is sent back, not destroyed, so createOrOpen() can find it again by its type.
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void QuestAcceptRewardDetail::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void QuestAcceptRewardDetail::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Back is fully handled here: handlers are told before the closing starts, and the return
    // keeps the base class from acting on the same key. Other keys, and a null pInfo, go to the
    // base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestAcceptRewardDetail::onEnter()
{
    MenuContentWindow::onEnter();
    bindScroller();
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&QuestAcceptRewardDetail::onTapClose),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void QuestAcceptRewardDetail::onExit()
{
    // The target, action and event match those registered in onEnter(), so leaving and entering
    // again does not stack up a second handler.
    m_pBtnClose->removeEventHandler(this, static_cast<EventAction>(&QuestAcceptRewardDetail::onTapClose),
                                    gui::kEvent_TouchUpInside);
    unbindScroller();
    // The rows' icons may have opened these.
    FeaturePorts::get<SixthSenseViewPort>().closeRewardDetail();
    gui::WindowManager::executeCloseWindow<QuestItemDetail>();
    FeaturePorts::get<EquipmentViewPort>().closeDetailWindow();
    MenuContentWindow::onExit();
}

} // namespace jqv
