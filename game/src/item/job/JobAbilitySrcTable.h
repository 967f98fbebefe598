#pragma once

#include "item/job/JobAbilitySrcList.h"

#include <memory>
#include <vector>

namespace jqv {

// The job ability master list from the job web API, one list per job in ascending job order.
class JobAbilitySrcTable {
public:
    static void initialize();
    static void terminate();
    static bool isInitialized();
    static JobAbilitySrcTable& instance();
    static JobAbilitySrcTable& get() { return instance(); }

    static std::shared_ptr<JobAbilitySrcList> find(int job);
    static bool empty();
    static void clear();
    // Before the first list of a job not less than the new one's.
    static void add(const std::shared_ptr<JobAbilitySrcList>& pList);

    const std::vector<std::shared_ptr<JobAbilitySrcList>>& getLists() const { return m_lists; }

private:
    static std::unique_ptr<JobAbilitySrcTable> s_pInstance;

    std::vector<std::shared_ptr<JobAbilitySrcList>> m_lists;
};

} // namespace jqv
