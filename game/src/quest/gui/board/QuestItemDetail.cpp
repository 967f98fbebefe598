/*
 * Shows one item in a pop-up that is reused between openings. createOrOpen either refills an
 * existing window or has the window manager make one, whose init loads the layout, finds the
 * parts, fills them and starts the opening animation. Closing plays the reverse path and then
 * sends the window to the back, where the next createOrOpen can find it. The close button's
 * handler is attached only between onEnter and onExit.
 */
#include "quest/gui/board/QuestItemDetail.h"

#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "quest/QuestRewardSrcBase.h"
#include "quest/gui/QuestPopUp.h"
#include "quest/gui/icon/QuestRewardIconBoard.h"
#include "system/object/CCMakeShared.h"

namespace jqv {

void QuestItemDetail::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    // A closed window is still found here, since closing does not destroy it. It is refilled
    // before the animation starts, so the previous item does not show.
    if (const std::shared_ptr<QuestItemDetail> pOpen = gui::WindowManager::searchWindow<QuestItemDetail>()) {
        pOpen->updateInfo(pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<QuestItemDetail>(nullptr, pParam);
}

QuestItemDetail* QuestItemDetail::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new QuestItemDetail();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

bool QuestItemDetail::init(const std::shared_ptr<CreateParam>& pParam)
{
    // The null test stands before the base init, so a missing parameter fails without setting up
    // the window.
    if (!pParam || !MenuContentWindow::init(quest::getPopUpTargetRect())) {
        return false;
    }
    // Clears the opaque bit alone; the other attributes from the base init stay.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // Both steps must succeed before updateInfo and openUI, which use the found parts without null
    // tests.
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    updateInfo(pParam);
    openUI();
    return true;
}

// Looks up each part by its layout name and fails if one is missing, so the other methods can
// dereference them; renaming a part in the layout makes init fail.
bool QuestItemDetail::initComponent()
{
    m_pGroupIconBase = m_pRoot->findChildComponentByName<gui::Group>("groupIconBase");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pLabelExplain = m_pRoot->findChildComponentByName<gui::Label>("labelExplain");
    m_pLabelName = m_pRoot->findChildComponentByName<gui::Label>("labelName");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
    return m_pGroupIconBase && m_pGroupBase && m_pLabelExplain && m_pLabelName && m_pBtnClose &&
           m_pBackground;
}

void QuestItemDetail::updateInfo(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    const ItemSummary& item = pParam->item;
    m_pLabelName->setText(item.name);
    m_pLabelExplain->setText(item.description);
    // The icon board takes a reward source, so a temporary one is put together from the item
    // summary, with a fixed kind and element.
    QuestRewardSrcBase source;
    source.kind = kSourceKind;
    source.item.itemID = static_cast<int>(item.itemID.getValue());
    source.item.rarity = item.rarity;
    source.item.iconID = item.iconID;
    source.item.element = ItemElementType::kAll;
    // The reused window shows only the item of this filling.
    m_pGroupIconBase->removeAllChildComponents();
    // When no icon can be made, the group stays empty while name and description still show.
    if (QuestRewardIconBoard* pIcon = QuestRewardIconBoard::create(source, nullptr)) {
        m_pGroupIconBase->setTouchEnabledForChildlen(false);
        m_pGroupIconBase->addChildComponent(pIcon);
    }
}

void QuestItemDetail::openUI()
{
    quest::runPopUpOpen(*m_pGroupBase, m_pBackground.get(), [this] { setVisible(true); });
}

void QuestItemDetail::closeUI()
{
    // The callback holds a shared pointer, so the window stays alive until the closing animation
    // has ended.
    const std::shared_ptr<QuestItemDetail> pKept = cc_make_shared(this);
    quest::runPopUpClose(*m_pGroupBase, m_pBackground.get(), [pKept] { pKept->onPopUpCloseAnimationEnd(); });
}

// Runs as the end callback of closeUI; moving the window back any earlier would cut into the
// animation.
void QuestItemDetail::onPopUpCloseAnimationEnd()
{
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void QuestItemDetail::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void QuestItemDetail::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Handlers hear of the back key before the closing starts; the return below keeps the base
        // from handling the same key again.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestItemDetail::onEnter()
{
    MenuContentWindow::onEnter();
    m_pBtnClose->addEventHandler(this, static_cast<EventAction>(&QuestItemDetail::onTapClose),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void QuestItemDetail::onExit()
{
    // Target, action and event repeat those of onEnter, so that the handler added there is the one
    // removed.
    m_pBtnClose->removeEventHandler(this, static_cast<EventAction>(&QuestItemDetail::onTapClose),
                                    gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
