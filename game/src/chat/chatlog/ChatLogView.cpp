/*
 * Turns one chat message into a row, and can tell the row's size before any view exists. Giving a
 * view a message hides it and requests the characters involved; when no answer is pending any
 * more, the setup for the message's type fills the parts, and the layout step places them,
 * mirrored for the player's own messages. Views are recycled, so balloons, answer buttons and the
 * parts for a direct message's target are made on first use and kept, and each setup has to clear
 * what another type left behind. While on stage, a per-frame update closes the answers of a dialog
 * that has run out.
 */
#include "chat/chatlog/ChatLogView.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/platform/FontUtility.h"
#include "base/time/GameTimer.h"
#include "character/OwnManager.h"
#include "chat/ChatCharInfo.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/DialogMessageOne.h"
#include "chat/LocalTimeText.h"
#include "chat/NormalMessageOne.h"
#include "chat/StampMessageOne.h"
#include "chat/chatlog/CandidateButton.h"
#include "chat/stamp/StampInfo.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/FaceIcon.h"
#include "gui/GUITextAlignment.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/RefPtr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace jqv::chat {

namespace {

const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kWhite{255, 255, 255};

constexpr const char* kTextTable = "chat_text";

// An id of 0 stands for nobody logged in, just as a sender of 0 marks a message without a sender.
std::uint64_t loginCuid()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getLoginCUID() : 0;
}

// The sender's id is stored in the slot of `from` that is named Channel; targetId reads the same
// slot of `to`.
std::uint64_t senderOf(const MessageOne& message)
{
    return message.from[Group::Param::Channel];
}

std::string localizedText(const char* key)
{
    return LocalizeText::get(kTextTable, key).string_value();
}

// The setup methods pass a width of 0 to learn how wide the text is without wrapping. A negative
// limit, from a row narrower than its fixed parts, is raised to 0.
engine::Size measureText(const std::string& text, float widthLimit)
{
    return font_utility::MeasureText(text, gui::GetDefaultFontType(),
                                     static_cast<int>(ChatLogView::kMessageFontSize),
                                     engine::Size(std::max(widthLimit, 0.0f), 0.0f), 0.0f, 0.0f);
}

gui::LabelTTF* makeLabel(float fontSize, const engine::Color3B& color)
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create("", gui::GetDefaultFontType(), fontSize);
    if (pLabel) {
        pLabel->setColor(color);
    }
    return pLabel;
}

// Only reports; the caller carries on and has to choose its own fallback.
void logicError(const char* file, int line)
{
    const std::string text = std::string("Logic Error!") + " " + file + " " + std::to_string(line);
    debug::logAssertFailure(text.c_str());
}

} // namespace

const char* ChatLogView::balloonImagePath(BalloonType type)
{
    // Indexed by BalloonType, so the order must follow the enum. Entries 5 and 8 share one picture
    // on purpose of the table, yet activateBalloon still keeps a separate image for each.
    static const char* const kPaths[kBalloonCount] = {
        "gui/common_base/chat_parts06.png",       "gui/common_base/chat_parts01.png",
        "gui/common_base/chat_group_parts02.png", "gui/common_base/chat_parts02.png",
        "gui/common_base/chat_parts03.png",       "gui/common_base/chat_parts04.png",
        "gui/common_base/chat_parts05.png",       "gui/common_base/field_chatparts08.png",
        "gui/common_base/chat_parts04.png"};
    return type >= 0 && type < kBalloonCount ? kPaths[type] : nullptr;
}

std::shared_ptr<ChatLogView> ChatLogView::create()
{
    auto* pView = new ChatLogView();
    return cc_make_shared(engine::finishCreate(pView, pView->initialize()));
}

// Makes the parts that any row may need. Those for the target of a direct message are left to
// makeTargetParts, so code that touches them has to test for null.
bool ChatLogView::initialize()
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    for (auto& pBalloon : m_balloons) {
        pBalloon = nullptr;
    }
    m_messageLabel = makeLabel(kMessageFontSize, kBlack);
    m_nameLabel = makeLabel(kSmallFontSize, kBlack);
    m_timeLabel = makeLabel(kSmallFontSize, kWhite);
    m_faceIcon = gui::FaceIcon::createButton();
    m_stampImage = gui::Image::create();
    // Failing here if any of the five is missing lets the other methods use them without a null
    // test.
    if (!m_messageLabel || !m_nameLabel || !m_timeLabel || !m_faceIcon || !m_stampImage) {
        return false;
    }
    // The second argument is the drawing order: balloon 0, text 1, stamp 2, names 3, time 4, faces
    // and direct mark 5, answer buttons 6.
    addChildComponent(m_messageLabel.get(), 1);
    addChildComponent(m_nameLabel.get(), 3);
    addChildComponent(m_timeLabel.get(), 4);
    addChildComponent(m_faceIcon.get(), 5);
    addChildComponent(m_stampImage.get(), 2);
    return true;
}

