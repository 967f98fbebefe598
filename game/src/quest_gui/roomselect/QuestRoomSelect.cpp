/*
 * Lets the player pick a room of a field, either to move there or to accept a quest in it. init
 * sends the field request; the answer arrives through the event listener, which exists from
 * onEnter to onExit, and fills m_fieldInfo, from which the rows are built. A web request then adds
 * a join flag per row, and update turns the join icons. A tapped row leads to a field change or,
 * after a confirmation where needed, to the quest accept. From then on m_isRequesting blocks
 * further taps and closing until callbackBtnAcceptError releases it.
 */
#include "quest_gui/roomselect/QuestRoomSelect.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/field/QuestFieldInfo.h"
#include "network/webapi/WebApi.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/board/QuestAcceptConfirmDeparture.h"
#include "quest_gui/port/LocationBonusPort.h"
#include "quest_gui/roomselect/QuestRoomSelectRecord.h"

#include "base/json11/Json.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace jqv {

namespace {

// Each row starts this much later than the one above it, so the third row waits 0.08 s.
constexpr float kRowDelayStep = 0.04f;
constexpr float kRowStageInSeconds = 0.2f;

// Splits the value the way FieldInfo joined it: 4294967301 becomes high 1 and low 5.
GmClProto::t_FieldUID toFieldUID(std::uint64_t value)
{
    GmClProto::t_FieldUID uid;
    uid.high = static_cast<std::uint32_t>(value >> 32);
    uid.low = static_cast<std::uint32_t>(value);
    return uid;
}

// A room identity as the community web API writes it: a decimal unsigned 64-bit number.
bool parseFieldUID(const std::string& text, std::uint64_t& value)
{
    // The largest 64-bit value, 18446744073709551615, has 20 digits. The digit check is needed
    // because strtoull would also accept leading spaces and a sign, and would turn "-1" into the
    // largest value.
    if (text.empty() || text.size() > 20 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // strtoull sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure. 99999999999999999999 has 20 digits and is rejected through this check.
    errno = 0;
    char* pEnd = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &pEnd, 10);
    if (errno != 0 || pEnd != text.c_str() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

// The home screen starts no tutorial over the room selection. Only a front HUD that exists is told:
// making one here would build the HUD outside its layer.
void setFrontHudRoomSelectOpen(bool open)
{
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->m_isRoomSelectOpen = open;
    }
}

} // namespace

QuestRoomSelect* QuestRoomSelect::create(RoomSelectType type, const engine::Rect& rect, int fieldID,
                                         std::uint32_t useEnchantBits, std::uint32_t freeEnchantBits,
                                         int questID, std::uint64_t issueUID,
                                         const MercenaryListBody& mercenary, const Characters& nearby)
{
    auto* pWindow = new QuestRoomSelect();
    return engine::finishCreate(pWindow, pWindow->init(type, rect, fieldID, useEnchantBits, freeEnchantBits,
                                                       questID, issueUID, mercenary, nearby));
}

QuestRoomSelect::~QuestRoomSelect() = default;

bool QuestRoomSelect::init(RoomSelectType type, const engine::Rect& rect, int fieldID,
                           std::uint32_t useEnchantBits, std::uint32_t freeEnchantBits, int questID,
                           std::uint64_t issueUID, const MercenaryListBody& mercenary,
                           const Characters& nearby)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Must be set before setInfo, which chooses the header by type.
    m_type = type;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    m_pBtnReturn = m_pRoot->findChildComponentByName<gui::Button>("btnReturn");
    m_pListRoomRecord = m_pRoot->findChildComponentByName<gui::ScrollArea>("listRoomRecord");
    m_pGroupRoomNumber = m_pRoot->findChildComponentByName<gui::Group>("groupRoomnumber");
    m_pLabelRoomNumber = m_pRoot->findChildComponentByName<gui::Label>("labelRoomnumber");
    m_pGroupContents = m_pRoot->findChildComponentByName<gui::Group>("groupContents");
    m_pImageBGVerQuest = m_pRoot->findChildComponentByName<gui::Image>("imageBGVerQuest");
    m_pImageTitle = m_pRoot->findChildComponentByName<gui::Image>("imageTitle");
    // One missing component fails init, so the other methods use these pointers unchecked.
    if (!m_pBtnReturn || !m_pListRoomRecord || !m_pGroupRoomNumber || !m_pLabelRoomNumber ||
        !m_pGroupContents || !m_pImageBGVerQuest || !m_pImageTitle) {
        return false;
    }
    m_pBtnReturn->addEventHandler(this, static_cast<EventAction>(&QuestRoomSelect::onTapReturn),
                                  gui::kEvent_TouchUpInside, nullptr);
    addChildComponent(m_pRoot.get());
    setInfo(fieldID);
    // These values wait here until a room is tapped; the field request above does not need them.
    m_useEnchantBits = useEnchantBits;
    m_freeEnchantBits = freeEnchantBits;
    m_questID = questID;
    m_issueUID = issueUID;
    m_mercenary = mercenary;
    m_nearbyCharacters = nearby;
    applyToTransformFromAnchorRecursive();
    startTitleAnimation();
    return true;
}

