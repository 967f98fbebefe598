/*
 * Lets the player pick enchants for the running quest and sends the pick to the server. init
 * places a QuestEnchantBonusAdd component in the layout, and that component reports changes
 * through onIconUpdate, which switches the request button. A tap on request opens a confirmation;
 * its yes leads to onEnchantConfirm, which locks the selection and sends. The answer arrives as a
 * quest event and either closes the window or shows an error. The chosen bits are held by the
 * component, not by this class, and are read again at each step.
 */
#include "quest_gui/board/QuestEnchantAddSelectBonus.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "network/quest/QuestEnchantAdd.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"
#include "quest_gui/board/QuestAddEnchantConfirm.h"
#include "quest_gui/board/QuestEnchantBonusAdd.h"
#include "quest_gui/port/LocationBonusPort.h"
#include "system/localize/LocalizeText.h"

#include <bitset>

namespace jqv {

namespace {

int countEnchants(int bits)
{
    // Counts the set bits: 13 is binary 1101 and gives 3. A negative value is counted by its
    // 32-bit pattern, so -1 gives 32.
    return static_cast<int>(std::bitset<32>(static_cast<unsigned>(bits)).count());
}

void shrink(gui::Component& component, float by)
{
    const engine::Size size = component.getContentSize();
    // The width stays as it is. With kNoGpsShrink, a height of 500 becomes 330.
    component.setContentSize(engine::Size(size.width, size.height - by));
}

} // namespace

QuestEnchantAddSelectBonus* QuestEnchantAddSelectBonus::create()
{
    auto* pWindow = new QuestEnchantAddSelectBonus();
    return engine::finishCreate(pWindow, pWindow->init());
}

QuestEnchantAddSelectBonus::~QuestEnchantAddSelectBonus() = default;

bool QuestEnchantAddSelectBonus::init()
{
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    m_rect = quest::getPopUpTargetRect();
    // Without an active quest there is nothing to add to, and pActive is dereferenced below for
    // the quest ID.
    if (!pActive || !MenuContentWindow::init(m_rect)) {
        return false;
    }
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile));
    if (!m_pRoot || !fetchParts()) {
        return false;
    }
    // Nothing is chosen yet, so the button starts switched off and waits for onIconUpdate.
    m_pBtnRequest->setEnabled(false);
    m_pBtnRequest->setTouchEnabled(false);
    addChildComponent(m_pRoot.get());
    QuestEnchantBonusAdd::CreateParam param;
    param.questID = pActive->getQuestID();
    // The component lives in this window and goes with it.
    param.onIconUpdate = [this] { onIconUpdate(); };
    m_pEnchantBonus = cc_make_shared(QuestEnchantBonusAdd::create(param));
    if (!m_pEnchantBonus) {
        return false;
    }
    m_pGroupEnchantBonus->addChildComponent(m_pEnchantBonus.get());
    // The group and its background lose the same height, so they keep matching. This comes before
    // the anchors are applied, so that the layout pass sees the new sizes.
    if (!m_pEnchantBonus->isGpsVisible()) {
        shrink(*m_pGroupBase, kNoGpsShrink);
        shrink(*m_pImage9BG, kNoGpsShrink);
    }
    applyToTransformFromAnchorRecursive();
    openUI();
    return true;
}

bool QuestEnchantAddSelectBonus::fetchParts()
{
    m_pGroupEnchantBonus = m_pRoot->findChildComponentByName<gui::Group>("groupEnchantBonus");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pBtnRequest = m_pRoot->findChildComponentByName<gui::Button>("btnRequest");
    m_pImage9BG = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BG");
    return m_pGroupEnchantBonus && m_pGroupBase && m_pBtnClose && m_pBtnRequest && m_pImage9BG;
}

void QuestEnchantAddSelectBonus::openUI()
{
    quest::runPopUpOpen(*m_pGroupBase, nullptr, [this] { setVisible(true); });
}

void QuestEnchantAddSelectBonus::closeUI()
{
    // The lambda captures nothing, so it stays valid whatever happens to this window. It is called
    // directly when the pop-up closing can't run, so the window goes either way.
    const auto close = [] { gui::WindowManager::executeCloseWindow<QuestEnchantAddSelectBonus>(); };
    if (!quest::runPopUpClose(*m_pGroupBase, nullptr, close)) {
        close();
    }
}

void QuestEnchantAddSelectBonus::onIconUpdate()
{
    // Any set bit counts as a choice, and removing the last one switches the button off again. The
    // null check covers a report that comes while the component is still being created and
    // m_pEnchantBonus is not yet assigned.
    const bool chosen = m_pEnchantBonus && m_pEnchantBonus->getBufEnchantFlg() != 0;
    m_pBtnRequest->setEnabled(chosen);
    m_pBtnRequest->setTouchEnabled(chosen);
}