std::uint64_t ChatLogView::senderId() const
{
    return m_msg ? senderOf(*m_msg) : 0;
}

std::uint64_t ChatLogView::targetId() const
{
    return m_msg ? m_msg->to[Group::Param::Channel] : 0;
}

// The test against 0 is needed: with nobody logged in loginCuid also returns 0, and a message
// without a sender would pass as the player's own.
bool ChatLogView::isOwnSender() const
{
    return senderId() != 0 && senderId() == loginCuid();
}

ChatLogView::HorizontalAlignment ChatLogView::senderAlignment() const
{
    return isOwnSender() ? kAlign_Right : kAlign_Left;
}

// Starts the row over for a new message. It stays hidden until setupMessage runs, which happens at
// once when there is nobody to ask about, and otherwise when the count of pending requests falls
// to 0. A null message leaves the row hidden.
void ChatLogView::setInfo(const std::shared_ptr<MessageOne>& pMessage, const engine::Size& size,
                          const std::shared_ptr<ChatCharInfoBox>& pInfoBox, Channel channel,
                          FaceCallback onTapFaceIcon, CandidateCallback onTapCandidate)
{
    m_msg = pMessage;
    m_size = size;
    m_channel = channel;
    m_onTapFaceIcon = std::move(onTapFaceIcon);
    m_onTapCandidate = std::move(onTapCandidate);
    m_pendingInfoRequests = 0;
    setVisible(false);
    // Takes away what only some messages show; own direct messages and stamps switch their parts
    // on again. The target parts may not exist yet, hence the null test.
    for (gui::Component* pPart : {static_cast<gui::Component*>(m_targetFaceIcon.get()),
                                  static_cast<gui::Component*>(m_targetNameLabel.get()),
                                  static_cast<gui::Component*>(m_directMark.get()),
                                  static_cast<gui::Component*>(m_stampImage.get())}) {
        if (pPart) {
            pPart->setVisible(false);
        }
    }
    if (!m_msg) {
        return;
    }
    if (isRunning()) {
        // A recycled row on stage taps for its new characters.
        hookFaceIcon(m_faceIcon.get(), senderId());
        if (m_targetFaceIcon) {
            hookFaceIcon(m_targetFaceIcon.get(), targetId());
        }
    }
    // The request callbacks hold this strong reference, so the view survives until a late answer
    // has come, even if the list has dropped it meanwhile.
    const engine::RefPtr<ChatLogView> pSelf(this);
    const bool ownDirect = channelToBalloonType(channel) == kBalloon_OwnDirect;
    if (ownDirect) {
        makeTargetParts();
        m_targetFaceIcon->setVisible(true);
        m_targetNameLabel->setVisible(true);
        m_directMark->setVisible(true);
    }
    if (!pInfoBox) {
        // Nobody can name the characters: the row shows without them.
        setupMessage(m_size);
        return;
    }
    if (ownDirect) {
        // Counted before the request is made, so that an answer delivered inside the call finds
        // itself counted. An own direct message normally reaches 2: the first answer leaves 1, the
        // second leaves 0 and sets the row up. If the target is answered at once, the setup runs
        // then and again after the sender's answer.
        ++m_pendingInfoRequests;
        pInfoBox->request(targetId(),
                          [pSelf](const ChatCharInfo& info) { pSelf->onResponseTargetInfo(info); });
    }
    if (senderId() != 0) {
        ++m_pendingInfoRequests;
        pInfoBox->request(senderId(),
                          [pSelf](const ChatCharInfo& info) { pSelf->onResponseSenderInfo(info); });
    } else {
        // Without a sender there is no name to wait for. An own direct message always has a
        // sender, so no target request is pending here.
        setupMessage(m_size);
    }
}

