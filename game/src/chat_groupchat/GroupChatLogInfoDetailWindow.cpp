/*
 * Runs the detail window of a chat group, from opening animation to removal. init builds the
 * layout and starts three things that may finish in any order: the animation, the attribute
 * setting request and the group info request. Each of them stores its result and calls the setup
 * methods, which return early until all they need is there. Edits gather in a second copy of the
 * attributes, which close compares with the received one to decide whether to send an update.
 * After the closing animation the window is removed and the caller's callback runs.
 */
#include "chat_groupchat/GroupChatLogInfoDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/ChatGroupInfoBox.h"
#include "chat/ChatSystem.h"
#include "chat/GroupAttributeSetting.h"
#include "chat/GroupDescriptionText.h"
#include "chat/port/ChatCommunityPort.h"
#include "chat_groupchat/GroupChatMemberView.h"
#include "chat_groupchat/GroupChatWindowSupport.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/FaceIcon.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"

#include "protocol/login_social_field/chat_result.h"

namespace jqv {

namespace {

const engine::Color3B kDimmed(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);
constexpr int kResultOk = 0;

NotifyWindow::Parameter popUp(NotifyWindow::NotifyWindowButtonType buttons)
{
    NotifyWindow::Parameter parameter;
    parameter.buttonType = buttons;
    return parameter;
}

// A null name becomes an empty string, because the result is passed to a %s in the log call.
const char* resultName(int result)
{
    const char* pName = GmClProto::chat_result::getNameByValue(result);
    return pName ? pName : "";
}

} // namespace

GroupChatLogInfoDetailWindow* GroupChatLogInfoDetailWindow::create(
    const chat::Group& group, const engine::Rect& rect, std::shared_ptr<chat::ChatGroupInfoBox> pGroupInfoBox,
    std::shared_ptr<chat::ChatCharInfoBox> pCharInfoBox, CloseCallback onClose)
{
    auto* pWindow = new GroupChatLogInfoDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(group, rect, std::move(pGroupInfoBox),
                                                       std::move(pCharInfoBox), std::move(onClose)));
}

// Defined here, where the types that the header merely declares are complete.
GroupChatLogInfoDetailWindow::~GroupChatLogInfoDetailWindow() = default;

bool GroupChatLogInfoDetailWindow::init(const chat::Group& group, const engine::Rect& rect,
                                        std::shared_ptr<chat::ChatGroupInfoBox> pGroupInfoBox,
                                        std::shared_ptr<chat::ChatCharInfoBox> pCharInfoBox,
                                        CloseCallback onClose)
{
    // The group info box is required, as init and onExit use it without a check. The character box
    // may be null; the member rows then stay unfilled.
    if (!MenuContentWindow::init(rect) || !pGroupInfoBox) {
        return false;
    }
    // The mask clears the opaque bit and leaves the other attributes as the base class set them.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pTouchBlocker = groupchat::createTouchBlocker();
    if (m_pTouchBlocker) {
        addChildComponent(m_pTouchBlocker);
    }
    m_group = group;
    m_pGroupInfoBox = std::move(pGroupInfoBox);
    m_pCharInfoBox = std::move(pCharInfoBox);
    m_onClose = std::move(onClose);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!m_pLayout) {
        return false;
    }
    addChildComponent(m_pLayout.get());
    m_pAtmosphereButton = m_pLayout->findChildComponentByName<gui::Button>("buttonAtmosphere");
    m_pRecruitingStateButton = m_pLayout->findChildComponentByName<gui::Button>("buttonRecruitingState");
    m_pEditDescriptionButton = m_pLayout->findChildComponentByName<gui::Button>("buttonEditDescription");
    m_pDescriptionInput = m_pLayout->findChildComponentByName<gui::TextInput>("textInputDescription");
    // The controls stay off until setupAttibuteView has values for them.
    for (gui::Component* pControl : {static_cast<gui::Component*>(m_pAtmosphereButton),
                                     static_cast<gui::Component*>(m_pRecruitingStateButton),
                                     static_cast<gui::Component*>(m_pEditDescriptionButton),
                                     static_cast<gui::Component*>(m_pDescriptionInput)}) {
        enableControl(pControl, false);
    }
    if (m_pDescriptionInput) {
        m_pDescriptionInput->setDelegate(this);
    }
    applyToTransformFromAnchorRecursive();
    // The callback holds a reference, so the window is still there when the animation ends. pSelf
    // does the same for the two requests, whose replies may come after the window has closed.
    const engine::RefPtr<GroupChatLogInfoDetailWindow> pKept(this);
    groupchat::openPopUpDown(m_pLayout.get(), groupchat::kOpenSeconds, [pKept] { pKept->onActionOpen(); });
    const engine::RefPtr<GroupChatLogInfoDetailWindow> pSelf(this);
    chat::ChatSystem::requestGroupAttributeSetting(
        [pSelf](const std::shared_ptr<chat::GroupAttributeSetting>& pSetting) {
            pSelf->onResponceGroupAttributeSetting(pSetting);
        });
    m_pGroupInfoBox->requestGroupInfo(
        group, [pSelf](const chat::ChatGroupInfo& info) { pSelf->onResponseGroupInfo(info); });
    return true;
}

