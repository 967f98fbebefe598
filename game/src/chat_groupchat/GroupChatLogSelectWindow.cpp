/*
 * Shows the player's chat groups in a scroller where one can be picked, inspected or newly
 * created. The list is built once both the opening animation and the membership answer are done;
 * each of them sets a flag and calls setupGroupList, and the later one gets through. Picking a
 * group requests its info and passes it to the caller's callback, whose result decides whether the
 * window closes. The creation and detail windows refer back through weak references and have the
 * list requested again when they close. Closing starts at most once, and its end reports an empty
 * group if none is selected.
 */
#include "chat_groupchat/GroupChatLogSelectWindow.h"

#include "base/object/CCMakeShared.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatSystem.h"
#include "chat_groupchat/GroupChatLogInfoDetailWindow.h"
#include "chat_groupchat/GroupChatLogInfoView.h"
#include "chat_groupchat/GroupChatNewWindow.h"
#include "chat_groupchat/GroupChatWindowSupport.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Scroller.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"

#include <algorithm>

namespace jqv {

namespace {

const engine::Color3B kDimmed(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);

NotifyWindow::Parameter okPopUp()
{
    NotifyWindow::Parameter parameter;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    return parameter;
}

} // namespace

GroupChatLogSelectWindow* GroupChatLogSelectWindow::create(const engine::Rect& rect,
                                                           std::shared_ptr<chat::ChatGroupInfoBox> pBox, bool,
                                                           SelectCallback onSelect)
{
    auto* pWindow = new GroupChatLogSelectWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, std::move(pBox), std::move(onSelect)));
}

GroupChatLogSelectWindow::~GroupChatLogSelectWindow() = default;

std::shared_ptr<GroupChatLogSelectWindow> GroupChatLogSelectWindow::self()
{
    return cc_make_shared(this);
}

bool GroupChatLogSelectWindow::init(const engine::Rect& rect, std::shared_ptr<chat::ChatGroupInfoBox> pBox,
                                    SelectCallback onSelect)
{
    // Creation fails without an info box, and further down without a layout, which is why the
    // other methods use m_pGroupInfoBox and m_pLayout without null checks.
    if (!MenuContentWindow::init(rect) || !pBox) {
        return false;
    }
    // The mask clears the opaque bit alone and leaves the other attributes as the base class set
    // them.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pTouchBlocker = groupchat::createTouchBlocker();
    if (m_pTouchBlocker) {
        addChildComponent(m_pTouchBlocker);
    }
    m_pGroupInfoBox = std::move(pBox);
    m_onSelect = std::move(onSelect);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!m_pLayout) {
        return false;
    }
    addChildComponent(m_pLayout.get());
    applyToTransformFromAnchorRecursive();
    // The animation and the request may finish in either order, since setupGroupList waits for
    // both flags.
    open();
    requestMembershipList();
    return true;
}

// The completion callback owns a reference, so the window stays alive until the animation has
// finished and dropped it.
void GroupChatLogSelectWindow::open()
{
    const engine::RefPtr<GroupChatLogSelectWindow> pKept(this);
    groupchat::openPopUpDown(m_pLayout.get(), groupchat::kOpenSeconds, [pKept] { pKept->onActionOpen(); });
}

void GroupChatLogSelectWindow::onActionOpen()
{
    m_isOpened = true;
    setupGroupList();
}

void GroupChatLogSelectWindow::onEnter()
{
    MenuContentWindow::onEnter();
    groupchat::fitTouchBlocker(m_pTouchBlocker);
    if (auto* pClose = m_pLayout->findChildComponentByName<gui::Button>("close_button")) {
        pClose->addEventHandler(this, static_cast<EventAction>(&GroupChatLogSelectWindow::onTapCloseButton),
                                gui::kEvent_TouchUpInside, nullptr);
    }
    // The listener captures a bare this, so onExit must remove it before the window can go away.
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Closed].addEventListener(
        this, [this](void*) { onCloseDefaultFlontHUD(); });
}

void GroupChatLogSelectWindow::onExit()
{
    if (auto* pClose = m_pLayout->findChildComponentByName<gui::Button>("close_button")) {
        pClose->removeEventHandler(this,
                                   static_cast<EventAction>(&GroupChatLogSelectWindow::onTapCloseButton),
                                   gui::kEvent_TouchUpInside);
    }
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Closed].removeEventListener(this);
    MenuContentWindow::onExit();
}

void GroupChatLogSelectWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The Back key is used up here and does not reach the base class; other keys, and a null
    // event, do.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void GroupChatLogSelectWindow::onTapCloseButton(gui::Component*, gui::EventArgs*)
{
    close();
}

void GroupChatLogSelectWindow::onCloseDefaultFlontHUD()
{
    close();
}

// Locks or unlocks the list and the close button only. The Back key and the HUD's closed event
// call close directly and still work while locked.
void GroupChatLogSelectWindow::setEnabledOperation(bool enabled)
{
    for (const char* name : {"close_button", "chat_log_selector_scroller"}) {
        if (gui::Component* pPart = m_pLayout->findChildComponentByName(name)) {
            pPart->setEnabled(enabled);
        }
    }
}

