/*
 * Shows a character's profile comment in a balloon and lets the logged-in player edit their own.
 * The visitDetail overloads take the comment and decide whether it is editable, and refresh then
 * fits the text, button and balloon to it. A finished edit is sent to the server without being
 * stored here; the text changes when the UpdateProfile event brings the new comment back. Input,
 * button and profile events all pass through one handler that holds this object weakly.
 */
#include "community/character/detail/CharacterDetailProfileComment.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/platform/FontUtility.h"
#include "character/OwnManager.h"
#include "character/widget/ChatBalloon.h"
#include "community_base/ProfileCommentText.h"
#include "community_model/CommunityCharInfo.h"
#include "community_model/CommunityNumbers.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>

#include <utility>

namespace jqv {

namespace {

bool isLoginCharacter(std::uint64_t cuid)
{
    // The initialised check must come first, as it guards the getInstance call; without an own
    // character no comment counts as the player's.
    return OwnManager::isInitialized() && cuid == OwnManager::getInstance()->getLoginCUID();
}

} // namespace

CharacterDetailProfileComment::EventHandlerImpl::EventHandlerImpl(
    std::weak_ptr<CharacterDetailProfileComment> pWeakComment)
    : m_pWeakComment(std::move(pWeakComment))
{
}

void CharacterDetailProfileComment::EventHandlerImpl::editingReturn(gui::TextInput* pSender)
{
    // Events that arrive after the comment is destroyed find an empty pointer and are dropped.
    if (auto pComment = m_pWeakComment.lock()) {
        pComment->editingReturn(pSender);
    }
}

void CharacterDetailProfileComment::EventHandlerImpl::onSelectButtonEditComment(gui::Component* /*pSender*/,
                                                                                gui::EventArgs* /*pArgs*/)
{
    if (auto pComment = m_pWeakComment.lock()) {
        pComment->onSelectButtonEditComment();
    }
}

void CharacterDetailProfileComment::EventHandlerImpl::onUpdateProfile(engine::Ref* pEvent)
{
    if (auto pComment = m_pWeakComment.lock()) {
        pComment->onUpdateProfile(pEvent);
    }
}

void CharacterDetailProfileComment::EventHandlerImpl::attachButton(gui::Button* pButton)
{
    JQV_GUI_ADD_EVENT_HANDLERS(EventHandlerImpl::onSelectButtonEditComment, pButton,
                               gui::kEvent_TouchUpInside);
}

void CharacterDetailProfileComment::EventHandlerImpl::detachButton(gui::Button* pButton)
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(EventHandlerImpl::onSelectButtonEditComment, pButton,
                                  gui::kEvent_TouchUpInside);
}

std::shared_ptr<CharacterDetailProfileComment> CharacterDetailProfileComment::create(gui::Component* pGroup)
{
    // Init needs the shared owner to exist already, because it hands weak_from_this to the event
    // handler.
    std::shared_ptr<CharacterDetailProfileComment> pComment(new CharacterDetailProfileComment());
    if (!pComment->init(pGroup)) {
        return nullptr;
    }
    return pComment;
}

CharacterDetailProfileComment::~CharacterDetailProfileComment()
{
    // Without a handler init stopped before registering anything. Init has no failing step after
    // the handler is created, so from then on the button and the text input are known to be there.
    if (!m_pEventHandler) {
        return;
    }
    if (OwnManager::isInitialized()) {
        OwnManager::getInstance()->event.removeEventListener(OwnManager::UpdateProfile,
                                                             m_pEventHandler.get());
    }
    m_pEventHandler->detachButton(m_pButtonEditComment);
    // The input is a component of the layout and would otherwise keep pointing at the handler as
    // its delegate.
    m_pTextInput->setDelegate(nullptr);
}

bool CharacterDetailProfileComment::init(gui::Component* pGroup)
{
    m_pGroupCommentContent = pGroup ? pGroup->findChildComponentByName("groupCommentContent") : nullptr;
    if (!m_pGroupCommentContent) {
        return false;
    }
    m_pTextInput = pGroup->findChildComponentByName<gui::TextInput>("textInputComment");
    m_pButtonEditComment = pGroup->findChildComponentByName<gui::Button>("buttonEditComment");
    if (!m_pTextInput || !m_pButtonEditComment) {
        log::push(log::Community, log::Error,
                  "[ character detail profile comment ][ ERROR ] Failed to get component.");
        return false;
    }
    m_pBalloon = ChatBalloon::create(ChatBalloon::kBalloonType_Comment, nullptr);
    if (!m_pBalloon) {
        return false;
    }
    m_pEventHandler = engine::RefPtr<EventHandlerImpl>::adopt(new EventHandlerImpl(weak_from_this()));
    m_pTextInput->setDelegate(m_pEventHandler.get());
    // Stays hidden until refresh knows whose comment is shown.
    m_pButtonEditComment->setVisible(false);
    m_pEventHandler->attachButton(m_pButtonEditComment);
    if (OwnManager::isInitialized()) {
        // Captured by value in the callback, which keeps the handler alive for as long as the
        // event list holds the callback.
        const engine::RefPtr<EventHandlerImpl> pHandler = m_pEventHandler;
        OwnManager::getInstance()->event.addEventListener(
            OwnManager::UpdateProfile, pHandler.get(),
            [pHandler](engine::Ref* pEvent) { pHandler->onUpdateProfile(pEvent); });
    }
    m_pBalloon->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    m_pBalloon->setAnchor(24);
    m_pBalloon->setAutoHide(false);
    pGroup->addChildComponent(m_pBalloon.get());
    // Taken out of the layout before the balloon receives it as inner component, so that it does
    // not sit under two parents.
    m_pGroupCommentContent->removeFromParent();
    m_pBalloon->setInnerComponent(m_pGroupCommentContent.get());
    // Must be read here, because refresh resizes the button to the full comment area; a later
    // reading would add that whole height again.
    m_extraHeight = m_pButtonEditComment->getContentSize().height;
    return true;
}

