#include "item/job/JobAbilityStatusInfoReceiver.h"

#include "item/job/JobAbilityStatusChangeTable.h"

#include "protocol/common/t_CUID.h"
#include "protocol/item_fusion_garage/e_JobAbilityStatusInfoDevideSendParam.h"
#include "protocol/item_fusion_garage/t_arrJobAbilityItemStatusEnhancement.h"

namespace jqv {

std::uint64_t JobAbilityStatusInfoReceiver::toCUID(const GmClProto::t_CUID& cuid)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cuid.high)) << 32) |
           static_cast<std::uint32_t>(cuid.low);
}

void JobAbilityStatusInfoReceiver::receiveDevideSendInfo(
    const GmClProto::t_CUID& cuid, const GmClProto::e_JobAbilityStatusInfoDevideSendParam& param)
{
    if (param.value ==
        GmClProto::e_JobAbilityStatusInfoDevideSendParam::E_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_START) {
        JobAbilityStatusChangeTable::initialize(toCUID(cuid)).beginDevideReceive();
        return;
    }
    JobAbilityStatusChangeTable::getInstance().endDevideReceive();
}

void JobAbilityStatusInfoReceiver::receiveInfo(const GmClProto::t_CUID& cuid, int job,
                                               const GmClProto::t_arrJobAbilityItemStatusEnhancement& items,
                                               const GmClProto::t_JobAbilityStatusEnhancement& character)
{
    JobAbilityStatusChangeTable& table = JobAbilityStatusChangeTable::getInstance();
    if (table.getOwner() != toCUID(cuid)) {
        return;
    }
    JobAbilityStatusChange change(items, character);
    if (job == JobAbilityStatusChangeTable::kCharacterJob) {
        table.setCharacterAbilityStatusInfo(std::move(change));
    } else {
        table.addJobAbilityStatusInfo(job, std::move(change));
    }
}

} // namespace jqv
