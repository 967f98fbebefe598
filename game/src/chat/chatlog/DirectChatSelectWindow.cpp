/*
 * Runs the life of a direct chat selection window: loading the layout, filling rows, reporting the
 * pick and closing with an animation. A derived `init` calls `initWindow`, starts its request and
 * ends with `finishInit`; an answer with a list goes through `releeaseRecordList`, `appendRecord`
 * and `setupTipsMessage`. Row buttons and the all button lead to `callbackTapRecord`, which hands
 * the capsule to the caller and starts the close.
 */
#include "chat/chatlog/DirectChatSelectWindow.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr std::uint32_t kBlackBackdrop = 0x8000;
constexpr const char* kTextTable = "chat_text";

} // namespace

DirectChatSelectWindow::~DirectChatSelectWindow()
{
    m_callbackTarget = nullptr;
    releeaseRecordList();
}

bool DirectChatSelectWindow::initWindow(const engine::Rect& rect, const char* layoutPath)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit and sets the backdrop bit in one call; the other attribute bits stay
    // as the base init left them.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kBlackBackdrop);
    m_root = gui::WindowFactory::getInstance()->createWindowFromFile(layoutPath, false);
    // `initComponent` demands all five named parts, so the code that runs after a successful setup
    // uses them without null checks.
    if (!m_root || !initComponent()) {
        return false;
    }
    addChildComponent(m_root);
    applyToTransformFromAnchorRecursive();
    actionOpen();
    return true;
}

void DirectChatSelectWindow::finishInit(engine::Ref* pTarget, Callback callback)
{
    // Unlike those five parts the all button may be missing from a layout. Its id 0 sends it down
    // the same path as a row.
    if (auto* pAll = m_root->findChildComponentByName<gui::Button>("btnAll")) {
        addRecordBtnEvent(pAll, 0);
    }
    setCallback(pTarget, std::move(callback));
}

void DirectChatSelectWindow::setCallback(engine::Ref* pTarget, Callback callback)
{
    // Holds a counted reference, so the target stays alive for as long as this window may call
    // back.
    m_callbackTarget = pTarget;
    m_callback = std::move(callback);
}

bool DirectChatSelectWindow::initComponent()
{
    m_directList = m_root->findChildComponentByName<gui::ScrollArea>("directList");
    m_btnClose = m_root->findChildComponentByName<gui::Button>("btnClose");
    m_imageContents = m_root->findChildComponentByName<gui::Image9Slice>("imageContents");
    m_tipsBG = m_root->findChildComponentByName<gui::Image9Slice>("image9TipsBG");
    m_labelTips = m_root->findChildComponentByName<gui::LabelTTF>("labelTips");
    return m_directList && m_btnClose && m_imageContents && m_tipsBG && m_labelTips;
}

void DirectChatSelectWindow::addRecordBtnEvent(gui::Button* pButton, std::uint64_t cuid)
{
    if (pButton) {
        // The id travels in a capsule bound to the handler, so the tap handler need not look up
        // which row was hit.
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(DirectChatSelectWindow::callbackTapRecord, pButton,
                                        gui::kEvent_TouchUpInside, cc_make_capsule(cuid));
    }
}

void DirectChatSelectWindow::releeaseRecordList()
{
    // The handlers come off first, while the records can still be asked for their buttons.
    for (const auto& pRecord : m_records) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(DirectChatSelectWindow::callbackTapRecord, pRecord->getRecordButton(),
                                      gui::kEvent_TouchUpInside);
    }
    // Null when the window failed before the layout was searched; the destructor comes through
    // here in that case too.
    if (m_directList) {
        m_directList->removeAllChildComponents();
    }
    m_records.clear();
}

void DirectChatSelectWindow::appendRecord(const DirectChatListRecord::RecordInfo& info)
{
    std::shared_ptr<DirectChatListRecord> pRecord = DirectChatListRecord::create(m_directList, info);
    // A row that cannot be made is left out, and the caller goes on with the next one.
    if (!pRecord) {
        return;
    }
    m_records.push_back(pRecord);
    addRecordBtnEvent(pRecord->getRecordButton(), info.cuid);
}

void DirectChatSelectWindow::setupTipsMessage(bool answered, unsigned count)
{
    // A null key means no tip. For example (false, 0) gives the error text, (true, 0) the text for
    // an empty list, and (true, 3) hides the background and leaves the label as it was.
    const char* key = nullptr;
    if (!answered) {
        key = "directchatlist_tipsmessage.request_error";
    } else if (count == 0) {
        key = "directchatlist_tipsmessage.nothit_type_change";
    }
    m_tipsBG->setVisible(key != nullptr);
    if (key) {
        m_labelTips->setText(LocalizeText::get(kTextTable, key).string_value());
    }
}

void DirectChatSelectWindow::actionOpen()
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner(kOpenCloseAction);
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenDuration, nullptr) : nullptr;
    if (!pAction) {
        return;
    }
    // Done only once an action exists; otherwise the contents would stay transparent with nothing
    // to fade them in.
    m_imageContents->setOpacity(0);
    m_imageContents->runAction(pAction);
    // A step of zero seconds applies the start of the action now and not at the next update.
    pAction->step(0.0f);
}

void DirectChatSelectWindow::actionClose()
{
    if (m_closing) {
        return;
    }
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner(kOpenCloseAction);
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createEndAction(kCloseDuration, nullptr) : nullptr;
    if (!pAction) {
        return;
    }
    // Set before the animation runs, so a further tap on a row or on the close button has no
    // effect while it plays.
    m_closing = true;
    // The end callback refers to the window weakly, so the running action does not by itself keep
    // the window alive.
    pAction = gui::ActionFactory::addEndCallback(
        pAction,
        engine::Call::create(engine::weakCallback(this, &DirectChatSelectWindow::callbackActionClose)));
    m_imageContents->runAction(pAction);
    pAction->step(0.0f);
}

void DirectChatSelectWindow::callbackActionClose()
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void DirectChatSelectWindow::callbackTouchClose(gui::Component*, gui::EventArgs*)
{
    actionClose();
}

void DirectChatSelectWindow::callbackTapRecord(gui::Component*, gui::EventArgs* pArgs)
{
    // Buttons can still be tapped during the closing animation; without this check a second tap
    // would report a second choice.
    if (m_closing) {
        return;
    }
    // The target is not passed on; it only has to be set. The caller learns the choice before the
    // close begins.
    if (m_callbackTarget && m_callback) {
        m_callback(pArgs ? pArgs->pData : nullptr);
    }
    actionClose();
}

void DirectChatSelectWindow::onEnter()
{
    // The close button is bound between enter and exit only, while row handlers last as long as
    // their records.
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(DirectChatSelectWindow::callbackTouchClose, m_btnClose,
                               gui::kEvent_TouchUpInside);
}

void DirectChatSelectWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(DirectChatSelectWindow::callbackTouchClose, m_btnClose,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
