/*
 * Runs one hiring choice from opening to answer. createOrOpen reuses a window or creates one, and
 * openUI clears the last result, starts the opening action and requests the list. callbackList
 * turns the reply into rows or into the failure state. A tapped row, a next button, the close
 * button and the back key lead to closeUI, after which callbackCloseAct reports through m_onSelect
 * or m_onCancel, depending on m_cancelled. m_closing makes the first of these inputs win until the
 * next openUI.
 */
#include "field_window/mercenary/MercenarySelect.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "field_window/mercenary/MercenarySelectItem.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "network/webapi/WebApi.h"

#include "engine/actions/Call.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(MercenarySelect::kActionName);
}

bool isSuccess(int status)
{
    // Both ends count: 200 and 299 succeed, 304 does not.
    return status >= 200 && status <= 299;
}

} // namespace

void MercenarySelect::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    if (const std::shared_ptr<MercenarySelect> pOpen = gui::WindowManager::searchWindow<MercenarySelect>()) {
        // Has to come before openUI, whose request already sends the new m_questID.
        pOpen->setInfo(pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<MercenarySelect>(nullptr, pParam);
}

MercenarySelect* MercenarySelect::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new MercenarySelect();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

MercenarySelect::~MercenarySelect() = default;

bool MercenarySelect::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam || !MenuContentWindow::init(pParam->rect)) {
        return false;
    }
    // Clears just the opaque bit and keeps the other attributes.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    if (!m_pLayout) {
        log::push(log::Mercenary, log::Error, "Failed to load [mercenary select] file. %s", kLayoutPath);
        return false;
    }
    // Must succeed before setInfo and openUI, since the code that follows uses the parts without
    // null checks.
    if (!takeParts()) {
        return false;
    }
    // Stays hidden until openUI has an action to show it with.
    setVisible(false);
    addChildComponent(m_pLayout);
    setInfo(pParam);
    openUI();
    return true;
}

bool MercenarySelect::takeParts()
{
    m_pBackground = m_pLayout->findChildComponentByName<gui::Image9Slice>("image9BG");
    m_pSelectList = m_pLayout->findChildComponentByName<gui::ScrollArea>("selectList");
    m_pBtnClose = m_pLayout->findChildComponentByName<gui::Button>("btnClose");
    m_pBtnNext = m_pLayout->findChildComponentByName<gui::Button>("btnNext");
    m_pBtnBgNext = m_pLayout->findChildComponentByName<gui::Button>("btnBgNext");
    m_pGroupLoading = m_pLayout->findChildComponentByName<gui::Group>("groupLoading");
    m_pGroupFailure = m_pLayout->findChildComponentByName<gui::Group>("groupFailure");
    m_pGroupLonely = m_pLayout->findChildComponentByName<gui::Group>("groupLonely");
    m_pGroupList = m_pLayout->findChildComponentByName<gui::Group>("groupList");
    // One missing part fails the whole window, so a layout has to carry all of these names.
    return m_pBackground && m_pSelectList && m_pBtnClose && m_pBtnNext && m_pBtnBgNext && m_pGroupLoading &&
           m_pGroupFailure && m_pGroupLonely && m_pGroupList;
}

void MercenarySelect::setInfo(const std::shared_ptr<CreateParam>& pParam)
{
    m_questID = pParam->questID;
    setSelectCallBack(pParam->onSelect, pParam->onCancel);
}

void MercenarySelect::setSelectCallBack(std::function<void(const MercenaryListBody&)> onSelect,
                                        std::function<void()> onCancel)
{
    m_onSelect = std::move(onSelect);
    m_onCancel = std::move(onCancel);
}

gui::Group* MercenarySelect::getGroup(State state) const
{
    switch (state) {
    case kState_Loading:
        return m_pGroupLoading;
    case kState_Failure:
        return m_pGroupFailure;
    case kState_List:
        return m_pGroupList;
    case kState_Nobody:
        return m_pGroupLonely;
    default:
        return nullptr;
    }
}

void MercenarySelect::setState(State state)
{
    // A repeated state leaves the parts untouched, which is why openUI first puts m_state back to
    // kState_None.
    if (state == m_state) {
        return;
    }
    m_state = state;
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pGroupLoading), static_cast<gui::Component*>(m_pGroupFailure),
          static_cast<gui::Component*>(m_pGroupLonely), static_cast<gui::Component*>(m_pGroupList),
          static_cast<gui::Component*>(m_pBtnClose), static_cast<gui::Component*>(m_pBtnNext),
          static_cast<gui::Component*>(m_pBtnBgNext)}) {
        pPart->setVisible(false);
    }
    // kState_None has no group, so it must not be passed to setState.
    getGroup(state)->setVisible(true);
    // Loading and list offer the close button, which is enabled only once the list is there; the
    // other states offer the two next buttons instead.
    if (state == kState_Loading || state == kState_List) {
        m_pBtnClose->setVisible(true);
        m_pBtnClose->setEnabled(state == kState_List);
    } else {
        m_pBtnNext->setVisible(true);
        m_pBtnBgNext->setVisible(true);
    }
}

void MercenarySelect::openUI()
{
    // Drops the last choice; otherwise leaving through a next button would report the mercenary of
    // an earlier opening.
    m_chosen.clear();
    m_cancelled = false;
    m_closing = false;
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr;
    if (!pAction) {
        return;
    }
    setVisible(true);
    m_pBackground->setVisible(false);
    m_pBackground->setOpacity(0);
    m_pBackground->setScale(0.0f);
    m_pBackground->runAction(pAction);
    // Advances the action by zero seconds at once instead of waiting for the next frame.
    pAction->step(0.0f);
    // A reopening shows the loading state again.
    m_state = kState_None;
    setState(kState_Loading);
    setupSelectList();
}

