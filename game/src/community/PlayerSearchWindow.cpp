/*
 * Runs a pop-up search from the touch on the button to the character found. A search locks the
 * buttons, goes out through the subclass's sendSearch and comes back through endSearch, whether by
 * answer, failed send or deadline. The subclass then judges the result in callbackHunterInfo and
 * can call openFound, which opens the character popup and starts closing this window. The handlers
 * live from onEnter to onExit, so init must have succeeded before the window enters a scene.
 */
#include "community/PlayerSearchWindow.h"

#include "base/object/CCMakeShared.h"
#include "community_model/CommunityLimits.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

namespace jqv {

bool PlayerSearchWindow::init(const engine::Rect& rect, const char* pLayoutPath)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit alone and keeps the other attributes as they were.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutPath);
    if (!m_pRoot) {
        return false;
    }
    m_pGroupContents = m_pRoot->findChildComponentByName<gui::Group>("groupContents");
    m_pInput = m_pRoot->findChildComponentByName<gui::TextInput>("inputHunterID");
    m_pBtnSearch = m_pRoot->findChildComponentByName<gui::Button>("btnSearch");
    m_pBtnClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pBtnInput = m_pRoot->findChildComponentByName<gui::Button>("btnInput");
    // The input button is left out of this test because a layout may lack it; hence the null
    // checks wherever m_pBtnInput is used.
    if (!m_pGroupContents || !m_pInput || !m_pBtnSearch || !m_pBtnClose) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    return true;
}

void PlayerSearchWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(PlayerSearchWindow::callbackBtnSearch, m_pBtnSearch,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(PlayerSearchWindow::callbackBtnClose, m_pBtnClose, gui::kEvent_TouchUpInside);
    if (m_pBtnInput) {
        JQV_GUI_ADD_EVENT_HANDLERS(PlayerSearchWindow::callbackBtnInput, m_pBtnInput,
                                   gui::kEvent_TouchUpInside);
    }
    attachDelegate();
}

void PlayerSearchWindow::onExit()
{
    // The popup keeps its own reference for its close callback; the window lets go of the record.
    m_pOpenInfo = nullptr;
    detachDelegate();
    JQV_GUI_REMOVE_EVENT_HANDLERS(PlayerSearchWindow::callbackBtnSearch, m_pBtnSearch,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(PlayerSearchWindow::callbackBtnClose, m_pBtnClose,
                                  gui::kEvent_TouchUpInside);
    if (m_pBtnInput) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(PlayerSearchWindow::callbackBtnInput, m_pBtnInput,
                                      gui::kEvent_TouchUpInside);
    }
    MenuContentWindow::onExit();
}

void PlayerSearchWindow::openUI()
{
    // Without the spawner or its action the method returns early and the window stays as it was.
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pOpen = pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr;
    if (!pOpen) {
        return;
    }
    // Nothing in this method shows the group again, only the window, so its return to view is left
    // to the begin action.
    m_pGroupContents->setVisible(false);
    m_pGroupContents->runAction(pOpen);
    m_pGroupContents->setOpacity(0);
    m_pGroupContents->setScale(0.0f);
    // A step of zero applies the action's first state at once, before the window becomes visible,
    // instead of waiting for the next frame.
    pOpen->step(0.0f);
    setVisible(true);
    resetInput();
}

void PlayerSearchWindow::closeUI()
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseSeconds, nullptr) : nullptr;
    if (!pEnd) {
        return;
    }
    // The callback is weak, so a closing animation still running does not keep the window alive.
    engine::FiniteTimeAction* pClose = gui::ActionFactory::addEndCallback(
        pEnd, engine::Call::create(engine::weakCallback(this, &PlayerSearchWindow::callbackPopupClose)));
    if (pClose) {
        m_pGroupContents->runAction(pClose);
        pClose->step(0.0f);
    }
    // Lifts the lock of a search still in flight, so the next opening has working buttons. The
    // search itself is not cancelled: until it ends, requestHunterInfo refuses a new one.
    setButtonsEnabled(true);
}

