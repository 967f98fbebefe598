#pragma once

#include "item/job/JobAbilitySrcOne.h"

#include <memory>
#include <vector>

namespace jqv {

// The master list's abilities of one job, ordered by level and ability id.
class JobAbilitySrcList {
public:
    explicit JobAbilitySrcList(int job) : m_job(job) {}

    int getJob() const { return m_job; }
    const std::vector<std::shared_ptr<JobAbilitySrcOne>>& getAbilities() const { return m_abilities; }

    // Before the first entry of a greater level, or of the same level and a greater id.
    void insert(const std::shared_ptr<JobAbilitySrcOne>& pAbility);
    // Each in turn as `insert` places it; the list is rebuilt once for them all.
    void insertAll(std::vector<std::shared_ptr<JobAbilitySrcOne>> abilities);

private:
    int m_job;
    std::vector<std::shared_ptr<JobAbilitySrcOne>> m_abilities;
};

} // namespace jqv
