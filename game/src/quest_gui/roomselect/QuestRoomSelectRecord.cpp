/*
 * Builds one room row from a layout file and fills it with a crowding text and a room number drawn
 * from digit images. Crowding is worked out from the room's head count on every request rather
 * than stored, so the label, the entry check and the refusal message follow the same thresholds.
 * Join flags set from outside feed two things: the icon that update shows in turn and the right to
 * enter a nearly full room. A tap either hands the room's UID to the registered callback or pops
 * up the reason for refusal.
 */
#include "quest_gui/roomselect/QuestRoomSelectRecord.h"

#include "base/object/CCCapsule.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "hud/NotifyWindow.h"
#include "sprite/color/JQVColor.h"
#include "system/localize/LocalizeText.h"

#include <cmath>
#include <string>

namespace jqv {

namespace {

// Indexed directly by CongestionState, so the order here must match the enum values 0 to 3.
constexpr const char* kStateKeys[] = {"quest_roomselect_state.low", "quest_roomselect_state.middle",
                                      "quest_roomselect_state.middlehigh", "quest_roomselect_state.high"};

// The font colour is set through LabelTTF, so a label of another kind keeps the colour of its
// layout.
void setTextColour(gui::Label& label, const char* name)
{
    if (auto* pLabel = dynamic_cast<gui::LabelTTF*>(&label)) {
        pLabel->setFontFillColor(JQVColor::getColor(name));
    }
}

} // namespace

QuestRoomSelectRecord* QuestRoomSelectRecord::create(gui::Component* pParent, const RoomInfo& room,
                                                     std::int32_t comfortCount)
{
    auto* pRecord = new QuestRoomSelectRecord();
    return engine::finishCreate(pRecord, pRecord->init(pParent, room, comfortCount));
}

QuestRoomSelectRecord::~QuestRoomSelectRecord()
{
    if (m_pBtnRoom) {
        m_pBtnRoom->removeEventHandler(
            this, static_cast<gui::Component::EventAction>(&QuestRoomSelectRecord::onTapRoom),
            gui::kEvent_TouchUpInside);
    }
    // m_pParent is set late in init, once all parts were found, so a record whose init failed has
    // nothing to take out of the parent.
    if (m_pParent && m_pRoot) {
        m_pParent->removeChildComponent(m_pRoot.get());
    }
}

bool QuestRoomSelectRecord::init(gui::Component* pParent, const RoomInfo& room, std::int32_t comfortCount)
{
    if (!pParent) {
        return false;
    }
    m_room = room;
    m_comfortCount = comfortCount;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pLabelStateName = m_pRoot->findChildComponentByName<gui::Label>("labelStateName");
    m_pBtnRoom = m_pRoot->findChildComponentByName<gui::Button>("btnRoom");
    m_pGroupRoomNumber = m_pRoot->findChildComponentByName<gui::Group>("groupRoomNumber");
    m_pImageFriend = m_pRoot->findChildComponentByName<gui::Image>("imageFriend");
    m_pImageClan = m_pRoot->findChildComponentByName<gui::Image>("imageClan");
    m_pImageParty = m_pRoot->findChildComponentByName<gui::Image>("imageParty");
    // All parts are checked before the row is attached, so the parent is left untouched on failure
    // and the other methods can use the parts without null checks.
    if (!m_pLabelStateName || !m_pBtnRoom || !m_pGroupRoomNumber || !m_pImageFriend || !m_pImageClan ||
        !m_pImageParty) {
        return false;
    }
    m_pParent = pParent;
    pParent->addChildComponent(m_pRoot.get());
    m_pBtnRoom->addEventHandler(this,
                                static_cast<gui::Component::EventAction>(&QuestRoomSelectRecord::onTapRoom),
                                gui::kEvent_TouchUpInside, nullptr);
    // No join flag is known yet, so the icons stay hidden until setJoinFlag and a following
    // update.
    for (gui::Image* pImage : {m_pImageFriend.get(), m_pImageClan.get(), m_pImageParty.get()}) {
        pImage->setVisible(false);
    }
    setupState();
    setupRoomNumber();
    return true;
}

// Tests run from the fullest state down, and the first match wins, so a room at its limit is High
// even if the limit lies below the comfort count. With a comfort count of 10 and a limit of 20,
// the quarter mark is ceil(2.5) = 3: 0 to 2 players give Low, 3 to 9 Middle, 10 to 19 MiddleHigh,
// and 20 or more High.
QuestRoomSelectRecord::CongestionState QuestRoomSelectRecord::getCongestionState() const
{
    // Counts are compared as numbers, whatever their signedness on the wire.
    const long long count = m_room.enterCount;
    if (count >= static_cast<long long>(m_room.enterLimit)) {
        return kCongestion_High;
    }
    if (count >= static_cast<long long>(m_comfortCount)) {
        return kCongestion_MiddleHigh;
    }
    // The division is done in double and rounded up; integer division would put the mark for a
    // comfort count of 10 at 2 instead of 3.
    if (count >= static_cast<long long>(std::ceil(static_cast<double>(m_comfortCount) / 4.0))) {
        return kCongestion_Middle;
    }
    return kCongestion_Low;
}

bool QuestRoomSelectRecord::isComeIn() const
{
    switch (getCongestionState()) {
    case kCongestion_Low:
    case kCongestion_Middle:
        return true;
    // Past the comfort count the remaining places are kept for players with a friend, clan or
    // party member inside. A full room refuses them too.
    case kCongestion_MiddleHigh:
        return isCommunityMember();
    case kCongestion_High:
        return false;
    }
    return false;
}

void QuestRoomSelectRecord::setupState()
{
    const CongestionState state = getCongestionState();
    m_pLabelStateName->setText(LocalizeText::get("quest_texts", kStateKeys[state]).string_value());
    // Black is set first so that a label turned red earlier goes back when the state is no longer
    // High.
    setTextColour(*m_pLabelStateName, "black");
    if (state == kCongestion_High) {
        setTextColour(*m_pLabelStateName, "red");
    }
}

void QuestRoomSelectRecord::setupRoomNumber()
{
    // Old digits are removed first, so a repeated call replaces the number instead of appending to
    // it.
    m_pGroupRoomNumber->removeAllChildComponents();
    for (const char digit : std::to_string(m_room.chNumber)) {
        // Each digit picks its own image, so room 12 loads the pictures for 1 and 2 in that order.
        // A minus sign has no picture and is skipped.
        if (digit < '0' || digit > '9') {
            continue;
        }
        const std::string path = std::string("gui/quest/roomselect/roomselect_number") + digit + ".png";
        if (gui::Image* pImage = gui::Image::create(path)) {
            pImage->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            pImage->setAnchor(static_cast<int>(gui::Anchor::kVerticalCenter));
            m_pGroupRoomNumber->addChildComponent(pImage);
        }
    }
    // Alignment comes last because it has to place the complete set of digit images.
    m_pGroupRoomNumber->setupAlign();
}

// The target is held by a RefPtr, so a target that also owns this record must clear the callback
// with a null target, or the two keep each other alive.
void QuestRoomSelectRecord::setCallBack(engine::Ref* pTarget, TapCallback callback)
{
    m_pTarget = pTarget;
    m_callback = pTarget ? std::move(callback) : nullptr;
}

void QuestRoomSelectRecord::setJoinFlag(int flags)
{
    m_joinFlag = flags;
    // Refilling the pending set restarts the turn at the first icon in the order friend, clan,
    // party.
    m_pendingJoinFlag = flags;
    setupState();
}

// Each call moves on by one icon and the elapsed time is ignored, so the caller's rhythm sets how
// long an icon stays. With flags 5 (friend and party), the first call shows friend and leaves 4
// pending, the second shows party and refills the set to 5, and the third shows friend again.
void QuestRoomSelectRecord::update(float /*delta*/)
{
    if (m_joinFlag == 0) {
        return;
    }
    for (gui::Image* pImage : {m_pImageFriend.get(), m_pImageClan.get(), m_pImageParty.get()}) {
        pImage->setVisible(false);
    }
    struct Icon {
        int bit;
        gui::Image* pImage;
    };
    for (const Icon& icon : {Icon{kJoinFriend, m_pImageFriend.get()}, Icon{kJoinClan, m_pImageClan.get()},
                             Icon{kJoinParty, m_pImageParty.get()}}) {
        if ((m_pendingJoinFlag & icon.bit) != 0) {
            icon.pImage->setVisible(true);
            m_pendingJoinFlag &= ~icon.bit;
            break;
        }
    }
    if (m_pendingJoinFlag == 0) {
        m_pendingJoinFlag = m_joinFlag;
    }
}

// Read back from the images themselves; update hides all three before showing one, so the order of
// these tests doesn't matter.
int QuestRoomSelectRecord::getShownJoinIcon() const
{
    if (m_pImageFriend->isVisible()) {
        return kJoinFriend;
    }
    if (m_pImageClan->isVisible()) {
        return kJoinClan;
    }
    return m_pImageParty->isVisible() ? kJoinParty : 0;
}

void QuestRoomSelectRecord::onTapRoom(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (isComeIn()) {
        if (m_callback) {
            // The local reference keeps the target alive through the call, even if the callback
            // resets this record's own m_pTarget.
            const engine::RefPtr<engine::Ref> pTarget = m_pTarget;
            m_callback(cc_make_capsule(m_room.fieldUID));
        }
        return;
    }
    // Low and Middle rooms were let in above, so the refusal is either a full room or a MiddleHigh
    // one without a community member.
    const char* key = getCongestionState() == kCongestion_High ? "quest_roomselect_limit_message.high"
                                                               : "quest_roomselect_limit_message.middlehigh";
    NotifyWindow::Parameter parameter;
    NotifyWindow::PopUpMessage(LocalizeText::get("quest_texts", key).string_value(), parameter, nullptr);
}

} // namespace jqv
