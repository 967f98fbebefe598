/*
 * Runs the window where the player picks hair and face on a previewed avatar, enters a name and
 * sends the result to the server. Picks are written to m_shape, which both the preview and the
 * requests read. In the ordinary window Yes leads through a name check and a pop-up to sendModify;
 * in the payment window it leads through a confirmation window to sendPaymentModify. Both buttons
 * stay disabled from that press until a refusal, a cancel or an answer brings them back. Handlers
 * and answer listeners live from onEnter to onExit.
 */
#include "entrance_make/CharacterMake.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "entrance_make/CharMakeInputDelegate.h"
#include "entrance_make/CharacterMakePartIcon.h"
#include "entrance_make/CharacterMakePaymentConfirm.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/ScrollArea.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item_select/avatar/EquipmentAvatarView.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/login/CharModify_Response.h"
#include "network/login/CharNameCheck_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/PaymentCharModify_Response.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "system/localize/LocalizeText.h"

#include "protocol/common/e_VarnisaClientType.h"
#include "protocol/common/t_CUID.h"

#include <cstdint>

namespace jqv {

namespace {

constexpr ReceiveEventType kNameCheckEvent = ReceiveEventType::C_GMCL_CHAR_NAME_CHECK_REQ_Response;
constexpr ReceiveEventType kModifyEvent = ReceiveEventType::C_GMCL_CHAR_MODIFY_REQ_Response;
constexpr ReceiveEventType kPaymentModifyEvent = ReceiveEventType::C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ_Response;
constexpr float kAvatarScale = 1.5f;
constexpr int kNoCurrentPart = -1;

// Indexed by PartType in initComponent, so the names must stay in the order of that enum.
constexpr const char* kTabNames[CharacterMake::kPartType_Count] = {"tabHair", "tabHairColor", "tabFace",
                                                                   "tabEyeColor", "tabBodyColor"};
// Indexed by MessageType in messagePop; a new type needs its key at the matching place.
constexpr const char* kMessageKeys[] = {"charactermake_message.confirm", "charactermake_message.used_error",
                                        "charactermake_message.ban", "charactermake_message.not_input"};
// Indexed by the server's result code. characterEditResult lets only Unknown to NameDuplicated
// through, which keeps the index inside the table.
constexpr const char* kResultKeys[] = {"charactermake_paymentcharactermake_result_message.unknown", "",
                                       "charactermake_paymentcharactermake_result_message.invalidparams",
                                       "charactermake_paymentcharactermake_result_message.fullmatch",
                                       "charactermake_paymentcharactermake_result_message.nameduplicated"};

std::string tableText(const char* pKey)
{
    return LocalizeText::get(CharacterMake::kTextTable, pKey).string_value();
}

// The text's one "%s" filled with the name; a text of any other shape (it comes with the patch) is
// shown as written, so no conversion ever reads an argument that is not there.
std::string nameText(const char* pKey, const std::string& name)
{
    const std::string format = tableText(pKey);
    const checked_format::Result filled = checked_format::formatText(format, name);
    if (!filled.accepted) {
        log::push(log::Gui, log::Warning, "[CharacterMake] %s is not a text with one %%s", pKey);
    }
    return filled.text;
}

// Splits the 64-bit id into its high and low 32 bits, so 0x0000000500000007 becomes 5 and 7. Going
// through uint32_t drops the upper half before the value turns into a signed int.
GmClProto::t_CUID toCUID(std::uint64_t cuid)
{
    return GmClProto::t_CUID(static_cast<int>(static_cast<std::uint32_t>(cuid >> 32U)),
                             static_cast<int>(static_cast<std::uint32_t>(cuid)));
}

tavol::string wireText(const std::string& text)
{
    return tavol::string(text.data(), text.size());
}

} // namespace

// The highest part index of each PartType, in enum order. Indices start at 1, so the first type
// offers parts 1 to 30 and the last one 1 to 3.
const std::array<int, CharacterMake::kPartType_Count> CharacterMake::s_PartLimit = {30, 10, 10, 10, 3};

CharacterMake* CharacterMake::create(const engine::Rect& rect, const GmClProto::t_ScriptUID& scriptUID,
                                     int windowID)
{
    auto* pWindow = new CharacterMake();
    return engine::finishCreate(pWindow, pWindow->init(rect, scriptUID, windowID));
}

CharacterMake::CharacterMake() = default;

// The part buttons have handlers that name this window as their target, so these are removed
// before it goes away.
CharacterMake::~CharacterMake()
{
    clearPartList();
}

bool CharacterMake::init(const engine::Rect& rect, const GmClProto::t_ScriptUID& scriptUID, int windowID)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Both values are stored before openUI runs, since it chooses between the payment and the
    // ordinary form by the window ID.
    m_scriptUID = scriptUID;
    m_windowID = windowID;
    // Only these three attribute bits change; whatever else the base window has set is kept.
    std::uint32_t bits = getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque);
    bits |= static_cast<std::uint32_t>(gui::kWindowAttribute_BlackBackground) |
            static_cast<std::uint32_t>(gui::kWindowAttribute_Exclusive);
    setAttributes(bits);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    // Only the payment window offers a No button, and callbackBtnNo ignores a press in any other
    // window.
    if (m_windowID == kPaymentWindow) {
        m_pBtnYes->setAnchor(static_cast<int>(gui::Anchor::kLeft));
        m_pBtnNo->setVisible(true);
    }
    addChildComponent(m_pLayout);
    openUI();
    return true;
}