void MercenarySelect::setupSelectList()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // Without an OwnManager the request still goes out, with a cuid of 0.
    const std::uint64_t cuid = pOwn ? pOwn->getLoginCUID() : 0;
    webapi::Call(webapi::ApiType::Mercenary, webapi::RequestType::GET, "select_list",
                 {{"cuid", std::to_string(cuid)}, {"questid", std::to_string(m_questID)}}, this,
                 &MercenarySelect::callbackList);
}

// A failed status or unparsable text ends in the failure state before m_list and the old rows are
// touched.
void MercenarySelect::callbackList(int status, const std::string& body)
{
    if (!isSuccess(status)) {
        setState(kState_Failure);
        return;
    }
    std::string error;
    const json11::Json json = json11::Json::parse(body, error);
    if (!error.empty()) {
        log::push(log::Mercenary, log::Error,
                  "[ MercenaryMgr ] failed to MercenarySelect::updateInfo \n json:%s \n error:%s",
                  body.c_str(), error.c_str());
        setState(kState_Failure);
        return;
    }
    // A false result is only logged, and what was read still becomes rows: if the third of five
    // entries has the cuid "12x", three rows appear and the third has a CUID of 0.
    if (!m_list.updateInfo(json["list"])) {
        log::push(log::Mercenary, log::Error,
                  "[ MercenaryMgr ] failed to MercenarySelect::updateInfo \njson:%s \nerror:%s \n",
                  body.c_str(), "a cuid is not an unsigned 64-bit number");
    }
    // Has to run before the loop, because creating a row already adds its layout to m_pSelectList
    // and clearing later would remove the new rows too.
    removeList();
    setState(kState_List);
    for (const MercenaryListBody& mercenary : m_list.getBodies()) {
        MercenarySelectItem* pItem = MercenarySelectItem::create(m_pSelectList, mercenary);
        // A row that cannot be built is left out without stopping the others.
        if (!pItem) {
            continue;
        }
        // The rows belong to the window and lose their callback before it goes.
        pItem->setSelectCallBack(
            [this](const MercenaryListBody& chosen) { callbackMercenaryRecord(chosen); });
        // The item is autoreleased; this reference keeps it alive for as long as its button may
        // call it.
        m_rows.emplace_back(pItem);
    }
}

void MercenarySelect::removeList()
{
    // The handlers come off while each row still holds its layout; only then are the rows released
    // and the scroll area emptied.
    for (const auto& pRow : m_rows) {
        pRow->remove();
    }
    m_rows.clear();
    m_pSelectList->clearGroupChildren();
}

void MercenarySelect::onEnter()
{
    MenuContentWindow::onEnter();
    // Paired with the removals in onExit, so entering again does not register a handler twice.
    JQV_GUI_ADD_EVENT_HANDLERS(MercenarySelect::callbackBtnClose, m_pBtnClose, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(MercenarySelect::callbackBtnNext, m_pBtnNext, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(MercenarySelect::callbackBtnNext, m_pBtnBgNext, gui::kEvent_TouchUpInside);
}

void MercenarySelect::onExit()
{
    // The row callbacks capture this window, so they are dropped while it is still whole.
    removeList();
    JQV_GUI_REMOVE_EVENT_HANDLERS(MercenarySelect::callbackBtnClose, m_pBtnClose, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(MercenarySelect::callbackBtnNext, m_pBtnNext, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(MercenarySelect::callbackBtnNext, m_pBtnBgNext, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void MercenarySelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return;
    }
    notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
    // The back key cancels in any state, even during loading when the close button is disabled.
    // Null arguments are fine because callbackBtnClose ignores both.
    callbackBtnClose(nullptr, nullptr);
}

void MercenarySelect::callbackMercenaryRecord(const MercenaryListBody& body)
{
    if (m_closing) {
        return;
    }
    // Copied because the body belongs to the row, which may be gone by the time callbackCloseAct
    // reads the choice.
    m_chosen = body;
    closeUI();
}

void MercenarySelect::callbackBtnNext(gui::Component*, gui::EventArgs*)
{
    // Leaves m_cancelled false and m_chosen cleared, so m_onSelect gets an empty body with a CUID
    // of 0, which means nobody was chosen.
    closeUI();
}

void MercenarySelect::callbackBtnClose(gui::Component*, gui::EventArgs*)
{
    // Needed besides the check in closeUI: a press during the closing action would otherwise set
    // m_cancelled and turn a choice already made into a cancel.
    if (m_closing) {
        return;
    }
    m_cancelled = true;
    closeUI();
}

void MercenarySelect::closeUI()
{
    if (m_closing) {
        return;
    }
    // Set before the action starts, so further input cannot start a second one or report twice.
    m_closing = true;
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseSeconds, nullptr) : nullptr;
    engine::FiniteTimeAction* pAction =
        pEnd ? gui::ActionFactory::addEndCallback(
                   pEnd, engine::Call::create(engine::weakCallback(this, &MercenarySelect::callbackCloseAct)))
             : nullptr;
    // With no closing action the answer is delivered directly, so the opener still hears back.
    if (!pAction) {
        callbackCloseAct();
        return;
    }
    m_pBackground->runAction(pAction);
    pAction->step(0.0f);
}

void MercenarySelect::callbackCloseAct()
{
    // At most one of the two callbacks runs, and a cancel without m_onCancel does not fall through
    // to m_onSelect.
    if (m_cancelled) {
        if (m_onCancel) {
            m_onCancel();
        }
    } else if (m_onSelect) {
        m_onSelect(m_chosen);
    }
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
