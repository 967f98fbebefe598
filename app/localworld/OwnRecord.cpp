/*
 * Keeps the character's level, experience and poro and reports them to the client. Each change
 * alters the members first and sends afterwards, because the messages are filled from the members
 * as they stand at that moment. The login comes before any change, since it stores the owner id
 * that the later messages carry. Nothing here locks, so the calls must stay on one thread.
 */
#include "localworld/OwnRecord.h"

#include "localworld/EquipmentWorld.h"

#include "character/ObjectParam.h"
#include "item/status/BasicStatus.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/Procedure.h"

#include <cstdint>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::ObjectParam;

// The fields named to the client at login; later changes send a narrower mask. A bit missing here
// leaves its field unnamed in the login's record.
constexpr std::uint32_t kWholeRecord =
    ObjectParam::kMask_Job | ObjectParam::kMask_Level | ObjectParam::kMask_Exp | ObjectParam::kMask_NextExp |
    ObjectParam::kMask_Money | ObjectParam::kMask_HunterRank | ObjectParam::kMask_MaxEP |
    ObjectParam::kMask_EP | ObjectParam::kMask_Status;
constexpr int kHunterRank = 1;

} // namespace

// The same at each job level: nothing here depends on the record.
GmClProto::t_GmBasicStatus OwnRecord::hunterStatus()
{
    GmClProto::t_GmBasicStatus status;
    status.hitPoint = 100;
    status.attack = 10;
    status.defense = 20;
    status.hitRate = 1100;
    status.avoidRate = 50;
    status.criticalRate = 20;
    status.magicDefense = 10;
    return status;
}

void OwnRecord::logIn(testkit::ScriptedPeer& peer, const GmClProto::t_CUID& owner)
{
    m_owner = owner;
    sendJobs(peer);
    send(peer, kWholeRecord);
}

void OwnRecord::earn(testkit::ScriptedPeer& peer, std::uint32_t poro)
{
    m_poro += poro;
    send(peer, ObjectParam::kMask_Money);
}

bool OwnRecord::pay(testkit::ScriptedPeer& peer, std::uint32_t poro)
{
    // Compared before subtracting because the poro is unsigned: paying 150 out of 100 would wrap
    // round to a huge balance.
    if (m_poro < poro) {
        return false;
    }
    m_poro -= poro;
    send(peer, ObjectParam::kMask_Money);
    return true;
}

void OwnRecord::gain(testkit::ScriptedPeer& peer, std::uint32_t exp, std::uint32_t poro)
{
    // Kept because one gain can cross several levels, and the level message names both the old and
    // the new one.
    const std::uint32_t before = m_level;
    m_poro += poro;
    // At the cap the experience is dropped, but the poro above is still given and the record still
    // sent.
    if (m_level < kLevelCap) {
        m_exp += exp;
        levelUp();
    }
    const bool levelled = m_level != before;
    if (levelled) {
        sendJobs(peer);
    }
    send(peer, ObjectParam::kMask_Exp | ObjectParam::kMask_Money |
                   (levelled ? ObjectParam::kMask_Level | ObjectParam::kMask_NextExp : 0U));
    if (levelled) {
        peer.sendGameProcedure(procedure(
            Ids::FUNCTION_ID_S_GMCL_CHAR_LEVEL_MODIFY, GmClProto::ObjectUID(m_owner.high, m_owner.low),
            tavol::string(kHunterName), static_cast<int>(before), static_cast<int>(m_level),
            GmClProto::t_arrLevelModifyExtendEffectID()));
    }
}

void OwnRecord::levelUp()
{
    // A loop, since one gain can pay for more than one level: 330 experience at level 1 leaves 230
    // at level 2, which asks 200, then 30 at level 3, which asks 300.
    while (m_level < kLevelCap && m_exp >= m_nextExp) {
        m_exp -= m_nextExp;
        ++m_level;
        m_nextExp = nextExpOf(m_level);
    }
    // At the cap no experience is gained any more.
    if (m_level == kLevelCap) {
        m_exp = 0;
    }
}

// The hunter's row at the record's level, and the fighter, the job of the world's other characters,
// only named.
void OwnRecord::sendJobs(testkit::ScriptedPeer& peer) const
{
    GmClProto::t_JobChangeInfo hunter;
    hunter.eJobID = kHunterJob;
    hunter.strName = kHunterName;
    hunter.iLevel = static_cast<int>(m_level);
    hunter.iLevelCap = static_cast<int>(kLevelCap);
    hunter.iExp = static_cast<int>(m_exp);
    hunter.iNextExp = static_cast<int>(m_nextExp);
    hunter.status = hunterStatus();
    GmClProto::t_JobEffectiveEquipmentInfo swords;
    swords.eItemCategory = EquipmentWorld::kSwordCategory;
    hunter.arrEffectiveEquipmentInfo.add(swords);
    GmClProto::t_JobChangeInfo fighter;
    fighter.eJobID = EquipmentWorld::kFighterJob;
    fighter.strName = "Fighter";
    GmClProto::t_arrJobChangeInfo jobs;
    jobs.add(hunter);
    jobs.add(fighter);
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_JOB_CHANGE_INFO, m_owner, jobs));
}

// Every field as it stands; the mask names those the client takes.
void OwnRecord::send(testkit::ScriptedPeer& peer, std::uint32_t mask) const
{
    GmClProto::t_ObjectParamOne param;
    param.ulMask = mask;
    param.eJob = kHunterJob;
    param.ulLevel = m_level;
    param.ulExp = m_exp;
    param.ulNextExp = m_nextExp;
    param.ulMoney = m_poro;
    param.HunterRank = kHunterRank;
    param.maxEnergyPoint = kMaxEP;
    param.nowEnergyPoint = kMaxEP / 2;
    param.personalStatus = hunterStatus();
    // Worked out from the status set just above, so it has to follow that line.
    param.OverallPower = common::gmcl::BasicStatus(param.personalStatus).calcOverallPower();
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_OBJECT_PARAM, m_owner, param));
}

} // namespace vardel::localworld