void GroupChatLogSelectWindow::requestMembershipList()
{
    // Cleared before asking, so that an opening animation ending during the wait does not build
    // the list from old or absent records.
    m_isListReady = false;
    const engine::RefPtr<GroupChatLogSelectWindow> pKept(this);
    m_pGroupInfoBox->requestGroupInfoMembershipList([pKept](const std::vector<chat::ChatGroupInfo>& infos) {
        pKept->onResponseGroupInfoMembershipList(infos);
    });
}

void GroupChatLogSelectWindow::onResponseGroupInfoMembershipList(
    const std::vector<chat::ChatGroupInfo>& infos)
{
    // Counted before the creation row is added, because onTapNewRecord compares it with the limit
    // on real groups: an answer with 3 groups gives a count of 3 and 4 records.
    m_groupCount = static_cast<std::uint32_t>(infos.size());
    m_pRecords = std::make_shared<Records>(infos);
    // Newest first, and groups with equal times keep the order of the answer: times 100, 300, 300
    // become 300, 300, 100.
    std::stable_sort(m_pRecords->data.begin(), m_pRecords->data.end(),
                     [](const chat::ChatGroupInfo& a, const chat::ChatGroupInfo& b) {
                         return a.lastUpdateTime > b.lastUpdateTime;
                     });
    // The placeholder goes in after the sort, which could otherwise move it. It has to stay at
    // index 0, where createRenderComponentFunc expects the creation row.
    m_pRecords->data.insert(m_pRecords->data.begin(),
                            chat::ChatGroupInfo(chat::Group(), m_pGroupInfoBox->getMaxMembers()));
    m_isListReady = true;
    setupGroupList();
}

// Runs again for each later membership answer as well. m_isOpened stays set after the first
// opening, so a refresh waits for its answer alone.
void GroupChatLogSelectWindow::setupGroupList()
{
    if (!m_isListReady || !m_isOpened) {
        return;
    }
    auto* pScroller = m_pLayout->findChildComponentByName<gui::Scroller>("chat_log_selector_scroller");
    if (pScroller) {
        pScroller->setCalculateContentSizeFunc(&GroupChatLogInfoView::calculateSize);
        // The scroller and its rows live in this window's layout: they call it without holding it, or
        // the window would keep itself alive.
        pScroller->setCreateRenderComponentFunc(
            [this](gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr& pData,
                   std::uint32_t index) { return createRenderComponentFunc(pReuse, pData, index); });
        // The row factory and the data are set before the scroller is updated, and it is updated
        // at once with a zero time step because the loop below needs the rows to exist already.
        pScroller->setDataContainer(m_pRecords);
        pScroller->invalidateContainer();
        pScroller->update(0.0F);
        pScroller->updateLayout();
        pScroller->applyToTransformFromAnchorRecursive();
        // The running number gives each row its place in the entrance, starting at 0 for the first
        // one.
        int row = 0;
        for (const gui::Scroller::Row& shown : pScroller->getRows()) {
            groupchat::stageIn(shown.second.get(), row++);
        }
    }
    // Lifts the dimming and the lock left by onTapNewRecord, whose creation window only leads back
    // here through a new membership answer.
    setColor(kWhite);
    setEnabledOperation(true);
}

std::shared_ptr<gui::Component> GroupChatLogSelectWindow::createRenderComponentFunc(
    std::shared_ptr<gui::Component>& pReuse, std::shared_ptr<ScrollDataContainer>& pContainer, unsigned index)
{
    // A container of another type or an index past the end leaves the offered component untouched.
    auto pRecords = std::dynamic_pointer_cast<Records>(pContainer);
    if (!pRecords || index >= pRecords->data.size()) {
        return pReuse;
    }
    // Casting gives null both when nothing is offered for reuse and when the component is of
    // another type; in either case a new row is made.
    std::shared_ptr<GroupChatLogInfoView> pView = std::dynamic_pointer_cast<GroupChatLogInfoView>(pReuse);
    if (!pView) {
        pView = cc_make_shared(GroupChatLogInfoView::create());
    }
    if (!pView) {
        return pReuse;
    }
    // Record 0 is the placeholder put in by onResponseGroupInfoMembershipList, so real groups
    // start at index 1.
    if (index == 0) {
        pView->setNew(m_pGroupInfoBox->getMaxMembers(), [this] { onTapNewRecord(); });
        return pView;
    }
    // The callbacks take copies of the record and the group, since this reference points into
    // m_pRecords, which the next membership answer replaces while a row may still be in use.
    const chat::ChatGroupInfo& record = pRecords->data[index];
    pView->setInfo(
        record.group, record.ownerShape, record.name, record.lastUpdateTime, record.memberCount,
        record.memberLimit, [this, record] { onTapGroupRecord(record.group, record); },
        [this, group = record.group] { onHoldGroupRecord(group); });
    return pView;
}