// Looks up every component the window works with and fails if a single one is missing. The other
// methods rely on this and use the pointers without checking them.
bool CharacterMake::initComponent()
{
    m_pTabBar = m_pLayout->findChildComponentByName<gui::TabBar>("tabBar");
    for (int type = 0; type < kPartType_Count; ++type) {
        m_tabs.at(type) = m_pLayout->findChildComponentByName<gui::Tab>(kTabNames[type]);
    }
    m_pBtnYes = m_pLayout->findChildComponentByName<gui::Button>("btnYes");
    m_pBtnNo = m_pLayout->findChildComponentByName<gui::Button>("btnNo");
    m_pGroupContents = m_pLayout->findChildComponentByName<gui::Group>("groupContents");
    m_pScrollPartIconList = m_pLayout->findChildComponentByName<gui::ScrollArea>("scrollPartIconList");
    m_pGroupAvater = m_pLayout->findChildComponentByName<gui::Group>("groupAvater");
    m_pInputName = m_pLayout->findChildComponentByName<gui::TextInput>("inputName");
    for (const gui::Tab* pTab : m_tabs) {
        if (!pTab) {
            return false;
        }
    }
    return m_pTabBar && m_pBtnYes && m_pBtnNo && m_pGroupContents && m_pScrollPartIconList &&
           m_pGroupAvater && m_pInputName;
}

// Puts the window in its starting state. The own character's shape has to be in m_shape before the
// part list and the avatar are set up, because the list marks the current part from it and the
// preview draws it.
void CharacterMake::openUI()
{
    buttonEnabled(true);
    m_pTabBar->setActivateTab(m_tabs[kPartType_Hair]);
    m_pInputName->setText("");
    const OwnManager* pOwn = OwnManager::getInstance();
    if (m_windowID == kPaymentWindow) {
        // The payment window works with the character's current name, so the input is filled in
        // and closed to touch. Without an OwnManager the name is empty, and Yes then only brings
        // up the missing-name message.
        m_pInputName->setText(pOwn ? pOwn->getName() : std::string());
        m_pInputName->setTouchEnabled(false);
    }
    if (pOwn) {
        m_shape = pOwn->getShapeInfo();
    }
    // The preview shows hair and face uncovered by head and face equipment.
    std::vector<AvatarTrippleID>& sites = m_shape.getSites();
    for (std::size_t site = 0; site < 2 && site < sites.size(); ++site) {
        sites[site] = AvatarTrippleID(0);
    }
    m_partType = kPartType_Hair;
    setupPartList(kPartType_Hair);
    setupAvatar();
}

void CharacterMake::onEnter()
{
    MenuContentWindow::onEnter();
    initEvent();
}