// Each part is made once and kept for later messages; setInfo decides by visibility whether it
// shows.
void ChatLogView::makeTargetParts()
{
    if (!m_targetFaceIcon) {
        m_targetFaceIcon = gui::FaceIcon::createButton();
        addChildComponent(m_targetFaceIcon.get(), 5);
        hookFaceIcon(m_targetFaceIcon.get(), targetId());
    }
    if (!m_targetNameLabel) {
        m_targetNameLabel = makeLabel(kSmallFontSize, kBlack);
        addChildComponent(m_targetNameLabel.get(), 3);
    }
    if (!m_directMark) {
        m_directMark = gui::Image::create(kDirectMarkPath);
        if (!m_directMark) {
            // An empty image stands in when the picture cannot be loaded, because setInfo uses the
            // mark without a null test.
            m_directMark = gui::Image::create();
        }
        addChildComponent(m_directMark.get(), 5);
    }
}

// An answer whose id differs from the current sender belongs to an earlier message of this
// recycled row; it is dropped and not counted.
void ChatLogView::onResponseSenderInfo(const ChatCharInfo& info)
{
    if (!m_msg || info.cuid != senderId()) {
        return;
    }
    if (auto* pFace = dynamic_cast<gui::FaceIcon*>(m_faceIcon->getNormalComponent())) {
        pFace->setShapeInfo(info.shape);
    }
    m_nameLabel->setText(info.name);
    // Whichever of the two answers comes last starts the setup, so their order does not matter.
    if (--m_pendingInfoRequests <= 0) {
        setupMessage(m_size);
    }
}

void ChatLogView::onResponseTargetInfo(const ChatCharInfo& info)
{
    if (!m_msg || info.cuid != targetId() || !m_targetFaceIcon) {
        return;
    }
    if (auto* pFace = dynamic_cast<gui::FaceIcon*>(m_targetFaceIcon->getNormalComponent())) {
        pFace->setShapeInfo(info.shape);
    }
    m_targetNameLabel->setText(localizedText("chatText.direct_chat_target_name_prefix") + info.name);
    if (--m_pendingInfoRequests <= 0) {
        setupMessage(m_size);
    }
}

// Works without a view, since the list needs sizes for rows it has not built. The wrapping width
// and the paddings have to follow what the setup methods and adjustLayout use, or rows would
// overlap or leave gaps.
engine::Size ChatLogView::Measure(const std::shared_ptr<MessageOne>& pMessage, const engine::Size& available,
                                  Channel channel)
{
    if (!pMessage) {
        return engine::Size(0.0f, 0.0f);
    }
    engine::Size text;
    bool answerRow = false;
    switch (pMessage->type()) {
    case NormalMessageOne::kType: {
        float limit = available.width - kSideWidth;
        const std::uint64_t sender = senderOf(*pMessage);
        // Own direct messages wrap earlier, because the target's face and name share the row with
        // the text.
        if (channel == Channel::Direct && sender != 0 && sender == loginCuid()) {
            limit -= kTargetWidth + kOwnDirectExtra;
        }
        text = measureText(static_cast<const NormalMessageOne&>(*pMessage).text, limit);
        break;
    }
    case DialogMessageOne::kType: {
        const auto& dialog = static_cast<const DialogMessageOne&>(*pMessage);
        text = measureText(dialog.title, available.width - kSideWidth);
        answerRow = !dialog.candidates.empty();
        break;
    }
    case StampMessageOne::kType:
        text = engine::Size(kStampWidth, kStampHeight);
        break;
    default:
        // A type with no branch here is reported and takes up no space in the list.
        logicError(__FILE__, __LINE__);
        return engine::Size(0.0f, 0.0f);
    }
    // The width never exceeds the space available, and a short text still gets the minimum height.
    engine::Size row(std::min(text.width + kSideWidth, available.width),
                     std::max(text.height + kTextPadding + kTextPadding, kMinimumHeight));
    if (answerRow) {
        // Adds 60 + 4 = 64 for the answers, the same amount as extraH in adjustLayout. It comes
        // after the minimum is applied, so a short question keeps its full height above the
        // buttons.
        row.height += CandidateButton::kButtonHeight + 4.0f;
    }
    return row;
}

// Fills the row by message type and then fades it in. It can run twice for one message, so each
// setup method must bear being repeated.
void ChatLogView::setupMessage(const engine::Size& size)
{
    switch (m_msg ? m_msg->type() : -1) {
    case NormalMessageOne::kType:
        setupNormalMessage(size);
        break;
    case DialogMessageOne::kType:
        setupDialogMessage(size);
        break;
    case StampMessageOne::kType:
        setupStampMessage(size);
        break;
    default:
        log::push(log::Chat, log::Error, "Logic Error : %s %d", __FILE__, __LINE__);
        break;
    }
    // A recycled row may still be running its previous fade. Show undoes the hiding done in
    // setInfo, and opacity 0 keeps the row from flashing up before the fade begins.
    stopAllActions();
    setOpacity(0);
    runAction(engine::Sequence::create({engine::Show::create(), engine::FadeIn::create(kFadeInSeconds)}));
}