void CharacterDetailProfileComment::visitDetail(const CharacterUpdateInfo& info)
{
    m_pTextInput->setText(m_comment);
    m_isEditable = isLoginCharacter(info.cuid);
    m_comment = info.profileComment;
}

void CharacterDetailProfileComment::visitDetail(const CommunityCharInfo& info)
{
    // Compares with the login character on each visit, so the same view can change between the
    // player's own comment and someone else's.
    m_isEditable = isLoginCharacter(info.m_bodyInfo.m_cuid);
    m_comment = info.m_bodyInfo.m_profile;
}

void CharacterDetailProfileComment::refresh()
{
    m_pTextInput->setText(m_comment);
    setEditButtonActive(m_isEditable);
    // An editable comment gets extra room of the button's original height, and the result is not
    // allowed below kMinHeight. A text of 90 with a button of 30 gives 120 for the player's own
    // comment and 90 for another's, if the minimum is smaller.
    m_height = std::max(measureHeight() + (m_isEditable ? m_extraHeight : 0.0f), kMinHeight);
    const engine::Size size(m_pGroupCommentContent->getContentSize().width, m_height);
    // The button covers the same area as the content, so a tap anywhere on an own comment starts
    // the editing.
    m_pButtonEditComment->setContentSize(size);
    m_pGroupCommentContent->setContentSize(size);
    gui::Rect rect = m_pTextInput->getAnchorRect();
    const gui::LabelTTF* pLabel = m_pTextInput->getTextLabel();
    const float labelHeight = pLabel ? pLabel->getDimensions().height : 0.0f;
    // Half the difference between label and area moves the text's top edge: a label height of 60
    // in an area of 100 gives -20, and equal heights give 0.
    rect.top = (labelHeight - m_height) * 0.5f;
    m_pTextInput->setAnchorRect(rect);
    // Comes last, so the balloon aligns itself to the sizes set above.
    m_pBalloon->updateAlign();
}

float CharacterDetailProfileComment::measureHeight() const
{
    const gui::LabelTTF* pLabel = m_pTextInput->getTextLabel();
    // An empty comment needs no measuring; zero lets refresh fall back on the minimum height.
    if (m_comment.empty() || !pLabel) {
        return 0.0f;
    }
    // Uses the label's own font, size and width, so the measured line breaks correspond to the
    // label that shows the text.
    return font_utility::MeasureText(m_comment, pLabel->getFontName(),
                                     static_cast<int>(pLabel->getFontSize()),
                                     engine::Size(pLabel->getDimensions().width, 0.0f), 0.0f, 0.0f)
        .height;
}

void CharacterDetailProfileComment::setEditButtonActive(bool active)
{
    m_pButtonEditComment->setVisible(active);
    m_pButtonEditComment->setTouchEnabled(active);
    m_pButtonEditComment->setEnabled(active);
}

void CharacterDetailProfileComment::setVisible(bool visible)
{
    m_pBalloon->setVisible(visible);
}

void CharacterDetailProfileComment::startAnimation()
{
    m_pBalloon->show();
}

void CharacterDetailProfileComment::onSelectButtonEditComment()
{
    // Checked here as well as through the button's state, so the input does not open for another
    // character's comment.
    if (m_isEditable) {
        m_pTextInput->open();
    }
}

void CharacterDetailProfileComment::onUpdateProfile(engine::Ref* pEvent)
{
    auto* pCapsule = dynamic_cast<CCCapsule<std::string>*>(pEvent);
    // The event concerns the player's own profile, so it is ignored while another character is
    // shown, and also when it carries something other than a string.
    if (!m_isEditable || !pCapsule) {
        return;
    }
    m_comment = pCapsule->getValue();
    // Redrawing enables the edit button again and startAnimation shows the balloon, which undoes
    // the waiting state left by editingReturn.
    refresh();
    startAnimation();
}

void CharacterDetailProfileComment::editingReturn(gui::TextInput* pTextInput)
{
    // Read before the input is reset below, since the sender may be that same input. A null sender
    // counts as empty text, which sends nothing.
    const std::string text =
        community::cleanComment(pTextInput ? pTextInput->getText() : std::string(), maxLength());
    // Puts the stored comment back at once, so a rejected or unchanged entry leaves no trace in
    // the input.
    m_pTextInput->setText(m_comment);
    GmClContract* pContract = NetworkManager::getGmCl();
    // An empty entry is not sent, so a comment cannot be cleared this way, and an unchanged one
    // costs no request.
    if (text.empty() || text == m_comment || !pContract || !OwnManager::isInitialized()) {
        return;
    }
    pContract->C_GMCL_CHAR_PROFILE_UPDATE(community::toCUID(OwnManager::getInstance()->getLoginCUID()),
                                          tavol::string(text.begin(), text.end()));
    // Blocks a second edit while the update is under way; onUpdateProfile brings the button and
    // the balloon back.
    m_pButtonEditComment->setTouchEnabled(false);
    m_pButtonEditComment->setEnabled(false);
    m_pBalloon->hide();
}

int CharacterDetailProfileComment::maxLength()
{
    // The limit comes from a localized settings text and is looked up for every edit, not kept.
    return community::commentMaxLength(LocalizeText::get(kSettingsTable, kMaxLengthKey));
}

} // namespace jqv