void GroupChatLogInfoDetailWindow::enableControl(gui::Component* pControl, bool enabled)
{
    if (pControl) {
        pControl->setEnabled(enabled);
        pControl->setTouchEnabled(enabled);
    }
}

// Pairs button names with tap handlers and passes on the buttons that the layout has. onEnter and
// onExit both go through this one table, so a handler that is added is also removed, and a new
// button needs an entry here and no other change.
template <class Handler> void GroupChatLogInfoDetailWindow::forEachButton(Handler handle)
{
    using Tap = void (GroupChatLogInfoDetailWindow::*)(gui::Component*, gui::EventArgs*);
    const std::pair<const char*, Tap> buttons[] = {
        {"close_button", &GroupChatLogInfoDetailWindow::onTapCloseButton},
        {"remove_button", &GroupChatLogInfoDetailWindow::onTapRemoveButton},
        {"buttonAtmosphere", &GroupChatLogInfoDetailWindow::onTapAtmosphereButton},
        {"buttonRecruitingState", &GroupChatLogInfoDetailWindow::onTapRecruitingStateButton},
        {"buttonEditDescription", &GroupChatLogInfoDetailWindow::onTapEditDescriptionButton}};
    for (const auto& button : buttons) {
        if (gui::Component* pButton = m_pLayout->findChildComponentByName(button.first)) {
            handle(pButton, static_cast<EventAction>(button.second));
        }
    }
}

void GroupChatLogInfoDetailWindow::onEnter()
{
    MenuContentWindow::onEnter();
    groupchat::fitTouchBlocker(m_pTouchBlocker);
    forEachButton([this](gui::Component* pButton, EventAction action) {
        pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
    });
    // The listener captures this without holding it, so onExit has to remove it.
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Closed].addEventListener(
        this, [this](void*) { close(); });
}

void GroupChatLogInfoDetailWindow::onExit()
{
    forEachButton([this](gui::Component* pButton, EventAction action) {
        pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
    });
    DefaultFrontHUD::event[DefaultFrontHUD::kFrontHudEvent_Closed].removeEventListener(this);
    // The next opening fetches the detail again.
    m_pGroupInfoBox->uncomplete({m_group});
    MenuContentWindow::onExit();
}

void GroupChatLogInfoDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key takes the same path as the close button, so pending edits are sent; the base
    // class does not see the key.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// Either reply may have come in during the animation and found m_isOpened false, so both setups
// are tried again here.
void GroupChatLogInfoDetailWindow::onActionOpen()
{
    m_isOpened = true;
    setupMemberList();
    setupAttibuteView();
}

