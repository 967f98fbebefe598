/*
 * Forwards the network side's calls to the OwnManager singleton, creating it on demand. Parameter
 * getters read the merged PlayerParam, so they answer with its defaults until a record has
 * arrived. Two calls do more than pass values through: the PvP one joins the team UID from its
 * halves, and the name prefix response goes to the request code instead of the record.
 */
#include "character/OwnManagerPort.h"

#include "character/NamePrefixRequest.h"
#include "character/OwnManager.h"

#include "protocol/battle_quest.h"

namespace jqv {

namespace {

OwnManager& own()
{
    // Does nothing while a record exists, so it is cheap to repeat and the dereference below never
    // meets null. After terminate, the next port call that comes through here starts a fresh
    // record.
    OwnManager::initialize();
    return *OwnManager::getInstance();
}

std::uint64_t toTeamUID(const GmClProto::t_PvPTeamUID& teamUID)
{
    // Each half is cut to 32 unsigned bits before widening, so a negative low half cannot spread
    // its sign over the high one: high 1 and low -1 give 0x1FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(teamUID.high)) << 32) |
           static_cast<std::uint32_t>(teamUID.low);
}

} // namespace

void OwnManagerPort::setLoginCUID(std::uint64_t cuid)
{
    own().setLoginCUID(cuid);
}

std::uint64_t OwnManagerPort::getLoginCUID() const
{
    return own().getLoginCUID();
}

std::string OwnManagerPort::getProfile() const
{
    return own().getProfile();
}

void OwnManagerPort::setProfile(const std::string& profileText)
{
    own().setProfile(profileText);
}

void OwnManagerPort::setPlayerParam(const GmClProto::t_ObjectParamOne& param)
{
    own().setPlayerParam(param);
}

void OwnManagerPort::setPaymentPoint(unsigned point, unsigned freePoint)
{
    own().setPaymentPoint(point, freePoint);
}

int OwnManagerPort::getHunterRank() const
{
    return own().getPlayerParam().getHunterRank();
}

int OwnManagerPort::getJobID() const
{
    return own().getPlayerParam().getJobID();
}

int OwnManagerPort::getLevel() const
{
    return static_cast<int>(own().getPlayerParam().getLevel());
}

int OwnManagerPort::getOverallPower() const
{
    return own().getPlayerParam().getOverallPower();
}

void OwnManagerPort::receiveGiftUpdateInfo(const GiftUpdateInfo& info)
{
    own().receiveGiftUpdateInfo(info);
}

void OwnManagerPort::receivePvPInfo(int battlePoint, int winningStreakCount,
                                    const GmClProto::t_PvPTeamUID& teamUID, int jobID)
{
    own().receivePvPInfo(battlePoint, winningStreakCount, toTeamUID(teamUID), jobID);
}

void OwnManagerPort::receiveEventFlags(const GmClProto::t_EventFlags& flags)
{
    own().receiveEventFlags(flags);
}

void OwnManagerPort::receiveSetNamePrefixResponse(unsigned requestId, const GmClProto::chat_result& result)
{
    // Bypasses own(), so a response does not create a record.
    character::receiveSetNamePrefixResponse(requestId, result);
}

} // namespace jqv