// The payment confirmation is a window of its own and would stay open after this one, so it is
// closed here.
void CharacterMake::onExit()
{
    terminateEvent();
    gui::WindowManager::executeCloseWindow<CharacterMakePaymentConfirm>();
    MenuContentWindow::onExit();
}

// Connects tabs, buttons, the name input and the three server answers. Each tab carries its
// PartType in a capsule, from which callbackTabPart learns which tab was pressed.
void CharacterMake::initEvent()
{
    for (int type = 0; type < kPartType_Count; ++type) {
        m_tabs.at(type)->addEventHandler(this, static_cast<EventAction>(&CharacterMake::callbackTabPart),
                                         gui::kEvent_TouchUpInside,
                                         CCCapsule<PartType>::create(static_cast<PartType>(type)));
    }
    m_pBtnYes->addEventHandler(this, static_cast<EventAction>(&CharacterMake::callbackBtnYes),
                               gui::kEvent_TouchUpInside, nullptr);
    m_pBtnNo->addEventHandler(this, static_cast<EventAction>(&CharacterMake::callbackBtnNo),
                              gui::kEvent_TouchUpInside, nullptr);
    m_pInputDelegate = CharMakeInputDelegate::create();
    m_pInputName->setDelegate(m_pInputDelegate.get());
    // An answer may arrive after the window is gone. The lambdas hold only a weak reference, so a
    // late answer is dropped, and a successful lock keeps the window alive while the answer is
    // handled.
    const engine::WeakRef<CharacterMake> pWeak(this);
    rpc::listenForAnswer<CharNameCheck_Response>(kNameCheckEvent, this,
                                                 engine::weakCallback(this, &CharacterMake::onRecvNameCheck));
    rpc::listenForAnswer<CharModify_Response>(kModifyEvent, this, [pWeak](CharModify_Response& answer) {
        if (const engine::RefPtr<CharacterMake> pSelf = pWeak.lock()) {
            pSelf->onRecvModify(answer.result);
        }
    });
    rpc::listenForAnswer<PaymentCharModify_Response>(
        kPaymentModifyEvent, this, [pWeak](PaymentCharModify_Response& answer) {
            if (const engine::RefPtr<CharacterMake> pSelf = pWeak.lock()) {
                pSelf->onRecvModify(answer.result);
            }
        });
}

// Undoes initEvent step by step; a handler or listener added there needs its removal here, with
// the same action and event.
void CharacterMake::terminateEvent()
{
    rpc::stopListening(this, {kPaymentModifyEvent, kModifyEvent, kNameCheckEvent});
    // The input lets go of the delegate before the member releases it, so it is not left pointing
    // at a destroyed object.
    m_pInputName->setDelegate(nullptr);
    m_pInputDelegate = nullptr;
    m_pBtnYes->removeEventHandler(this, static_cast<EventAction>(&CharacterMake::callbackBtnYes),
                                  gui::kEvent_TouchUpInside);
    m_pBtnNo->removeEventHandler(this, static_cast<EventAction>(&CharacterMake::callbackBtnNo),
                                 gui::kEvent_TouchUpInside);
    for (gui::Tab* pTab : m_tabs) {
        pTab->removeEventHandler(this, static_cast<EventAction>(&CharacterMake::callbackTabPart),
                                 gui::kEvent_TouchUpInside);
    }
}

// Disabling both buttons keeps a second press from starting another request while one is under
// way. A path that ends without a request or a pop-up must enable them again, or the window stays
// stuck.
void CharacterMake::buttonEnabled(bool enabled)
{
    for (gui::Button* pButton : {m_pBtnYes, m_pBtnNo}) {
        pButton->setEnabled(enabled);
        pButton->setTouchEnabled(enabled);
    }
}

gui::Component* CharacterMake::createHorizontalGroup()
{
    gui::Group* pRow = gui::Group::create();
    if (!pRow) {
        return nullptr;
    }
    pRow->setAlign(gui::Group::kAlignHorizontal);
    pRow->setContentSize(engine::Size(kRowWidth, kRowHeight));
    pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    pRow->setAnchor(static_cast<int>(gui::Anchor::kLeft));
    return pRow;
}