void ChatLogView::setupNormalMessage(const engine::Size& size)
{
    const BalloonType balloon = channelToBalloonType(m_channel);
    const auto& message = static_cast<const NormalMessageOne&>(*m_msg);
    float limit = size.width - kSideWidth;
    if (balloon == kBalloon_OwnDirect) {
        limit -= kTargetWidth;
    }
    // The label gets the text's natural width up to the limit, so the balloon hugs short messages:
    // with a limit of 300, a text 120 wide gets 120 and one 500 wide wraps at 300.
    const float width = std::min(measureText(message.text, 0.0f).width, std::max(limit, 0.0f));
    m_messageLabel->setDimensions(engine::Size(width, 0.0f), false);
    m_messageLabel->setHorizontalAlignment(gui::kTextHorizontalAlignmentLeft, false);
    m_messageLabel->setText(message.text);
    // Forced, because the display kind may equal that of the previous message, and the label would
    // then keep the old time.
    setupTimeText(calcTimeDisplay(m_msg->time), m_msg->time, true);
    activateBalloon(balloon);
    setNameColor(kBlack);
    // Hides the answers left over from a dialog shown in this view before.
    disableCandidateButtons(0);
    const bool hasSender = senderId() != 0;
    m_faceIcon->setVisible(hasSender);
    m_nameLabel->setVisible(hasSender);
    adjustLayout(hasSender ? senderAlignment() : kAlign_Left, size.width);
}

// The text label is emptied and the stamp takes its place in the layout. There is no balloon
// behind a stamp, so the name is written in white instead of black.
void ChatLogView::setupStampMessage(const engine::Size& size)
{
    m_messageLabel->setText("");
    m_stampImage->setVisible(true);
    // Drops the stamp of the previous message first, so that it does not reappear when the new
    // picture cannot be loaded.
    m_stampImage->setSprite(nullptr);
    const auto& message = static_cast<const StampMessageOne&>(*m_msg);
    if (Sprite* pSprite = Sprite::create(stamp::generateStampImageFilePath(message.stampId))) {
        m_stampImage->setSprite(pSprite);
        m_stampImage->setContentSize(pSprite->getContentSize());
    }
    setupTimeText(calcTimeDisplay(m_msg->time), m_msg->time, true);
    activateBalloon(kBalloon_None);
    setNameColor(kWhite);
    disableCandidateButtons(0);
    m_faceIcon->setVisible(true);
    m_nameLabel->setVisible(true);
    adjustLayout(senderAlignment(), size.width);
}

// The title is sized as in setupNormalMessage but centred, and each answer up to the maximum gets
// a button. Buttons are reused by position, and new ones are made only when this dialog has more
// answers than any before it in this view.
void ChatLogView::setupDialogMessage(const engine::Size& size)
{
    const auto& dialog = static_cast<const DialogMessageOne&>(*m_msg);
    const float width =
        std::min(measureText(dialog.title, 0.0f).width, std::max(size.width - kSideWidth, 0.0f));
    m_messageLabel->setDimensions(engine::Size(width, 0.0f), false);
    m_messageLabel->setHorizontalAlignment(gui::kTextHorizontalAlignmentCenter, false);
    m_messageLabel->setText(dialog.title);
    setupTimeText(calcTimeDisplay(m_msg->time), m_msg->time, true);
    activateBalloon(channelToBalloonType(m_channel));
    setNameColor(kBlack);
    const std::size_t count = std::min(dialog.candidates.size(), DialogMessageOne::kMaxCandidates);
    const bool active = isCandidateButtonActive();
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= m_candidateButtons.size()) {
            std::shared_ptr<CandidateButton> pButton = CandidateButton::create();
            if (!pButton) {
                break;
            }
            pButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            addChildComponent(pButton.get(), 6);
            m_candidateButtons.push_back(pButton);
            // Grows together with m_candidateButtons, so one index serves both; the hook below
            // needs this entry to exist.
            m_candidateHooked.push_back(false);
        }
        CandidateButton* pButton = m_candidateButtons[i].get();
        // A button that showed another kind of message lost its handler there.
        hookCandidateButton(pButton, static_cast<std::uint32_t>(i));
        // Of three answers, 0 and 1 get the normal look and 2 the last one; a single answer counts
        // as the last.
        pButton->set(i + 1 == count ? CandidateButton::kType_Last : CandidateButton::kType_Normal,
                     dialog.candidates[i], static_cast<int>(i));
        pButton->setVisible(true);
        pButton->setEnabled(active);
        pButton->setTouchEnabled(active);
    }
    // Switches off the buttons beyond this dialog's answers: after a dialog with three, one with
    // two leaves button 2 to be hidden.
    disableCandidateButtons(count);
    adjustLayout(senderAlignment(), size.width);
}