void GroupChatLogInfoDetailWindow::onResponceGroupAttributeSetting(
    const std::shared_ptr<chat::GroupAttributeSetting>& pSetting)
{
    // A null setting is accepted: setupAttibuteView then returns early and the controls stay off.
    m_pAttributeSetting = pSetting;
    setupAttibuteView();
}

void GroupChatLogInfoDetailWindow::setLabel(const char* pName, const std::string& text)
{
    if (auto* pLabel = m_pLayout->findChildComponentByName<gui::Label>(pName)) {
        pLabel->setText(text);
    }
}

// Fills the labels at once, even while the window is still opening. The member list and the
// attribute controls wait for the end of the animation.
void GroupChatLogInfoDetailWindow::onResponseGroupInfo(const chat::ChatGroupInfo& info)
{
    using checked_format::Argument;
    setLabel("group_name", info.name);
    setLabel("creator_name",
             groupchat::chatText("group_chat_text.detail.creator_name_label_prefix") + info.ownerName);
    if (gui::Component* pBase = m_pLayout->findChildComponentByName("face_icon_base")) {
        // The icon takes the width of its base and is centred on it, by its anchor and by its own
        // midpoint of (0.5, 0.5).
        if (gui::FaceIcon* pFace = gui::FaceIcon::create(info.ownerShape, pBase->getContentSize().width, 0)) {
            pFace->setAnchor(static_cast<int>(gui::Anchor::kCenter));
            pFace->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
            pBase->addChildComponent(pFace);
        }
    }
    setLabel("member_count", groupchat::formatChatText("group_chat_text.detail.member_count_label_format",
                                                       {static_cast<std::int32_t>(info.memberCount),
                                                        static_cast<std::int32_t>(info.memberLimit)}));
    setLabel("login_count", groupchat::formatChatText("group_chat_text.detail.login_count_label_format",
                                                      {static_cast<std::int32_t>(info.loginMemberCount())}));
    // A copy of the members, because the scroller reads them after the reply's data is gone.
    m_pRecords = std::make_shared<Records>(info.members);
    setLabel("labelGroupCreatedTime", groupchat::localTimeText(info.createdTime, "%Y/%m/%d"));
    // Both copies start out equal, so close sends an update only if an edit makes them differ.
    m_editedAttribute = info.attribute;
    m_receivedAttribute = info.attribute;
    m_isInfoReady = true;
    setupMemberList();
    setupAttibuteView();
}

void GroupChatLogInfoDetailWindow::setupMemberList()
{
    // Runs after the info reply and again after the opening; the later of the two builds the list.
    // If the reply comes mid-animation, its call returns here and the one from onActionOpen goes
    // on.
    if (!m_isInfoReady || !m_isOpened) {
        return;
    }
    auto* pScroller = m_pLayout->findChildComponentByName<gui::Scroller>("member_scroller");
    if (!pScroller) {
        return;
    }
    pScroller->setCalculateContentSizeFunc(&GroupChatMemberView::calculateSize);
    // The scroller, its rows and the drop-down list live in this window's layout: they call it
    // without holding it, or the window would keep itself alive.
    pScroller->setCreateRenderComponentFunc(
        [this](gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr& pData,
               std::uint32_t index) { return createRenderComponent(pReuse, pData, index); });
    pScroller->setDataContainer(m_pRecords);
    pScroller->invalidateContainer();
    // Forces the rows and their layout now, because the loop below walks the rows the scroller
    // holds at this moment.
    pScroller->update(0.0F);
    pScroller->updateLayout();
    pScroller->applyToTransformFromAnchorRecursive();
    // Numbers the rows 0, 1, 2 and so on in the scroller's order. Rows made later, while
    // scrolling, do not pass through this loop.
    int row = 0;
    for (const gui::Scroller::Row& shown : pScroller->getRows()) {
        groupchat::stageIn(shown.second.get(), row++);
    }
}