// Removes the handlers while the icons are still held, then drops the icons and their rows. The
// scroll area is tested because the destructor also comes here after an init that failed before
// finding it.
void CharacterMake::clearPartList()
{
    for (const engine::RefPtr<CharacterMakePartIcon>& pIcon : m_partIcons) {
        pIcon->getSelectButton()->removeEventHandler(
            this, static_cast<EventAction>(&CharacterMake::callbackPartSelect), gui::kEvent_TouchUpInside);
    }
    m_partIcons.clear();
    if (m_pScrollPartIconList) {
        m_pScrollPartIconList->removeAllChildComponents();
    }
}

void CharacterMake::setupPartList(PartType type)
{
    clearPartList();
    const int limit = s_PartLimit.at(type);
    gui::Component* pRow = nullptr;
    for (int index = 1; index <= limit; ++index) {
        // A new row begins at index 1 and after every kIconsPerRow icons; the icons that follow
        // are created in that row.
        if ((index - 1) % kIconsPerRow == 0) {
            pRow = createHorizontalGroup();
            m_pScrollPartIconList->addChildComponent(pRow);
        }
        engine::RefPtr<CharacterMakePartIcon> pIcon(CharacterMakePartIcon::create(pRow, type, index));
        if (!pIcon) {
            continue;
        }
        m_partIcons.push_back(pIcon);
        pIcon->getSelectButton()->addEventHandler(
            this, static_cast<EventAction>(&CharacterMake::callbackPartSelect), gui::kEvent_TouchUpInside,
            CCCapsule<int>::create(index));
    }
    // Rounds up so that a partly filled row counts: 10 icons at 4 per row give 13 / 4 = 3 rows.
    // The scroll bar shows only if those rows are higher than the area.
    const int rows = (limit + kIconsPerRow - 1) / kIconsPerRow;
    const bool overflows =
        m_pScrollPartIconList->getContentSize().height < kRowHeight * static_cast<float>(rows);
    m_pScrollPartIconList->setScrollBarType(overflows ? gui::ScrollArea::kScrollBar_Visible
                                                      : gui::ScrollArea::kScrollBar_Invisible);
    // Only hair and face have a current part to mark. For the other types the value stays at -1,
    // which matches no icon because indices start at 1.
    int current = kNoCurrentPart;
    if (type == kPartType_Hair) {
        current = m_shape.getHair().getID();
    } else if (type == kPartType_Face) {
        current = m_shape.getEye().getID();
    }
    for (const engine::RefPtr<CharacterMakePartIcon>& pIcon : m_partIcons) {
        pIcon->setSelect(pIcon->getIndex() == current);
    }
}

// The view is created and attached to its group on the first call; later calls reuse it and only
// apply the changed shape.
void CharacterMake::setupAvatar()
{
    if (!m_pAvatarView) {
        m_pAvatarView = EquipmentAvatarView::create();
        m_pAvatarView->setRootComponent(cc_make_shared<gui::Component>(m_pGroupAvater));
        m_pAvatarView->setParent(m_pLayout);
        m_pAvatarView->setVisible(true);
    }
    m_pAvatarView->applyShape(m_shape);
    m_pAvatarView->refresh();
}

void CharacterMake::callbackTabPart(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pType = pArgs ? dynamic_cast<CCCapsule<PartType>*>(pArgs->pData) : nullptr;
    // The range is checked before the value reaches s_PartLimit.at, which throws for an index
    // outside the array.
    if (!pType || pType->getValue() < kPartType_Hair || pType->getValue() >= kPartType_Count) {
        return;
    }
    // callbackPartSelect decides by m_partType whether an index means hair or face, so it must
    // change together with the icons on show.
    m_partType = pType->getValue();
    setupPartList(m_partType);
    setupAvatar();
}

