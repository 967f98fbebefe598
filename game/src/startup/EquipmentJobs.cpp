/*
 * Answers job lookups and builds ability lists for the equipment screens from the job module.
 * findJob copies a dictionary entry into the port's own record, and createAbilityList wraps the
 * job list in an adapter, so the screens handle neither job type directly.
 */
#include "startup/EquipmentJobs.h"

#include "gui/ScrollArea.h"
#include "item/job/JobInfoDictionary.h"
#include "item/job/gui/JobAbilityList.h"
#include "startup/EquipmentJobAbilityListAdapter.h"
#include "system/object/CCMakeShared.h"

namespace jqv {

std::optional<EquipmentJobRecord> EquipmentJobs::findJob(int jobID) const
{
    const JobInfo* pJob = JobInfoDictionary::find(jobID);
    if (!pJob) {
        return std::nullopt;
    }
    // A copy: the record is replaced with the next job table.
    EquipmentJobRecord record;
    record.job = pJob->getJobId();
    record.name = pJob->getName();
    record.level = pJob->getLevel();
    record.levelCap = pJob->getLevelCap();
    record.experience = pJob->getExp();
    record.nextExperience = pJob->getNextExp();
    // Two record names say little: extra carries the job's price and flag the answer of
    // canJobChange.
    record.extra = pJob->getPrice();
    record.flag = pJob->canJobChange();
    record.baseStatus = pJob->getBaseStatus();
    // Only the category of each effective equipment is kept, in the job's own order.
    for (const JobInfo::EffectiveEquipmentInfo& equipment : pJob->getEffectiveEquipments()) {
        record.categories.push_back(equipment.category);
    }
    return record;
}

std::shared_ptr<EquipmentJobAbilityList> EquipmentJobs::createAbilityList(gui::ScrollArea* pArea,
                                                                          unsigned int rows)
{
    std::shared_ptr<JobAbilityList> pList = JobAbilityList::create(cc_make_shared(pArea), rows);
    // Null tells the caller that there is no list, instead of an adapter around nothing.
    if (!pList) {
        return nullptr;
    }
    return std::make_shared<EquipmentJobAbilityListAdapter>(std::move(pList));
}

} // namespace jqv