// Gives the scroller the row for one member. The row is returned without waiting for the character
// data, which the callback fills in when it arrives.
std::shared_ptr<gui::Component> GroupChatLogInfoDetailWindow::createRenderComponent(
    std::shared_ptr<gui::Component>& pReuse, std::shared_ptr<ScrollDataContainer>& pContainer, unsigned index)
{
    auto pRecords = std::dynamic_pointer_cast<Records>(pContainer);
    // Valid indexes end one below the size: with 3 members, index 3 gives back pReuse unchanged.
    if (!pRecords || index >= pRecords->data.size()) {
        return pReuse;
    }
    std::shared_ptr<GroupChatMemberView> pView = std::dynamic_pointer_cast<GroupChatMemberView>(pReuse);
    if (pView) {
        // Wipes the former member, who would otherwise show until the new data arrives.
        pView->clearInfo();
    } else {
        pView =
            cc_make_shared(GroupChatMemberView::create([this](std::uint64_t cuid) { onTapRecord(cuid); }));
    }
    if (!pView) {
        return pReuse;
    }
    // Copied, since the callback may run after the record container has been replaced. The
    // callback also holds the row itself through pView.
    const chat::ChatGroupInfo::Member member = pRecords->data[index];
    if (m_pCharInfoBox) {
        m_pCharInfoBox->request(member.cuid, [pView, member](const chat::ChatCharInfo& character) {
            pView->setInfo(character.cuid, character.shape, character.name, member.lastLoginTime,
                           member.lastLogoutTime);
        });
    }
    return pView;
}

// Needs the group info, the attribute setting and a finished opening. All three events call this
// method, and the last one to happen gets past the check.
void GroupChatLogInfoDetailWindow::setupAttibuteView()
{
    if (!m_isInfoReady || !m_pAttributeSetting || !m_isOpened) {
        return;
    }
    // Without its table, or its button, this part is skipped; the other controls are still
    // switched on.
    if (const auto& pTable = m_pAttributeSetting->atmosphereTable(); pTable && m_pAtmosphereButton) {
        m_pAtmosphereButton->setNormalLabelText(pTable->getInfo(m_editedAttribute.atmosphere()).label);
        enableControl(m_pAtmosphereButton, true);
    }
    if (const auto& pTable = m_pAttributeSetting->recruitingStateTable();
        pTable && m_pRecruitingStateButton) {
        m_pRecruitingStateButton->setNormalLabelText(
            pTable->getInfo(m_editedAttribute.recruitingState()).label);
        enableControl(m_pRecruitingStateButton, true);
    }
    if (m_pDescriptionInput) {
        m_pDescriptionInput->setText(m_editedAttribute.description());
    }
    // No null check is needed here, as enableControl ignores a null control.
    enableControl(m_pDescriptionInput, true);
    enableControl(m_pEditDescriptionButton, true);
}

// Makes the drop-down list on first use and shares it between the two attribute buttons. That is
// why its texts are reset on each call, before the caller adds its own. False means there is no
// list to fill.
bool GroupChatLogInfoDetailWindow::initDropDownList()
{
    if (!m_pDropDownList) {
        gui::Component* pLayer = m_pLayout->findChildComponentByName("groupPopupLayer");
        if (!pLayer) {
            return false;
        }
        // If creation fails the member stays null, so the next tap tries again.
        m_pDropDownList = gui::DropDownList::create(kDropDownFile);
        if (!m_pDropDownList) {
            return false;
        }
        m_pDropDownList->adjustBackgroundSize(false, true);
        pLayer->addChildComponent(m_pDropDownList.get());
    }
    m_pDropDownList->resetTextAll();
    m_pDropDownList->setVisible(true);
    return true;
}