void CharacterMake::callbackPartSelect(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pIndex = pArgs ? dynamic_cast<CCCapsule<int>*>(pArgs->pData) : nullptr;
    if (!pIndex) {
        return;
    }
    const int index = pIndex->getValue();
    // This loop only clears the other icons; the pressed one is left as it is.
    for (const engine::RefPtr<CharacterMakePartIcon>& pIcon : m_partIcons) {
        if (pIcon->getIndex() != index) {
            pIcon->setSelect(false);
        }
    }
    // The index replaces the ID of the open tab's part and the other ID is read back: index 7 on
    // the hair tab gives hair 7 and leaves the eye ID alone.
    const int hair = m_partType == kPartType_Hair ? index : m_shape.getHair().getID();
    const int eye = m_partType == kPartType_Face ? index : m_shape.getEye().getID();
    const OwnManager* pOwn = OwnManager::getInstance();
    // The scale is taken from the own character each time and not from m_shape, which already
    // contains the factor. A character of scale 1.0 thus stays at 1.5 after every pick instead of
    // growing to 2.25 on the second.
    const float scale = (pOwn ? pOwn->getShapeInfo().getScale() : 1.0f) * kAvatarScale;
    m_shape.setShapeInfo(m_shape.getSex().getID(), m_shape.getMotionObject().getID(),
                         m_shape.getSkinColor().getID(), m_shape.getHairColor().getID(),
                         m_shape.getEyeColor().getID(), m_shape.getBody().getID(), hair,
                         m_shape.getHair2().getID(), eye, m_shape.getEye2().getID(), scale);
    setupAvatar();
}

std::string CharacterMake::enteredName() const
{
    return m_pInputName->getText();
}

// An empty name is turned away before the buttons are disabled. The payment window goes straight
// to its confirmation, while the ordinary one first asks the server about the name and continues
// in onRecvNameCheck.
void CharacterMake::callbackBtnYes(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (enteredName().empty()) {
        messagePop(kMessageType_NoName);
        return;
    }
    buttonEnabled(false);
    if (m_windowID == kPaymentWindow) {
        paymentConfirmCheck();
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        // Nothing went out, so no answer is awaited.
        buttonEnabled(true);
        return;
    }
    pContract->C_GMCL_CHAR_NAME_CHECK_REQ(wireText(enteredName()));
}

void CharacterMake::callbackBtnNo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_windowID != kPaymentWindow) {
        return;
    }
    // The server's window request is answered before closing, as the answer still reads the name
    // from the input.
    answerServerWindow(kAnswerCancel);
    closeWindow();
}

// A refused name is reported as such whatever the count says; only a permitted name with a count
// of zero moves on to confirmation.
void CharacterMake::onRecvNameCheck(const CharNameCheck_Response& answer)
{
    if (!answer.canUse) {
        messagePop(kMessageType_NameRefused);
    } else if (answer.count > 0) {
        messagePop(kMessageType_NameUsed);
    } else if (m_windowID == kPaymentWindow) {
        paymentConfirmCheck();
    } else {
        messagePop(kMessageType_Confirm);
    }
}

// Serves both the ordinary and the paid answer. On success the window is already closed when the
// buttons are enabled, which works because the listener still holds a strong reference.
void CharacterMake::onRecvModify(int result)
{
    characterEditResult(result);
    buttonEnabled(true);
}

void CharacterMake::characterEditResult(int result)
{
    if (result == kModifyResult_Success) {
        answerServerWindow(kAnswerSuccess);
        closeWindow();
        return;
    }
    // A code outside this range shows no message, and onRecvModify still gives the buttons back.
    if (result >= kModifyResult_Unknown && result <= kModifyResult_NameDuplicated) {
        paymentResultMessagePop(result);
    }
}

// Only the confirmation gets Yes and No. Every type reports to callbackBtnPopMessageConfirm, where
// any action but Yes enables the buttons again.
void CharacterMake::messagePop(MessageType type)
{
    const char* pKey = kMessageKeys[type];
    const std::string text = type == kMessageType_NoName ? tableText(pKey) : nameText(pKey, enteredName());
    if (text.empty()) {
        // No pop-up will answer, so the buttons come back now.
        buttonEnabled(true);
        return;
    }
    NotifyWindow::Parameter parameter;
    parameter.buttonType =
        type == kMessageType_Confirm ? NotifyWindow::kButtonType_YesNo : NotifyWindow::kButtonType_None;
    NotifyWindow::PopUpMessage(text, parameter,
                               engine::weakCallback(this, &CharacterMake::callbackBtnPopMessageConfirm));
}