void GroupChatLogSelectWindow::onTapGroupRecord(const chat::Group& group, const chat::ChatGroupInfo&)
{
    if (m_isClosing) {
        return;
    }
    m_selectedGroup = group;
    // Without a callback there is nobody to receive the group's info, so the tap just closes the
    // window.
    if (!m_onSelect) {
        close();
        return;
    }
    // Locked so that no second group can be tapped while the answer is pending. The window can
    // still be closed in that time, hence the check of m_isClosing in the answer.
    setEnabledOperation(false);
    const engine::RefPtr<GroupChatLogSelectWindow> pKept(this);
    m_pGroupInfoBox->requestGroupInfo(group, [pKept](const chat::ChatGroupInfo& info) {
        if (pKept->m_isClosing) {
            return;
        }
        // Locks again because a membership answer arriving in between unlocks the window through
        // setupGroupList.
        pKept->setEnabledOperation(false);
        // When the callback returns false the window stays open and locked; the callback receives
        // the window and can unlock it with setEnabledOperation.
        if (pKept->m_onSelect(pKept->m_selectedGroup, info, pKept->self())) {
            pKept->close();
        }
    });
}

void GroupChatLogSelectWindow::onTapNewRecord()
{
    if (m_isClosing) {
        return;
    }
    m_selectedGroup = chat::Group();
    setEnabledOperation(false);
    setColor(kDimmed);
    // The child windows may outlive this one, so their callbacks hold it weakly and do nothing
    // once it is gone.
    const engine::WeakRef<GroupChatLogSelectWindow> pWeak(this);
    // With a limit of 10, a player in 9 groups gets the creation window and one in 10 gets the
    // message below.
    if (m_groupCount < m_pGroupInfoBox->getMaxGroups()) {
        gui::WindowManager::createWindow<GroupChatNewWindow>(
            nullptr, DefaultFrontHUD::getTargetRectOrWindow(),
            GroupChatNewWindow::CloseCallback([pWeak](bool) {
                const engine::RefPtr<GroupChatLogSelectWindow> pSelf = pWeak.lock();
                if (!pSelf) {
                    return;
                }
                // The colour returns at once, but the lock stays until the new list is set up. The
                // list is requested whether or not a group was created, as the flag is ignored.
                pSelf->setColor(kWhite);
                pSelf->requestMembershipList();
            }));
        return;
    }
    NotifyWindow::PopUpMessage(
        groupchat::chatText("group_chat_text.create_group.error_membership_upper_limit"), okPopUp(),
        [pWeak](NotifyWindow::NotifyWindowButtonAction) {
            const engine::RefPtr<GroupChatLogSelectWindow> pSelf = pWeak.lock();
            if (!pSelf) {
                return;
            }
            pSelf->setColor(kWhite);
            pSelf->setEnabledOperation(true);
        });
}

// Holding a row neither locks nor dims the list. It is requested again when the detail window
// closes, so that changes to the membership made meanwhile show up.
void GroupChatLogSelectWindow::onHoldGroupRecord(const chat::Group& group)
{
    if (m_isClosing) {
        return;
    }
    const engine::WeakRef<GroupChatLogSelectWindow> pWeak(this);
    gui::WindowManager::createWindow<GroupChatLogInfoDetailWindow>(
        nullptr, group, DefaultFrontHUD::getTargetRectOrWindow(), chat::ChatSystem::getGroupInfoBox(),
        chat::ChatSystem::getCharInfoBox(), GroupChatLogInfoDetailWindow::CloseCallback([pWeak] {
            const engine::RefPtr<GroupChatLogSelectWindow> pSelf = pWeak.lock();
            if (!pSelf) {
                return;
            }
            pSelf->requestMembershipList();
        }));
}

void GroupChatLogSelectWindow::close()
{
    if (m_isClosing) {
        return;
    }
    // Set before the animation starts, so that a second Back press, button tap or HUD event cannot
    // start another close, and pending answers see that the window is on its way out.
    m_isClosing = true;
    const engine::RefPtr<GroupChatLogSelectWindow> pKept(this);
    groupchat::closePopUpDown(m_pLayout.get(), groupchat::kCloseSeconds, [pKept] { pKept->onActionClose(); });
}

void GroupChatLogSelectWindow::onActionClose()
{
    // This shared pointer keeps the window alive past closeWindow, because m_onSelect is still to
    // be read and is handed the window.
    const std::shared_ptr<GroupChatLogSelectWindow> pSelf = self();
    gui::WindowManager::closeWindow(pSelf);
    // Applies when the window is closed without a pick and also after the creation row was tapped,
    // which resets the selection. The callback's result is ignored here, as the window is already
    // closed.
    if (m_onSelect && m_selectedGroup == chat::Group()) {
        m_onSelect(chat::Group(), chat::ChatGroupInfo(chat::Group(), 0), pSelf);
    }
}

} // namespace jqv