void GroupChatLogInfoDetailWindow::onTapAtmosphereButton(gui::Component*, gui::EventArgs*)
{
    // The setting may be missing or lack this table; the tap then does nothing.
    const auto pTable = m_pAttributeSetting ? m_pAttributeSetting->atmosphereTable() : nullptr;
    if (m_isClosing || !pTable || !initDropDownList()) {
        return;
    }
    for (const auto& entry : pTable->atmosphereInfos()) {
        // The callback holds its own copy of the entry, as it runs long after this loop has ended.
        m_pDropDownList->addTextBack(entry.label, std::string(), [this, entry](const std::string& text) {
            onTapDropDownListAtmosphere(text, entry);
        });
    }
    // Marks the edited value, not the received one, so opening the list again shows the latest
    // pick.
    m_pDropDownList->setFocusText(pTable->getInfo(m_editedAttribute.atmosphere()).label, std::string());
}

// Works as onTapAtmosphereButton does, with the recruiting state table, and refills the same list.
void GroupChatLogInfoDetailWindow::onTapRecruitingStateButton(gui::Component*, gui::EventArgs*)
{
    const auto pTable = m_pAttributeSetting ? m_pAttributeSetting->recruitingStateTable() : nullptr;
    if (m_isClosing || !pTable || !initDropDownList()) {
        return;
    }
    for (const auto& entry : pTable->stateInfos()) {
        m_pDropDownList->addTextBack(entry.label, std::string(), [this, entry](const std::string& text) {
            onTapDropDownListRecruitingState(text, entry);
        });
    }
    m_pDropDownList->setFocusText(pTable->getInfo(m_editedAttribute.recruitingState()).label, std::string());
}

// Changes the edited copy and the button's label; nothing is sent until close.
void GroupChatLogInfoDetailWindow::onTapDropDownListAtmosphere(
    const std::string&, const chat::GroupAtmosphereTable::AtmosphereInfo& info)
{
    m_editedAttribute.setAtmosphere(info.id);
    if (m_pAtmosphereButton) {
        m_pAtmosphereButton->setNormalLabelText(info.label);
    }
}

void GroupChatLogInfoDetailWindow::onTapDropDownListRecruitingState(
    const std::string&, const chat::GroupRecruitingStateTable::StateInfo& info)
{
    m_editedAttribute.setRecruitingState(info.id);
    if (m_pRecruitingStateButton) {
        m_pRecruitingStateButton->setNormalLabelText(info.label);
    }
}

void GroupChatLogInfoDetailWindow::onTapEditDescriptionButton(gui::Component*, gui::EventArgs*)
{
    if (m_pDescriptionInput && !m_isClosing) {
        m_pDescriptionInput->open();
    }
}

// Cuts the text to the allowed length and writes it back to the input, so the player sees exactly
// what is stored for sending.
void GroupChatLogInfoDetailWindow::editingReturn(gui::TextInput* pInput)
{
    if (!pInput) {
        return;
    }
    const std::string description =
        chat::cutGroupDescription(pInput->getText(), chat::groupDescriptionMaxLength());
    pInput->setText(description);
    m_editedAttribute.setDescription(description);
}

// Dims and blocks the window while the leave question is open. A No restores it; after a Yes it
// stays dimmed, because both outcomes of the request end in close.
void GroupChatLogInfoDetailWindow::setUsable(bool usable)
{
    setColor(usable ? kWhite : kDimmed);
    setTouchEnabledForChildlen(usable);
}

void GroupChatLogInfoDetailWindow::onTapRemoveButton(gui::Component*, gui::EventArgs*)
{
    if (m_isClosing) {
        return;
    }
    setUsable(false);
    NotifyWindow::PopUpMessage(
        groupchat::chatText("group_chat_text.detail.remove_confirm"), popUp(NotifyWindow::kButtonType_YesNo),
        engine::weakCallback(this, &GroupChatLogInfoDetailWindow::onTapRemoveComfirmationWindow));
}