void CharacterMake::paymentResultMessagePop(int result)
{
    const char* pKey = kResultKeys[result];
    // The text for a duplicated name is shown as it stands; the others have the entered name
    // filled in.
    const std::string text =
        result == kModifyResult_NameDuplicated ? tableText(pKey) : nameText(pKey, enteredName());
    if (text.empty()) {
        return;
    }
    NotifyWindow::Parameter parameter;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    // No callback is needed, since onRecvModify enables the buttons without waiting for the pop-up
    // to close.
    NotifyWindow::PopUpMessage(text, parameter, nullptr);
}

void CharacterMake::callbackBtnPopMessageConfirm(NotifyWindow::NotifyWindowButtonAction action)
{
    if (action != NotifyWindow::kButtonAction_Yes) {
        buttonEnabled(true);
        return;
    }
    // The buttons stay disabled here; the server's answer or a send that cannot go out enables
    // them.
    sendModify();
}

// Opens the confirmation with the name as entered now. The callback is weak, so an answer given
// after this window is gone does nothing.
void CharacterMake::paymentConfirmCheck()
{
    CharacterMakePaymentConfirm::CreateParam param;
    param.rect = getLayoutRect();
    param.name = enteredName();
    param.callback = engine::weakCallback(this, &CharacterMake::callbackBtnPopMessagePaymentConfirm);
    gui::WindowManager::createWindow<CharacterMakePaymentConfirm>(nullptr, param);
}

void CharacterMake::callbackBtnPopMessagePaymentConfirm(bool yes)
{
    if (!yes) {
        buttonEnabled(true);
        return;
    }
    log::push(log::Network, log::Debug, "C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ calling");
    sendPaymentModify();
}

// Sends the name and the look in m_shape for the logged-in character. Without a connection or an
// own character nothing is sent and no answer will come, so the buttons are enabled at once.
void CharacterMake::sendModify()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    const OwnManager* pOwn = OwnManager::getInstance();
    if (!pContract || !pOwn) {
        buttonEnabled(true);
        return;
    }
    pContract->C_GMCL_CHAR_MODIFY_REQ(toCUID(pOwn->getLoginCUID()), wireText(enteredName()),
                                      m_shape.getSex().getID(), m_shape.getSkinColor().getID(),
                                      m_shape.getHairColor().getID(), m_shape.getEyeColor().getID(),
                                      m_shape.getHair().getID(), m_shape.getEye().getID());
}

// Follows sendModify, with the platform account's open ID, the Android client type and the access
// token added for the payment. Its answer arrives under a separate event but ends in the same
// onRecvModify.
void CharacterMake::sendPaymentModify()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    const OwnManager* pOwn = OwnManager::getInstance();
    if (!pContract || !pOwn) {
        buttonEnabled(true);
        return;
    }
    pContract->C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ(
        toCUID(pOwn->getLoginCUID()), wireText(enteredName()), m_shape.getSex().getID(),
        m_shape.getSkinColor().getID(), m_shape.getHairColor().getID(), m_shape.getEyeColor().getID(),
        m_shape.getHair().getID(), m_shape.getEye().getID(), wireText(queldaWrapper::GetOpenID()),
        GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID),
        wireText(queldaWrapper::GetAccessToken()));
}

// Reports the outcome to the server under the script UID given to init. Without a connection
// nothing is sent, and the callers close the window all the same.
void CharacterMake::answerServerWindow(int clickCtrlID)
{
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->S_GMCL_WINDOW_OPEN_Response(m_scriptUID, clickCtrlID, wireText(enteredName()));
    }
}

void CharacterMake::closeWindow()
{
    gui::WindowManager::executeCloseWindow<CharacterMake>();
}

} // namespace jqv