// Drops the old rows at once, so the list stays empty until the answer for the new field arrives.
// The field type shows the player's current channel number, or 0 without an OwnManager; the quest
// type shows its own background instead.
void QuestRoomSelect::setInfo(int fieldID)
{
    clearRecords();
    m_fieldID = fieldID;
    m_pGroupRoomNumber->setVisible(false);
    m_pImageBGVerQuest->setVisible(false);
    if (m_type == kRoomSelectType_Field) {
        m_pGroupRoomNumber->setVisible(true);
        const OwnManager* pOwn = OwnManager::getInstance();
        m_pLabelRoomNumber->setText(std::to_string(pOwn ? pOwn->getChNumber() : 0));
    } else if (m_type == kRoomSelectType_Quest) {
        m_pImageBGVerQuest->setVisible(true);
    }
    QuestManager::getInstance().sendQuestFieldInfo(fieldID);
}

// The title starts hidden, so it is not seen at its final place before the first step runs. It
// then jumps left by its own width, turns opaque and slides back in 0.2 s; both moves are relative
// and cancel out, so it ends where the layout put it.
void QuestRoomSelect::startTitleAnimation()
{
    const float width = m_pImageTitle->getContentSize().width;
    m_pImageTitle->setOpacity(0);
    m_pImageTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0f, engine::Vec2(-width, 0.0f)), engine::FadeTo::create(0.0f, 255),
         engine::MoveBy::create(0.2f, engine::Vec2(width, 0.0f))}));
}

void QuestRoomSelect::recvQuestFieldInfo_Response(engine::Ref* pObject)
{
    const auto* pInfo = dynamic_cast<const QuestFieldInfo*>(pObject);
    // A null object or one of another type is ignored, and the present rows stay.
    if (!pInfo) {
        return;
    }
    m_fieldInfo = FieldInfo(*pInfo);
    buildRecords();
}

// The callbacks capture a raw this, and a record may be held elsewhere too, so they are cut before
// the window lets its records go. Icon turning stops until the next relation answer.
void QuestRoomSelect::clearRecords()
{
    for (const engine::RefPtr<QuestRoomSelectRecord>& pRecord : m_records) {
        pRecord->setCallBack(nullptr, nullptr);
    }
    m_records.clear();
    m_isJoinIconTurning = false;
}

// Rebuilds the rows from m_fieldInfo, shortening the empty tail of the list: rooms are shown up to
// the last occupied one plus kRoomsAfterLastOccupied more.
void QuestRoomSelect::buildRecords()
{
    clearRecords();
    const std::vector<RoomInfo>& rooms = m_fieldInfo.rooms;
    std::size_t last = 0;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i].enterCount >= 1) {
            last = i;
        }
    }
    // With the last occupied room at index 4, end is 5 + kRoomsAfterLastOccupied, or the number of
    // rooms if that is smaller. With no room occupied, last stays 0 and the first rooms are still
    // shown; without rooms, end is 0.
    const std::size_t end = std::min(rooms.size(), last + kRoomsAfterLastOccupied + 1);
    // The comfort count is a server number; a value past the int range counts as the highest.
    const auto comfort =
        static_cast<std::int32_t>(std::min<std::uint32_t>(m_fieldInfo.comfortCount, 0x7fffffff));
    for (std::size_t i = 0; i < end; ++i) {
        engine::RefPtr<QuestRoomSelectRecord> pRecord(
            QuestRoomSelectRecord::create(m_pListRoomRecord.get(), rooms[i], comfort));
        // A row that could not be created is left out, so m_records can be shorter than end and
        // its indices need not match those of rooms.
        if (!pRecord) {
            continue;
        }
        pRecord->setCallBack(this, [this](engine::Ref* pObject) { callbackBtnRoomSelect(pObject); });
        m_records.push_back(pRecord);
    }
    float delay = 0.0f;
    for (const engine::RefPtr<QuestRoomSelectRecord>& pRecord : m_records) {
        gui::Component* pRoot = pRecord->getRoot();
        // Hidden until its stage-in action runs. If the spawner or the action is missing, the row
        // is made opaque directly, since it would otherwise stay invisible.
        pRoot->setOpacity(0);
        const gui::IActionSpawner::Arguments args{std::to_string(delay)};
        const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconStageIn");
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kRowStageInSeconds, &args) : nullptr) {
            pRoot->runAction(pAction);
        } else {
            pRoot->setOpacity(255);
        }
        delay += kRowDelayStep;
    }
    // Sent after the rows exist, because the answer is matched against them.
    requestRelationField();
}