void QuestEnchantAddSelectBonus::onTapRequest(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    if (!pActive || !m_pEnchantBonus) {
        return;
    }
    // QuestAddEnchantConfirm takes the parameter type declared by QuestAcceptEnchantConfirm.
    auto pParam = std::make_shared<QuestAcceptEnchantConfirm::CreateParam>();
    pParam->questID = pActive->getQuestID();
    pParam->rect = m_rect;
    pParam->enchantBits = m_pEnchantBonus->getBufEnchantFlg();
    pParam->callback = engine::weakCallback(this, &QuestEnchantAddSelectBonus::onEnchantConfirm);
    // The number of free enchants is worked out from the nearby characters and from how many free
    // ones the quest already uses: used bits of 5, binary 101, are passed as 2.
    pParam->freeEnchantCount = FeaturePorts::get<LocationBonusPort>().getBonusNum(
        LocationBonusPort::kBonusQuestEnchant,
        static_cast<int>(m_pEnchantBonus->getNearbyCharacters().size()),
        countEnchants(pActive->getUsingFreeEnchantBit()));
    QuestAddEnchantConfirm::createOrOpen(pParam);
}

void QuestEnchantAddSelectBonus::onEnchantConfirm(bool yes)
{
    // The quest may have ended while the confirmation was open, so its state is checked again
    // before sending.
    if (!yes || !QuestManager::getInstance().isActiveQuest() || !m_pEnchantBonus) {
        return;
    }
    // Locked before sending, so the choice can't change while the request is under way.
    enableSelectOperation(false);
    const int chosen = m_pEnchantBonus->getBufEnchantFlg();
    const int free = m_pEnchantBonus->getFreeEnchantFlg();
    // The XOR takes the free enchants out of the choice, so the two groups are sent apart: chosen
    // 7 and free 2 give 5 and 2. This relies on every free bit also being set in chosen; a free
    // bit missing there would be added instead of removed.
    if (!QuestManager::getInstance().sendQuestEnchantAdd(chosen ^ free, free,
                                                         m_pEnchantBonus->getNearbyCharacters())) {
        // Nothing went out, so no answer comes: the choice stays open.
        enableSelectOperation(true);
        // enableSelectOperation(true) switches the request button on regardless of the choice, so
        // this must follow it to bring the button back in line with the chosen bits.
        onIconUpdate();
        showRequestError();
    }
}

// Uses m_pEnchantBonus without a check, so callers must have made sure that it exists.
void QuestEnchantAddSelectBonus::enableSelectOperation(bool on)
{
    m_pEnchantBonus->enableBtnComponent(on);
    m_pBtnRequest->setEnabled(on);
    m_pBtnRequest->setTouchEnabled(on);
}

void QuestEnchantAddSelectBonus::recvQuestEnchantAdd(engine::Ref* pObject)
{
    const auto* pAnswer = dynamic_cast<const QuestEnchantAdd*>(pObject);
    // An object of another type, or null, makes the cast give null and is treated like a refused
    // addition.
    if (pAnswer && pAnswer->result == kResultAdded) {
        closeUI();
        return;
    }
    showRequestError();
}

void QuestEnchantAddSelectBonus::showRequestError()
{
    NotifyWindow::PopUpMessage(
        LocalizeText::get("quest_texts", "quest_enchantbonus_reselect.request_error").string_value(),
        NotifyWindow::Parameter(), nullptr);
}

void QuestEnchantAddSelectBonus::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void QuestEnchantAddSelectBonus::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // Back closes the window in the same way as btnClose and isn't passed on to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestEnchantAddSelectBonus::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestEnchantAddSelectBonus::onTapClose, m_pBtnClose,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestEnchantAddSelectBonus::onTapRequest, m_pBtnRequest,
                               gui::kEvent_TouchUpInside);
    // The listener goes in onExit, before the window can go.
    QuestManager::event[kQuestEventEnchantAdd].addEventListener(
        this, [this](engine::Ref* pObject) { recvQuestEnchantAdd(pObject); });
}

void QuestEnchantAddSelectBonus::onExit()
{
    if (m_pEnchantBonus) {
        m_pEnchantBonus->remove();
    }
    // The listener holds a bare this, so it must be removed before the window is destroyed.
    QuestManager::event[kQuestEventEnchantAdd].removeEventListener(this);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestEnchantAddSelectBonus::onTapClose, m_pBtnClose,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestEnchantAddSelectBonus::onTapRequest, m_pBtnRequest,
                                  gui::kEvent_TouchUpInside);
    // The location board and both confirmation windows belong to this selection and are closed
    // with it, so none stays open over a window that has gone.
    FeaturePorts::get<LocationBonusPort>().closeGpsBoard();
    gui::WindowManager::executeCloseWindow<QuestAcceptEnchantConfirm>();
    gui::WindowManager::executeCloseWindow<QuestAddEnchantConfirm>();
    MenuContentWindow::onExit();
}

} // namespace jqv
