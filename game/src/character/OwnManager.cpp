/*
 * Keeps the single record of the logged-in character and announces its changes. A setter stores
 * the new value first and raises the matching event afterwards, so a listener that reads the
 * getters finds the new state. Parameter and sixth-sense changes also go to the CharacterStatus
 * object, whose result comes back through onStatusChanged and leaves as UpdateStatus. The instance
 * exists between initialize and terminate; outside that span getInstance returns null.
 */
#include "character/OwnManager.h"

#include "base/object/CCCapsule.h"
#include "character/NamePrefixRequest.h"

#include "protocol/login_social_field.h"

#include <algorithm>
#include <utility>

namespace jqv {

namespace {

std::unique_ptr<OwnManager>& instance()
{
    // A function-local static is built on first use, so callers do not depend on the
    // initialisation order of other files.
    static std::unique_ptr<OwnManager> s_pInstance;
    return s_pInstance;
}

} // namespace

const std::vector<e_EventFlagsType>& OwnManager::keptEventFlags()
{
    // This order also becomes the order of m_eventFlags after a synchronisation, because
    // receiveEventFlags walks this list.
    static const std::vector<e_EventFlagsType> s_flags{
        10, 11, 12, 13, 14, 90,  91, 20, 21, 22, 24, 25, 26, 30, 31, 32, 46, 47, 48, 49, 50, 40, 41,
        42, 43, 44, 45, 92, 110, 60, 61, 62, 63, 69, 64, 65, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79};
    return s_flags;
}

void OwnManager::initialize()
{
    if (!instance()) {
        instance() = std::make_unique<OwnManager>();
    }
}

bool OwnManager::isInitialized()
{
    return instance() != nullptr;
}

OwnManager* OwnManager::getInstance()
{
    return instance().get();
}

void OwnManager::terminate()
{
    // Destroys the record, so pointers from getInstance dangle afterwards. A later initialize
    // builds a new one with default values and no listeners.
    instance().reset();
}

namespace {

// Max HP, HP, job, level, personal status with overall power, hunter rank.
constexpr std::uint32_t kStatusMask = 0x090F;

} // namespace

OwnManager::OwnManager() : m_pCharacterStatus(CharacterStatus::create())
{
    m_pCharacterStatus->setChangeHandler(this);
    character::resetNamePrefixRequest();
}

OwnManager::~OwnManager()
{
    // The status object is reference counted and may outlive this one, so the raw handler pointer
    // is cleared before anything else. Clearing it ahead of stopWatching also keeps that call from
    // reporting back into a half-destroyed record.
    m_pCharacterStatus->setChangeHandler(nullptr);
    m_pCharacterStatus->stopWatching();
}

void OwnManager::setLoginCUID(std::uint64_t cuid)
{
    m_loginCUID = cuid;
    character::resetNamePrefixRequest();
}

void OwnManager::setNamePrefix(const character::NamePrefix& prefix)
{
    m_namePrefix = prefix;
    // The name prefix request code keeps its own accepted prefix, which has to follow the one
    // stored here.
    character::setAcceptedNamePrefix(prefix);
}

void OwnManager::setCurrentEP(int ep)
{
    m_currentEP = ep;
    raise(UpdateCurrentEP, cc_make_capsule(ep));
}

void OwnManager::setPaymentPoint(std::uint32_t point, std::uint32_t freePoint)
{
    m_paymentPoint = PaymentPoint{point, freePoint};
    // Listeners get only the sum: 300 points and 50 free points arrive as 350. The split is
    // already stored, so they can read it from getPaymentPoint.
    raise(UpdatePaymentPoint, cc_make_capsule(static_cast<unsigned int>(point + freePoint)));
}

void OwnManager::setPlayerParam(const GmClProto::t_ObjectParamOne& record)
{
    // The record is merged before the event and the recalculation, since both read the merged
    // parameters rather than the record.
    m_playerParam.applyObjectParam(record);
    raise(UpdatePlayerParam, cc_make_capsule(m_playerParam));
    // Tests the record's own mask, so an update of experience alone (0x0010) asks for no
    // recalculation, while one of HP (0x0002) does.
    if ((record.ulMask & kStatusMask) != 0) {
        m_pCharacterStatus->setCUID(m_loginCUID);
        // Taken from the merged parameters: a record without a job still passes on the last known
        // one.
        m_pCharacterStatus->setJobID(m_playerParam.getJobID());
        m_pCharacterStatus->requestCalculation();
    }
}

void OwnManager::setSixthSenseInfo(const GmClProto::t_GmBasicStatus& status,
                                   const SixthSenseJobAbilityStatusEnhancement& enhancement)
{
    m_pCharacterStatus->setSixthSenseInfo(status, enhancement);
    m_pCharacterStatus->requestCalculation();
}

void OwnManager::onStatusChanged(const GmClProto::t_GmBasicStatus& status)
{
    raise(UpdateStatus, cc_make_capsule(status));
}

void OwnManager::setShapeInfo(const ShapeInfo& shapeInfo)
{
    m_shapeInfo = shapeInfo;
    raise(UpdateShapeInfo, cc_make_capsule(m_shapeInfo));
}

void OwnManager::setProfile(const std::string& profile)
{
    m_profile = profile;
    raise(UpdateProfile, cc_make_capsule(m_profile));
}

void OwnManager::setHunterID(const HunterID& hunterID)
{
    // Leaves before the event, so receiving the same ID again causes no redraw.
    if (hunterID == m_hunterID) {
        return;
    }
    m_hunterID = hunterID;
    raise(UpdateHunterID, cc_make_capsule(m_hunterID));
}

void OwnManager::receiveGiftUpdateInfo(const GiftUpdateInfo& info)
{
    m_giftUpdateInfo = info;
    raise(UpdateGift, cc_make_capsule(m_giftUpdateInfo));
}

void OwnManager::receiveEventFlags(const GmClProto::t_EventFlags& flags)
{
    // A synchronisation replaces the whole set: a flag raised locally is lost unless the record
    // has it too, and a received flag outside keptEventFlags is ignored. One event follows the
    // complete rebuild instead of one per flag.
    m_eventFlags.clear();
    const EventFlags received(flags);
    for (const e_EventFlagsType flag : keptEventFlags()) {
        if (received.isEnable(flag)) {
            locallyOnFlag(flag);
        }
    }
    raise(UpdateEventFlags);
}

bool OwnManager::isEventFlagStand(e_EventFlagsType flag) const
{
    return std::find(m_eventFlags.begin(), m_eventFlags.end(), flag) != m_eventFlags.end();
}

void OwnManager::locallyOnFlag(e_EventFlagsType flag)
{
    // Keeps each flag in the list at most once, which is why locallyFallFlag can stop after
    // erasing the first match. Neither method raises an event.
    if (!isEventFlagStand(flag)) {
        m_eventFlags.push_back(flag);
    }
}

void OwnManager::locallyFallFlag(e_EventFlagsType flag)
{
    const auto found = std::find(m_eventFlags.begin(), m_eventFlags.end(), flag);
    if (found != m_eventFlags.end()) {
        m_eventFlags.erase(found);
    }
}

void OwnManager::receivePvPInfo(int battlePoint, int winningStreakCount, std::uint64_t teamUID, int jobID)
{
    const PvPInfo info(teamUID, battlePoint, winningStreakCount, jobID);
    if (m_pPvPInfo) {
        *m_pPvPInfo = info;
    } else {
        // Reached on the first information and again after a warp has reset the pointer. Anyone
        // still holding the object from before the warp keeps the old values and has to fetch the
        // new pointer.
        m_pPvPInfo = std::make_shared<PvPInfo>(info);
    }
    raise(UpdatePvPInfo);
}

void OwnManager::receivePvPBattleRecord(std::shared_ptr<character::PvPBattleRecord> pRecord)
{
    m_pPvPBattleRecord = std::move(pRecord);
    raise(UpdatePvPBattleRecord);
}

void OwnManager::onWarpBegan()
{
    // Drops only this record's share; other holders keep their object alive. Listeners reading
    // getPvPInfo after the event get null.
    m_pPvPInfo.reset();
    raise(UpdatePvPInfo);
}

bool OwnManager::onWarpBegan(const warp::WarpData&)
{
    // The observer callback needs nothing from the warp data and shares the path of the overload
    // without arguments.
    onWarpBegan();
    return true;
}

bool OwnManager::onWarpInfoReceived(const warp::WarpDestinationData& destination)
{
    // The four setters raise nothing themselves, so the single event comes when field, channel,
    // name and area already belong together.
    setFieldID(destination.fieldID);
    setChNumber(destination.chNumber);
    setFieldName(destination.fieldName);
    setAreaID(destination.areaID);
    raise(UpdateFieldInfo);
    return true;
}

void OwnManager::raise(EventType type, engine::Ref* pArgument)
{
    event.dispatchEvent(type, pArgument);
}

} // namespace jqv
