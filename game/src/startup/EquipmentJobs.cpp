#include "startup/EquipmentJobs.h"

#include "item/job/JobInfoDictionary.h"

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
    record.extra = pJob->getPrice();
    record.flag = pJob->canJobChange();
    record.baseStatus = pJob->getBaseStatus();
    for (const JobInfo::EffectiveEquipmentInfo& equipment : pJob->getEffectiveEquipments()) {
        record.categories.push_back(equipment.category);
    }
    return record;
}

} // namespace jqv
