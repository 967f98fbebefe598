/*
 * Hands job messages to static receivers and stores nothing. The job table goes to the dictionary,
 * while the ability status data and its divided-send parameter both go to the same status
 * receiver, each with the character's CUID so that the two can be matched.
 */
#include "startup/adapters/network/NetworkJobTables.h"

#include "item/job/JobAbilityStatusInfoReceiver.h"
#include "item/job/JobInfoDictionary.h"

namespace jqv {

void NetworkJobTables::receiveTable(const GmClProto::t_arrJobChangeInfo& table)
{
    JobInfoDictionary::receiveTable(table);
}

void NetworkJobTables::receiveInfo(const GmClProto::t_CUID& cuid, int job,
                                   const GmClProto::t_arrJobAbilityItemStatusEnhancement& items,
                                   const GmClProto::t_JobAbilityStatusEnhancement& character)
{
    JobAbilityStatusInfoReceiver::receiveInfo(cuid, job, items, character);
}

void NetworkJobTables::receiveDevideSendInfo(const GmClProto::t_CUID& cuid,
                                             const GmClProto::e_JobAbilityStatusInfoDevideSendParam& param)
{
    JobAbilityStatusInfoReceiver::receiveDevideSendInfo(cuid, param);
}

} // namespace jqv