void PlayerSearchWindow::callbackPopupClose()
{
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
}

void PlayerSearchWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Listeners hear of the back key before closing starts.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
    }
}

// Affects the search button alone, and lasts only until setButtonsEnabled next runs, at a search's
// start or end or on closing.
void PlayerSearchWindow::setSearchEnabled(bool enabled)
{
    m_pBtnSearch->setEnabled(enabled);
    m_pBtnSearch->setTouchEnabled(enabled);
}

void PlayerSearchWindow::setButtonsEnabled(bool enabled)
{
    for (gui::Button* pButton : {m_pBtnSearch, m_pBtnClose, m_pBtnInput}) {
        if (pButton) {
            pButton->setEnabled(enabled);
            pButton->setTouchEnabled(enabled);
        }
    }
}

void PlayerSearchWindow::callbackBtnSearch(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    requestHunterInfo();
}

void PlayerSearchWindow::callbackBtnClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void PlayerSearchWindow::callbackBtnInput(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The field is passed as its own sender, so the button acts like a touch on the field.
    m_pInput->touchDownAction(m_pInput, nullptr);
}

void PlayerSearchWindow::requestHunterInfo()
{
    if (m_search.isOnItsWay()) {
        return;
    }
    setButtonsEnabled(false);
    // The wait starts before sending, because an answer counts only while one is awaited and
    // sendSearch might answer before it returns. A missed deadline reports status 0 and an empty
    // body, just like a failed send.
    m_search.sent([this] { endSearch(0, std::string()); });
    // If search 1 misses its deadline and search 2 follows, the counter stands at 2 and a late
    // answer carrying 1 is dropped.
    const unsigned int serial = ++m_searchSerial;
    // The answer function holds this reference, so the window outlives a request that is still
    // pending.
    const engine::RefPtr<PlayerSearchWindow> pKept(this);
    const bool sent = sendSearch([pKept, serial](int status, const std::string& body) {
        pKept->answerHunterInfo(serial, status, body);
    });
    if (!sent) {
        // Takes the ordinary answer path, so the wait ends and the buttons come back.
        answerHunterInfo(serial, 0, std::string());
    }
}

void PlayerSearchWindow::answerHunterInfo(unsigned int serial, int status, const std::string& body)
{
    // The serial is tested first: calling answered() for a stale answer would end the wait of the
    // newer search.
    if (serial == m_searchSerial && m_search.answered()) {
        endSearch(status, body);
    }
}

void PlayerSearchWindow::endSearch(int status, const std::string& body)
{
    // Unlocks before the subclass is called, so that its callback can still switch the search
    // button off again.
    setButtonsEnabled(true);
    callbackHunterInfo(status, body);
}

void PlayerSearchWindow::openFound(std::uint64_t cuid)
{
    m_pOpenInfo = CommunityJoinOpenInfo::create(CommunityJoinOpenInfo::kCommunityType_None, cuid,
                                                CommunityJoinOpenInfo::kDisableBtn_Warp);
    m_pOpenInfo->m_pCloseTarget = this;
    m_pOpenInfo->m_closeCallback = [this](CommunityJoinCloseInfo* pCloseInfo) {
        callbackCommunityJoinClose(pCloseInfo);
    };
    // Without a front HUD no popup opens, but the window closes all the same.
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->openCommunityJoin(m_pOpenInfo.get());
    }
    closeUI();
}

void PlayerSearchWindow::callbackCommunityJoinClose(CommunityJoinCloseInfo* /*pCloseInfo*/)
{
    // Leaving the scene may have dropped the record already; clearing it twice does no harm.
    m_pOpenInfo = nullptr;
}

void PlayerSearchWindow::showNotice(const char* key)
{
    // Takes a key of the community text table, not the text to show.
    NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, key).string_value(), NotifyWindow::Parameter(),
                               nullptr);
}

} // namespace jqv
