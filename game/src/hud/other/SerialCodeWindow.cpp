/*
 * Takes a campaign code from two text inputs, shows it in four labels and redeems it with the game
 * server. While polling is on, each update compares both inputs with the stored code and copies
 * any difference to the labels, the code and both inputs, so these stay equal. The decide tap
 * packs the digits into one number, sends it and turns polling off, which also blocks the back
 * action. The server's answer, or the awaited answer's fallback, ends in the same result method,
 * which shows a notice and turns polling on again.
 */
#include "hud/other/SerialCodeWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/other/OtherNotice.h"
#include "hud/other/PageLayout.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/ReceivedTypeCodes.h"
#include "network/hostentry/HostEntry.h"
#include "network/rpc/TypedAnswer.h"
#include "network/shop/SerialCodeResult_Response.h"

#include "protocol/shop_gift_avatar.h"

namespace jqv {

namespace {

constexpr std::uint32_t kSerialCodeAttributes =
    gui::kWindowAttribute_Opaque | gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
    gui::kWindowAttribute_ShowFrontHud;
constexpr const char* kLabelNames[] = {"Label01", "Label02", "Label03", "Label04"};
constexpr const char* kUnknownResultKey = "serialText.code_failed_UNKNOWN";
constexpr unsigned kCampaignCodeRequestId = 0;
// Outside the result table: shows the unknown text.
constexpr int kNoAnswerResult = -1;

} // namespace

SerialCodeWindow* SerialCodeWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new SerialCodeWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool SerialCodeWindow::init(const engine::Rect& rect)
{
    // Checked before anything is built: without campaign codes in the host entry the page fails to
    // initialise.
    if (!HostEntry::getVersionInfomation().serial_code) {
        return false;
    }
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(kSerialCodeAttributes);
    const engine::RefPtr<gui::Component> pLayout = other::loadPageLayout(kLayoutFile);
    if (!pLayout) {
        return false;
    }
    if (!initComponent(pLayout.get())) {
        return false;
    }
    addChildComponent(pLayout.get());
    return true;
}

// Looks up every part by its layout name and fails on the first missing label or if any other part
// is absent. The other methods rely on this and use the parts without null checks.
bool SerialCodeWindow::initComponent(gui::Component* pLayout)
{
    auto* pBack = pLayout->findChildComponentByName<gui::Button>("BtnBack");
    m_pBtnDecide = pLayout->findChildComponentByName<gui::Button>("BtnDecide");
    for (std::size_t index = 0; index < m_pLabels.size(); ++index) {
        m_pLabels[index] = pLayout->findChildComponentByName<gui::LabelTTF>(kLabelNames[index]);
        if (!m_pLabels[index]) {
            return false;
        }
    }
    m_pInputBtn = pLayout->findChildComponentByName<gui::TextInput>("TextInput_Btn");
    m_pInputLabel = pLayout->findChildComponentByName<gui::TextInput>("TextInput_Label");
    if (!pBack || !m_pBtnDecide || !m_pInputBtn || !m_pInputLabel) {
        return false;
    }
    m_pBtnDecide->addEventHandler(this, static_cast<EventAction>(&SerialCodeWindow::touchButton_Decide),
                                  gui::kEvent_TouchUpInside, nullptr);
    pBack->addEventHandler(this, static_cast<EventAction>(&SerialCodeWindow::touchButton_Back),
                           gui::kEvent_TouchUpInside, nullptr);
    m_pInputBtn->setInputMode(gui::TextInput::kInputModeNumeric);
    m_pInputLabel->setInputMode(gui::TextInput::kInputModeNumeric);
    m_inputPolling = true;
    // The code starts empty, so there is nothing to send yet. Later updates enable the button once
    // the length fits.
    m_pBtnDecide->setEnabled(false);
    return true;
}

void SerialCodeWindow::onEnter()
{
    MenuContentWindow::onEnter();
    // The handler captures this window, so the registration must not outlive the time on screen;
    // onExit ends it.
    rpc::listenForAnswer<SerialCodeResult_Response>(
        C_GMCL_USE_CAMPAIGN_CODE_Response, this,
        [this](SerialCodeResult_Response& answer) { recv_serialCodeResponse(answer); });
    scheduleUpdate();
}

void SerialCodeWindow::onExit()
{
    unscheduleUpdate();
    rpc::stopListening(this, {C_GMCL_USE_CAMPAIGN_CODE_Response});
    // Drops the wait for an answer, so that its fallback does not run on a page that has been
    // left.
    m_answer.cancel();
    MenuContentWindow::onExit();
}

// Polls the inputs instead of listening for edits. When both differ from the stored code, the
// button's input wins.
void SerialCodeWindow::update(float /*dt*/)
{
    if (!m_inputPolling) {
        return;
    }
    const std::string& fromButton = m_pInputBtn->getText();
    const std::string& fromLabel = m_pInputLabel->getText();
    if (fromButton != m_code || fromLabel != m_code) {
        updateSerialCodeLabel(fromButton != m_code ? fromButton : fromLabel);
    }
    updateDecideButton();
}

void SerialCodeWindow::updateDecideButton()
{
    // Only the length counts here, not whether each character is a digit. This runs on every
    // polled update, so the button follows the code without a call from the result handling.
    m_pBtnDecide->setEnabled(m_code.size() == kCodeLength);
}

// Rebuilds the code from the four label parts, so whatever lies past the sixteenth character is
// dropped and the shortened text goes back into both inputs. For example, "123456" gives "1234",
// "56" and two empty labels.
void SerialCodeWindow::updateSerialCodeLabel(const std::string& text)
{
    std::string code;
    for (std::size_t index = 0; index < m_pLabels.size(); ++index) {
        const std::string part = cutCode(text, static_cast<unsigned>(kGroupLength * index));
        m_pLabels[index]->setText(part);
        code += part;
    }
    m_code = code;
    m_pInputBtn->setText(m_code);
    m_pInputLabel->setText(m_code);
}

std::string SerialCodeWindow::cutCode(const std::string& text, unsigned offset)
{
    // substr throws when the offset lies past the end, which happens with short texts: six
    // characters and offset 8. An offset equal to the size is allowed and gives an empty string.
    if (text.size() < offset) {
        return std::string();
    }
    return text.substr(offset, kGroupLength);
}

// Sixteen decimal digits stay below 10^16, so the value fits 64 bits without overflow. Leading
// zeros add nothing, and an empty code gives 0.
std::uint64_t SerialCodeWindow::codeValue(const std::string& code)
{
    std::uint64_t value = 0;
    for (char digit : code) {
        if (digit < '0' || digit > '9') {
            break;
        }
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return value;
}

void SerialCodeWindow::touchButton_Decide(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A second tap while an answer is awaited must not send the code again.
    if (m_answer.isOnItsWay()) {
        return;
    }
    log::push(log::OtherPage, log::Debug, "SerialCodeWindow::touchButton_Decide");
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        // Without the game server no answer can come: the window stays usable.
        showResult(kUnknownResultKey);
        return;
    }
    // The wait starts before the request goes out. Its fallback passes -1, which lies outside the
    // result table and so shows the unknown text and unlocks the page.
    m_answer.sent([this] { responseSerialCodeResult(kNoAnswerResult); });
    const std::uint64_t value = codeValue(m_code);
    // The protocol type takes the number as two 32-bit halves, high half first. The code
    // 0000004294967297 is 2^32 + 1 and goes out as 1 and 1.
    pContract->C_GMCL_USE_CAMPAIGN_CODE(
        kCampaignCodeRequestId, GmClProto::campaign_code_action(GmClProto::campaign_code_action::USE),
        GmClProto::campaign_code_t(static_cast<unsigned>(value >> 32U), static_cast<unsigned>(value)));
    // With polling off, update neither reads the inputs nor enables the button again, so the code
    // stays as sent until the result arrives.
    m_inputPolling = false;
    m_pBtnDecide->setEnabled(false);
    setInputsEnabled(false);
}

void SerialCodeWindow::setInputsEnabled(bool enabled)
{
    m_pInputBtn->setEnabled(enabled);
    m_pInputLabel->setEnabled(enabled);
}

void SerialCodeWindow::recv_serialCodeResponse(const SerialCodeResult_Response& answer)
{
    // An answer with another type code is ignored and leaves the request waiting.
    if (answer.getTypeCode() == kSerialCodeResultTypeCode) {
        responseSerialCodeResult(answer.status.value);
    }
}

// The result number is the index into the table, so the order of the keys matters. The eight
// entries cover 0 to 7; -1 or 8 gives the unknown key.
const char* SerialCodeWindow::resultTextKey(int result)
{
    static constexpr const char* kKeys[] = {
        "serialText.code_succeed",
        "serialText.code_failed_BAD_REQUEST",
        "serialText.code_failed_NOT_FOUND",
        "serialText.code_failed_FORBIDDEN",
        "serialText.code_failed_INTERNAL_SERVER_ERROR",
        "serialText.code_failed_NOT_READY",
        "serialText.code_failed_USED_CODE",
        "serialText.code_failed_USED_CAMPAIGN",
    };
    if (result < 0 || result >= static_cast<int>(std::size(kKeys))) {
        return kUnknownResultKey;
    }
    return kKeys[result];
}

// Common end of a request, for the server's answer and for the fallback. Only success clears the
// code; after a failure it stays for correction, and the next update enables the decide button
// again if it still has sixteen characters.
void SerialCodeWindow::responseSerialCodeResult(int result)
{
    if (result == GmClProto::campaign_code_result::OK) {
        updateSerialCodeLabel(std::string());
    }
    showResult(resultTextKey(result));
    m_answer.answered();
    m_inputPolling = true;
    setInputsEnabled(true);
}

void SerialCodeWindow::showResult(const char* key)
{
    other::popUpNotice(other::localizedText(kTextTable, key), NotifyWindow::kButtonType_None, nullptr);
}

void SerialCodeWindow::touchButton_Back(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Polling is off while a request is out, so the page cannot be closed by button or back key
    // until the result is in.
    if (!m_inputPolling) {
        return;
    }
    log::push(log::OtherPage, log::Debug, "SerialCodeWindow::touchButton_Return");
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void SerialCodeWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Null arguments are fine because the handler uses neither of them.
        touchButton_Back(nullptr, nullptr);
    }
}

} // namespace jqv
