#pragma once

#include "item/job/JobAbilityDetailOne.h"

#include <vector>

namespace jqv {

// The detailed abilities of one job, ordered by level and ability id.
class JobAbilityDetailList {
public:
    explicit JobAbilityDetailList(int job) : m_job(job) {}
    virtual ~JobAbilityDetailList() = default;

    int getJob() const { return m_job; }
    const std::vector<JobAbilityDetailOne>& getAbilities() const { return m_abilities; }

    // Each in turn before the first entry that does not come before it, so an equal entry goes after
    // the new one; the list is rebuilt once for them all.
    void addToListAndlowerBound(std::vector<JobAbilityDetailOne> details);

private:
    int m_job;
    std::vector<JobAbilityDetailOne> m_abilities;
};

} // namespace jqv