// Hides the buttons from the given position on and takes their handlers off, but keeps them for
// the next dialog. The flag in m_candidateHooked makes sure that a handler is removed only where
// one was added.
void ChatLogView::disableCandidateButtons(std::size_t from)
{
    for (std::size_t i = from; i < m_candidateButtons.size(); ++i) {
        CandidateButton* pButton = m_candidateButtons[i].get();
        if (m_candidateHooked[i]) {
            JQV_GUI_REMOVE_EVENT_HANDLERS(ChatLogView::onTapCandidateButton, pButton,
                                          gui::kEvent_TouchUpInside);
            m_candidateHooked[i] = false;
        }
        pButton->setVisible(false);
        pButton->setEnabled(false);
        pButton->setTouchEnabled(false);
    }
}

void ChatLogView::setNameColor(const engine::Color3B& color)
{
    m_nameLabel->setColor(color);
    if (m_targetNameLabel) {
        m_targetNameLabel->setColor(color);
    }
}

// Places all parts with one set of formulas: an offset is multiplied by dir and added to x0, which
// is 0 and 1 on the left, or the row width and -1 on the right. With a face 48 wide in a row 600
// wide, the balloon starts at 50 and grows rightwards, or starts at 550 and grows leftwards. It
// must run after the texts, stamp and buttons are set, as it reads their sizes.
void ChatLogView::adjustLayout(HorizontalAlignment alignment, float width)
{
    const bool stamp = m_msg && m_msg->type() == StampMessageOne::kType;
    const engine::Size text = stamp ? m_stampImage->getContentSize() : m_messageLabel->getContentSize();
    engine::Size name = m_nameLabel->getContentSize();

    float rowWidth = 0.0f;
    std::vector<CandidateButton*> visible;
    for (const auto& pButton : m_candidateButtons) {
        if (pButton->isVisible()) {
            visible.push_back(pButton.get());
            // Sums the buttons with a gap after each; the last gap is taken off below. Buttons 78
            // and 100 wide give 178 plus one gap.
            rowWidth += pButton->getContentSize().width + kAnswerGap;
        }
    }
    if (!visible.empty()) {
        rowWidth -= kAnswerGap;
    }
    const float extraH = visible.empty() ? 0.0f : CandidateButton::kButtonHeight + 4.0f;

    const bool ownDirect = m_channel == Channel::Direct && isOwnSender();
    float extraW = 0.0f;
    if (ownDirect && m_targetFaceIcon && m_targetNameLabel) {
        m_targetFaceIcon->setScaleY(kTargetFaceScale);
        extraW = kOwnDirectExtra;
        // The target's name shares the line with the sender's, so the balloon has to be wide
        // enough for both.
        name.width += m_targetNameLabel->getContentSize().width + kAnswerGap;
    }

    engine::Vec2 anchorA(0.0f, 0.0f);
    engine::Vec2 anchorB(1.0f, 0.0f);
    float dir = 1.0f;
    float x0 = 0.0f;
    float rowShift = 0.0f;
    gui::GUITextHorizontalAlignment timeAlignment = gui::kTextHorizontalAlignmentLeft;
    if (alignment == kAlign_Left) {
        m_faceIcon->setPosition(engine::Vec2(0.0f, 6.0f));
        m_faceIcon->setScaleX(1.0f);
        if (m_targetFaceIcon) {
            m_targetFaceIcon->setScaleX(-kTargetFaceScale);
        }
    } else if (alignment == kAlign_Right) {
        anchorA = engine::Vec2(1.0f, 0.0f);
        anchorB = engine::Vec2(0.0f, 0.0f);
        dir = -1.0f;
        x0 = width;
        rowShift = -rowWidth;
        timeAlignment = gui::kTextHorizontalAlignmentRight;
        // The negative scale flips the icon about its right-hand anchor, so it extends to the
        // right of this point and is therefore placed 48 in from the edge.
        m_faceIcon->setPosition(engine::Vec2(width - 48.0f, 6.0f));
        m_faceIcon->setScaleX(-1.0f);
        if (m_targetFaceIcon) {
            m_targetFaceIcon->setScaleX(kTargetFaceScale);
        }
    } else {
        logicError(__FILE__, __LINE__);
        // With a direction of 0 every horizontal offset vanishes, so an unknown alignment piles
        // the parts up at the left edge.
        dir = 0.0f;
    }

    m_faceIcon->setAnchorPoint(anchorA);
    float x = x0 + dir * (m_faceIcon->getContentSize().width + 2.0f);

    // The wider of name and text sets the width, and the answers can widen it further: a name of
    // 80 and a text of 200 give 233, while an answer row of 250 raises that to 283.
    engine::Size balloonSize(std::max(name.width, text.width) + 33.0f + extraW,
                             text.height + kTextPadding + kTextPadding + extraH);
    balloonSize.width = std::max(balloonSize.width, rowWidth + 33.0f);
    if (gui::Image9Slice* pBalloon = getBalloon(static_cast<BalloonType>(m_activeBalloon))) {
        pBalloon->setContentSize(balloonSize);
        // The size is read back, so the parts below follow the size the image really has. Without
        // a balloon, as with a stamp, the computed size still places the time.
        balloonSize = pBalloon->getContentSize();
        pBalloon->setPosition(engine::Vec2(x, 0.0f));
        pBalloon->setAnchorPoint(anchorA);
    }

    engine::Vec2 messagePosition;
    // A message without a sender shows no name, so its text is centred in the balloon. Otherwise
    // the text starts 24 in from the balloon's edge and sits above the answers.
    if (senderId() == 0) {
        messagePosition = engine::Vec2(x + dir * (balloonSize.width - text.width) / 2,
                                       (balloonSize.height - text.height) / 2);
    } else {
        messagePosition = engine::Vec2(x + dir * 24.0f, extraH + 6.0f);
        // The narrower of text and answer row is centred on the wider one: a text of 100 over
        // answers of 200 moves by 50. The opposite case is handled where the buttons are placed,
        // so at most one of the two moves.
        if (text.width < rowWidth) {
            messagePosition.x += dir * (rowWidth - text.width) / 2;
        }
    }
    m_messageLabel->setPosition(messagePosition);
    m_messageLabel->setAnchorPoint(anchorA);

    const float nameY = messagePosition.y + text.height + 2.0f;
    m_nameLabel->setPosition(engine::Vec2(x + dir * 24.0f, nameY));
    m_nameLabel->setAnchorPoint(anchorA);

    m_stampImage->setAnchorPoint(anchorA);
    m_stampImage->setPosition(engine::Vec2(x + dir * 24.0f, extraH + 6.0f));

    // Buttons are anchored at their left and run left to right on both sides, so a right-aligned
    // row starts a full row width earlier: from x = 550 with a row of 200, it begins at 550 - 22 -
    // 200 = 328 and ends at 528.
    float bx = x + dir * 22.0f + rowShift;
    if (rowWidth < text.width) {
        bx += dir * (text.width - rowWidth) / 2;
    }
    for (CandidateButton* pButton : visible) {
        pButton->setPosition(engine::Vec2(bx, 4.0f));
        bx += pButton->getContentSize().width + kAnswerGap;
    }

    if (ownDirect && m_targetFaceIcon && m_targetNameLabel && m_directMark) {
        m_targetFaceIcon->setAnchorPoint(anchorA);
        m_targetFaceIcon->setPosition(
            engine::Vec2(x + dir * (balloonSize.width + 18.0f), (balloonSize.height - 40.0f) / 2));
        // Anchored at the opposite edge, the target's name grows back into the balloon from its
        // far end, towards the sender's name.
        m_targetNameLabel->setAnchorPoint(anchorB);
        m_targetNameLabel->setPosition(engine::Vec2(x + dir * (balloonSize.width - 10.0f), nameY));
        m_directMark->setAnchorPoint(anchorA);
        m_directMark->setPosition(
            engine::Vec2(x + dir * (balloonSize.width - 10.0f),
                         (balloonSize.height - m_directMark->getContentSize().height) / 2));
        // Moves the starting point past the target's face, so that the time below lands beyond it.
        x += dir * kTargetWidth;
    }

    m_timeLabel->setAnchorPoint(anchorA);
    // The time stands just outside the balloon's far edge; rounding up keeps its height a whole
    // number.
    m_timeLabel->setPosition(
        engine::Vec2(x + dir * (balloonSize.width + 4.0f),
                     std::ceil((balloonSize.height - m_timeLabel->getContentSize().height) / 2)));
    m_timeLabel->setHorizontalAlignment(timeAlignment);
}

