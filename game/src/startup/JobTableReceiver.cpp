/*
 * Splits the session's job messages between two receivers: the job table goes to the dictionary,
 * the ability status messages to the status info receiver. Both kinds of status message carry a
 * cuid and end at the same class, which gets them in order of arrival.
 */
#include "startup/JobTableReceiver.h"

#include "item/job/JobAbilityStatusInfoReceiver.h"
#include "item/job/JobInfoDictionary.h"

namespace jqv {

void JobTableReceiver::receiveTable(const GmClProto::t_arrJobChangeInfo& table)
{
    JobInfoDictionary::receiveTable(table);
}

void JobTableReceiver::receiveInfo(const GmClProto::t_CUID& cuid, int job,
                                   const GmClProto::t_arrJobAbilityItemStatusEnhancement& items,
                                   const GmClProto::t_JobAbilityStatusEnhancement& character)
{
    JobAbilityStatusInfoReceiver::receiveInfo(cuid, job, items, character);
}

void JobTableReceiver::receiveDevideSendInfo(const GmClProto::t_CUID& cuid,
                                             const GmClProto::e_JobAbilityStatusInfoDevideSendParam& param)
{
    JobAbilityStatusInfoReceiver::receiveDevideSendInfo(cuid, param);
}

} // namespace jqv
