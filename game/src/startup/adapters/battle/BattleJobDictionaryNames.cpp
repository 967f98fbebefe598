/*
 * Looks a job up in the dictionary, with one override serving both ports; an unknown id leaves
 * name untouched.
 */
#include "startup/adapters/battle/BattleJobDictionaryNames.h"

#include "item/job/JobInfoDictionary.h"

namespace jqv {

bool BattleJobDictionaryNames::findJobName(int jobId, std::string& name) const
{
    const JobInfo* pJob = JobInfoDictionary::find(jobId);
    if (!pJob) {
        return false;
    }
    name = pJob->getName();
    return true;
}

} // namespace jqv
