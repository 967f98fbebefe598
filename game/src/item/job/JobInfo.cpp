/*
 * Turns one protocol job record into the values a JobInfo holds. The protocol constructor converts
 * the name, the status and the equipment list, then delegates to the field-by-field constructor,
 * so the members are filled in one place.
 */
#include "item/job/JobInfo.h"

#include "protocol/item_fusion_garage/t_JobChangeInfo.h"

#include <utility>

namespace jqv {

namespace {

// Keeps the order of the message and its duplicates; an empty list gives an empty vector.
std::vector<JobInfo::EffectiveEquipmentInfo> toEquipments(const GmClProto::t_JobChangeInfo& info)
{
    std::vector<JobInfo::EffectiveEquipmentInfo> equipments;
    equipments.reserve(info.arrEffectiveEquipmentInfo.get().size());
    for (const auto& equipment : info.arrEffectiveEquipmentInfo.get()) {
        equipments.push_back({static_cast<item::category::ID>(equipment.eItemCategory)});
    }
    return equipments;
}

} // namespace

// The name and the equipment list come in by value and are moved on, so temporaries cost no extra
// copy.
JobInfo::JobInfo(int jobId, std::string name, int level, int levelCap, int exp, int nextExp, int price,
                 bool canJobChange, const common::gmcl::BasicStatus& baseStatus,
                 std::vector<EffectiveEquipmentInfo> equipments)
    : m_jobId(jobId), m_name(std::move(name)), m_level(level), m_levelCap(levelCap), m_exp(exp),
      m_nextExp(nextExp), m_price(price), m_canJobChange(canJobChange), m_baseStatus(baseStatus),
      m_equipments(std::move(equipments))
{
}

JobInfo::JobInfo(const GmClProto::t_JobChangeInfo& info)
    : JobInfo(info.eJobID, std::string(info.strName.c_str(), info.strName.size()), info.iLevel,
              info.iLevelCap, info.iExp, info.iNextExp, info.iPrice, info.canJobChange,
              common::gmcl::BasicStatus(info.status), toEquipments(info))
{
}

} // namespace jqv