// The sender is looked at before the channel: no sender gives the system balloon everywhere, and
// the player's own messages look alike in every channel except Direct. Only the messages of others
// are told apart by channel.
ChatLogView::BalloonType ChatLogView::channelToBalloonType(Channel channel) const
{
    const std::uint64_t sender = senderId();
    if (sender == 0) {
        return kBalloon_System;
    }
    if (sender == loginCuid()) {
        return channel == Channel::Direct ? kBalloon_OwnDirect : kBalloon_Own;
    }
    switch (channel) {
    case Channel::World:
        return kBalloon_World;
    case Channel::Area:
        return kBalloon_Area;
    case Channel::Group:
        return kBalloon_Group;
    case Channel::Party:
        return kBalloon_Party;
    case Channel::Reserved4:
    case Channel::Direct:
        return kBalloon_Direct;
    case Channel::Reserved6:
        return kBalloon_System;
    default:
        debug::logAssertFailure("ChatLogView : Logic Error !!! ----------------------");
        return kBalloon_System;
    }
}

// Gives the same kind for every time, so the unforced call in update finds nothing changed and
// leaves the label alone.
ChatLogView::TimeDisplay ChatLogView::calcTimeDisplay(std::uint64_t) const
{
    return kTime_DateClock;
}

// Rebuilding the text is skipped when the kind is unchanged, which keeps the call in update cheap.
// A new message has to pass force, since its time differs even if the kind does not.
void ChatLogView::setupTimeText(TimeDisplay display, std::uint64_t time, bool force)
{
    if (!force && display == m_timeDisplay) {
        return;
    }
    m_timeDisplay = display;
    std::string text;
    switch (display) {
    case kTime_Min1:
        text = localizedText("chatText.min1");
        break;
    case kTime_Min10:
        text = localizedText("chatText.min10");
        break;
    case kTime_Min30:
        text = localizedText("chatText.min30");
        break;
    case kTime_Hour1:
        text = localizedText("chatText.hour1");
        break;
    case kTime_Clock:
        text = formatLocalTime(time, "%H:%M:%S");
        break;
    case kTime_DateClock:
        text = formatLocalTime(time, "%m-%d\n%H:%M:%S");
        break;
    default:
        break;
    }
    m_timeLabel->setText(text);
}