void GroupChatLogInfoDetailWindow::onTapRemoveComfirmationWindow(int answer)
{
    if (answer == NotifyWindow::kButtonAction_Yes) {
        // Set before the request goes out, so that a reply arriving during the call itself can
        // clear it again.
        m_isLeaving = true;
        // Keeps the window alive until the reply, even if it is closed in the meantime.
        const engine::RefPtr<GroupChatLogInfoDetailWindow> pSelf(this);
        chat::ChatSystem::requestLeaveGroup(m_group,
                                            [pSelf](int result) { pSelf->responseLeaveChatGroup(result); });
    } else if (answer == NotifyWindow::kButtonAction_No) {
        setUsable(true);
    }
}

// On success m_hasLeft stops close from sending attributes to a group the player is no longer in.
// On failure the player is still a member, so the close that follows the message does send pending
// edits.
void GroupChatLogInfoDetailWindow::responseLeaveChatGroup(int result)
{
    m_isLeaving = false;
    if (result == kResultOk) {
        m_hasLeft = true;
        close();
        return;
    }
    // The message may outlast this window, so it holds a weak reference and does nothing if the
    // window is gone.
    const engine::WeakRef<GroupChatLogInfoDetailWindow> pWeak(this);
    NotifyWindow::PopUpMessage(
        groupchat::formatChatText("group_chat_text.detail.remove_result_failure_format",
                                  {std::int32_t{result}}),
        popUp(NotifyWindow::kButtonType_OK), [pWeak](NotifyWindow::NotifyWindowButtonAction) {
            const engine::RefPtr<GroupChatLogInfoDetailWindow> pSelf = pWeak.lock();
            if (!pSelf) {
                return;
            }
            pSelf->close();
        });
}

void GroupChatLogInfoDetailWindow::onTapRecord(std::uint64_t cuid)
{
    if (m_isClosing) {
        return;
    }
    FeaturePorts::get<ChatCommunityPort>().openCharacterPopup(
        DefaultFrontHUD::getTargetRectOrWindow(), cuid, kCommunityTypeFriend, kDisableBtnInviteToGroupChat);
}

void GroupChatLogInfoDetailWindow::onTapCloseButton(gui::Component*, gui::EventArgs*)
{
    close();
}

// The close button, the back key, the HUD event and the leave reply all end here, and more than
// one may come. m_isClosing lets the first through, so the update is sent and the animation
// started once.
void GroupChatLogInfoDetailWindow::close()
{
    if (m_isClosing) {
        return;
    }
    m_isClosing = true;
    // Compares values, not taps: a pick that was changed and then changed back sends nothing. If
    // no group info has come, there is nothing to send either.
    if (!m_hasLeft && !m_isLeaving && m_editedAttribute != m_receivedAttribute) {
        // The reply handler captures this copy and not the window, so it can run after the window
        // is gone.
        const chat::Group group = m_group;
        chat::ChatSystem::requestUpdateGroupAttributes(group, m_editedAttribute, [group](int result) {
            if (result != kResultOk) {
                log::push(log::Chat, log::Error, "Failed to update group attribute. result:%s",
                          resultName(result));
                return;
            }
            // onExit may have marked the group before this reply came, and a fetch in between may
            // have brought the old attributes, so it is marked again. The box is asked for anew
            // because it may no longer exist.
            if (const std::shared_ptr<chat::ChatGroupInfoBox> pBox = chat::ChatSystem::getGroupInfoBox()) {
                pBox->uncomplete({group});
            }
        });
    }
    const engine::RefPtr<GroupChatLogInfoDetailWindow> pKept(this);
    groupchat::closePopUpDown(m_pLayout.get(), groupchat::kCloseSeconds, [pKept] { pKept->onActionClose(); });
}

// The animation's callback still holds the window here, so m_onClose can be read after
// closeWindow.
void GroupChatLogInfoDetailWindow::onActionClose()
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    if (m_onClose) {
        m_onClose();
    }
}

} // namespace jqv