void QuestRoomSelect::requestRelationField()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    const std::vector<webapi::Parameter> params{{"cuid", std::to_string(pOwn ? pOwn->getLoginCUID() : 0)},
                                                {"fid", std::to_string(m_fieldID)}};
    webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, "relation_field", params, this,
                 &QuestRoomSelect::responseRelationField);
}

// A status outside 200 to 299 leaves the rows without flags and the icons still. A body that does
// not parse gives a value that is no array, so no flag is set, but the turning below starts all
// the same.
void QuestRoomSelect::responseRelationField(int status, const std::string& body)
{
    if (status < 200 || status > 299) {
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (answer.is_array()) {
        for (const json11::Json& element : answer.array_items()) {
            std::uint64_t fieldUID = 0;
            // The id is taken only as a string: json11 holds numbers as double, which is exact
            // only up to 2 to the power of 53 and could name the wrong room.
            if (!element["fielduid"].is_string() ||
                !parseFieldUID(element["fielduid"].string_value(), fieldUID)) {
                continue;
            }
            // The answer may name a room that has no row, such as one cut from the tail; it is
            // passed over.
            if (QuestRoomSelectRecord* pRecord = getRecord(fieldUID)) {
                pRecord->setJoinFlag(element["flag"].is_number() ? element["flag"].int_value() : 0);
            }
        }
    }
    m_isJoinIconTurning = true;
    m_joinIconSeconds = 0.0f;
    // Gives the rows a first update now instead of after a full kJoinIconSeconds.
    for (const engine::RefPtr<QuestRoomSelectRecord>& pRecord : m_records) {
        pRecord->update(0.0f);
    }
}

// Linear search; null when no row shows that room.
QuestRoomSelectRecord* QuestRoomSelect::getRecord(std::uint64_t fieldUID) const
{
    for (const engine::RefPtr<QuestRoomSelectRecord>& pRecord : m_records) {
        if (pRecord->getFieldUID() == fieldUID) {
            return pRecord.get();
        }
    }
    return nullptr;
}

void QuestRoomSelect::update(float delta)
{
    MenuContentWindow::update(delta);
    if (m_isJoinIconTurning) {
        // One clock serves all rows, so their icons turn in step. The period is subtracted instead
        // of resetting to zero, so the overshoot of a long frame counts towards the next turn.
        m_joinIconSeconds += delta;
        if (m_joinIconSeconds >= kJoinIconSeconds) {
            m_joinIconSeconds -= kJoinIconSeconds;
            for (const engine::RefPtr<QuestRoomSelectRecord>& pRecord : m_records) {
                pRecord->update(kJoinIconSeconds);
            }
        }
    }
    if (m_isRequesting) {
        m_requestSeconds += delta;
        // Releasing the request also resets its clock, so the warning is written once per request
        // and the player can choose again.
        if (m_requestSeconds >= kAnswerTimeoutSeconds) {
            log::push(log::Quest, log::Warning, "QuestRoomSelect: no answer from the server after %.0f s",
                      static_cast<double>(kAnswerTimeoutSeconds));
            callbackBtnAcceptError();
        }
    }
}

// Locks the window for one request and starts its timeout from zero; a stale count would end the
// new request early.
void QuestRoomSelect::startRequesting()
{
    m_isRequesting = true;
    m_requestSeconds = 0.0f;
}

// Handles a tapped row. The record passes its room identity in a capsule; another object, or a tap
// while a request is pending, is ignored.
void QuestRoomSelect::callbackBtnRoomSelect(engine::Ref* pObject)
{
    const auto* pCapsule = dynamic_cast<const CCCapsule<std::uint64_t>*>(pObject);
    if (m_isRequesting || !pCapsule) {
        return;
    }
    m_selectedFieldUID = pCapsule->getValue();
    if (m_type == kRoomSelectType_Field) {
        // Without a connection the window is not locked, so the room can be tapped again.
        if (GmClContract* pContract = NetworkManager::getGmCl()) {
            startRequesting();
            pContract->S_GMCL_FIELD_SELECT_REQ_Response(toFieldUID(m_selectedFieldUID));
        }
        return;
    }
    if (m_type != kRoomSelectType_Quest) {
        return;
    }
    // A quest that cannot be found ends the tap without a request.
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    // The cases: no enchant bits and money 0 accepts at once; no bits and money 500 asks about
    // money; bits set and money 0 asks about the enchant; bits set and money 500 asks about both.
    const int money = pSrc->getConditionMin(3);
    int flags = QuestAcceptConfirmDeparture::kConfirmMoney;
    if (m_useEnchantBits != 0) {
        flags = QuestAcceptConfirmDeparture::kConfirmEnchant |
                (money > 0 ? QuestAcceptConfirmDeparture::kConfirmMoney : 0);
    } else if (money < 1) {
        onAcceptBufEnchantConfirmCallback(true);
        return;
    }
    QuestAcceptConfirmDeparture::Param param;
    param.flags = flags;
    // The callback holds a strong reference, so the window stays alive for as long as the
    // confirmation keeps the callback, even if it is closed meanwhile.
    const engine::RefPtr<QuestRoomSelect> pKept(this);
    param.callback = [pKept](bool ok) { pKept->onAcceptBufEnchantConfirmCallback(ok); };
    param.questID = m_questID;
    param.enchantBits = m_useEnchantBits;
    param.freeEnchantCount = FeaturePorts::get<LocationBonusPort>().getBonusNum(
        LocationBonusPort::kBonusQuestEnchant, static_cast<int>(m_nearbyCharacters.size()), 0);
    QuestAcceptConfirmDeparture::open(param);
}

// Sends the accept for the room in m_selectedFieldUID, either after the confirmation or directly
// from the tap when there is nothing to confirm. A refusal sends nothing and leaves the rooms
// selectable.
void QuestRoomSelect::onAcceptBufEnchantConfirmCallback(bool ok)
{
    if (!ok) {
        return;
    }
    GmClProto::t_SelectMercenaryInfo mercenary;
    // Both identities are passed upper half first; the second cast keeps just the lower 32 bits.
    mercenary.cuid = GmClProto::t_CUID(static_cast<std::uint32_t>(m_mercenary.getCUID() >> 32),
                                       static_cast<std::uint32_t>(m_mercenary.getCUID()));
    mercenary.update_time = static_cast<std::uint32_t>(m_mercenary.getUpdateTime());
    const GmClProto::t_QuestIssueUID issueUID(static_cast<std::uint32_t>(m_issueUID >> 32),
                                              static_cast<std::uint32_t>(m_issueUID));
    // Free bits count only where the enchant is also chosen: with use bits 0110 and free bits
    // 0011, 0010 is sent as free.
    const int chosen = static_cast<int>(m_useEnchantBits);
    // Without a connection nothing was sent: the rooms stay selectable.
    if (!QuestManager::getInstance().sendQuestAccept(
            1, issueUID, toFieldUID(m_selectedFieldUID), mercenary, 0, GmClProto::t_CUID(),
            GmClProto::e_CommunityRelationKind(), chosen, static_cast<int>(m_freeEnchantBits) & chosen,
            m_nearbyCharacters)) {
        return;
    }
    // The lock and the friend request follow only after a successful send.
    startRequesting();
    FeaturePorts::get<LocationBonusPort>().requestGpsPlayerFriendListAdd(m_nearbyCharacters);
}

// Unlocks the window after a failed or unanswered request. The window stays open, and the next tap
// overwrites the selected room.
void QuestRoomSelect::callbackBtnAcceptError()
{
    m_isRequesting = false;
    m_requestSeconds = 0.0f;
}

void QuestRoomSelect::close()
{
    // Closing is refused while a request is pending; the timeout in update ends that state at the
    // latest.
    if (!m_isRequesting) {
        gui::WindowManager::executeCloseWindow<QuestRoomSelect>();
    }
}

void QuestRoomSelect::onTapReturn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    close();
}

void QuestRoomSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is consumed here even when close refuses, so it does not reach the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        close();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestRoomSelect::onEnter()
{
    MenuContentWindow::onEnter();
    // The listener goes in onExit, before the window can go.
    QuestManager::event[kQuestEventFieldInfo].addEventListener(
        this, [this](engine::Ref* pObject) { recvQuestFieldInfo_Response(pObject); });
    setFrontHudRoomSelectOpen(true);
    scheduleUpdate();
}

// Undoes onEnter before the base class leaves. The listener captures a raw this and must not
// outlast the window. The rows go too, and since onEnter sends no request, a window entered again
// has none until another field answer arrives.
void QuestRoomSelect::onExit()
{
    QuestManager::event[kQuestEventFieldInfo].removeEventListener(this);
    setFrontHudRoomSelectOpen(false);
    unscheduleUpdate();
    clearRecords();
    MenuContentWindow::onExit();
}

} // namespace jqv