// An answer can be given until the dialog expires, and only if none was sent yet or the last one
// was not accepted. With an expiry of 1000 the dialog is open at 999 and closed at 1000.
bool ChatLogView::isCandidateButtonActive() const
{
    const auto* pDialog = dynamic_cast<const DialogMessageOne*>(m_msg.get());
    if (!pDialog) {
        return false;
    }
    const std::int64_t now = GameTimer::getImmediateUnixTime();
    // A negative time counts as open. It must be tested before the cast, which would turn -1 into
    // the largest unsigned value and make every dialog look expired.
    const bool open = now < 0 || pDialog->expired > static_cast<std::uint64_t>(now);
    return open && (pDialog->requestState == DialogMessageOne::kRequestNone ||
                    pDialog->requestState == DialogMessageOne::kRequestNotAccepted);
}

gui::Image9Slice* ChatLogView::getBalloon(BalloonType type) const
{
    return type >= 0 && type < kBalloonCount ? m_balloons[type].get() : nullptr;
}

// Only the active balloon is a child of the row; the others wait in m_balloons for their next use.
// The result is null for a type without a picture or when the image cannot be made.
gui::Image9Slice* ChatLogView::activateBalloon(BalloonType type)
{
    if (type != m_activeBalloon) {
        if (gui::Image9Slice* pCurrent = getBalloon(static_cast<BalloonType>(m_activeBalloon))) {
            removeChildComponent(pCurrent);
        }
        if (type >= 0 && type < kBalloonCount) {
            if (!m_balloons[type]) {
                m_balloons[type] = gui::Image9Slice::create(balloonImagePath(type));
                if (m_balloons[type]) {
                    m_balloons[type]->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
                }
            }
            if (m_balloons[type]) {
                addChildComponent(m_balloons[type].get(), 0);
            }
        }
        m_activeBalloon = type;
    }
    return getBalloon(type);
}

// The old handler goes first, because the capsule carries the id: a recycled row would otherwise
// report the previous character as well as the new one on a tap.
void ChatLogView::hookFaceIcon(gui::Button* pButton, std::uint64_t cuid)
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatLogView::onTapFaceIcon, pButton, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(ChatLogView::onTapFaceIcon, pButton, gui::kEvent_TouchUpInside,
                                    cc_make_capsule(cuid));
}

// A button keeps its position for life, so its handler never needs a new index and one hook is
// enough. The flag prevents a second one, which would report each tap twice.
void ChatLogView::hookCandidateButton(CandidateButton* pButton, std::uint32_t index)
{
    if (index >= m_candidateHooked.size() || m_candidateHooked[index]) {
        return;
    }
    JQV_GUI_ADD_EVENT_ARGS_HANDLERS(ChatLogView::onTapCandidateButton, pButton, gui::kEvent_TouchUpInside,
                                    cc_make_capsule(index));
    m_candidateHooked[index] = true;
}

void ChatLogView::onEnter()
{
    gui::Component::onEnter();
    scheduleUpdate();
    hookFaceIcon(m_faceIcon.get(), senderId());
    if (m_targetFaceIcon) {
        hookFaceIcon(m_targetFaceIcon.get(), targetId());
    }
    // Covers the buttons kept from before the row left the stage, as onExit took their handlers
    // away.
    for (std::size_t i = 0; i < m_candidateButtons.size(); ++i) {
        hookCandidateButton(m_candidateButtons[i].get(), static_cast<std::uint32_t>(i));
    }
}

// Undoes onEnter before the base class leaves the stage. Clearing the flags matters as much as
// removing the handlers, because hookCandidateButton skips a button still marked as hooked.
void ChatLogView::onExit()
{
    unscheduleUpdate();
    JQV_GUI_REMOVE_EVENT_HANDLERS(ChatLogView::onTapFaceIcon, m_faceIcon.get(), gui::kEvent_TouchUpInside);
    if (m_targetFaceIcon) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(ChatLogView::onTapFaceIcon, m_targetFaceIcon.get(),
                                      gui::kEvent_TouchUpInside);
    }
    for (std::size_t i = 0; i < m_candidateButtons.size(); ++i) {
        if (m_candidateHooked[i]) {
            JQV_GUI_REMOVE_EVENT_HANDLERS(ChatLogView::onTapCandidateButton, m_candidateButtons[i].get(),
                                          gui::kEvent_TouchUpInside);
            m_candidateHooked[i] = false;
        }
    }
    gui::Component::onExit();
}

// Runs every frame on stage, so a dialog that expires or whose request state changes while it is
// visible has its buttons switched without a new setup.
void ChatLogView::update(float)
{
    if (!m_msg) {
        return;
    }
    setupTimeText(calcTimeDisplay(m_msg->time), m_msg->time, false);
    if (m_msg->type() != DialogMessageOne::kType) {
        return;
    }
    const bool active = isCandidateButtonActive();
    for (const auto& pButton : m_candidateButtons) {
        if (pButton->isVisible()) {
            pButton->setEnabled(active);
            pButton->setTouchEnabled(active);
        }
    }
}

void ChatLogView::onTapFaceIcon(gui::Component*, gui::EventArgs* pArgs)
{
    // The capsule's type must be exactly the one hookFaceIcon put in, std::uint64_t; with another
    // type the cast gives null and the tap is ignored.
    auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<std::uint64_t>*>(pArgs->pData) : nullptr;
    if (m_onTapFaceIcon && pCapsule) {
        m_onTapFaceIcon(pCapsule->getValue());
    }
}

void ChatLogView::onTapCandidateButton(gui::Component*, gui::EventArgs* pArgs)
{
    // Two taps in one frame would answer twice: only an active dialog takes an answer.
    if (!isCandidateButtonActive()) {
        return;
    }
    // Here the capsule holds a std::uint32_t, which is why the hook takes its index in that type
    // and the conversion to int waits until the value is out.
    auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<std::uint32_t>*>(pArgs->pData) : nullptr;
    if (m_onTapCandidate && pCapsule) {
        m_onTapCandidate(m_msg, static_cast<int>(pCapsule->getValue()));
    }
}

} // namespace jqv::chat
