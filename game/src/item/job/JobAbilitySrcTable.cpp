#include "item/job/JobAbilitySrcTable.h"

#include <algorithm>

namespace jqv {

std::unique_ptr<JobAbilitySrcTable> JobAbilitySrcTable::s_pInstance;

void JobAbilitySrcTable::initialize()
{
    s_pInstance = std::make_unique<JobAbilitySrcTable>();
}

void JobAbilitySrcTable::terminate()
{
    s_pInstance.reset();
}

bool JobAbilitySrcTable::isInitialized()
{
    return s_pInstance != nullptr;
}

JobAbilitySrcTable& JobAbilitySrcTable::instance()
{
    if (!s_pInstance) {
        s_pInstance = std::make_unique<JobAbilitySrcTable>();
    }
    return *s_pInstance;
}

std::shared_ptr<JobAbilitySrcList> JobAbilitySrcTable::find(int job)
{
    for (const auto& pList : instance().m_lists) {
        if (pList && pList->getJob() == job) {
            return pList;
        }
    }
    return nullptr;
}

bool JobAbilitySrcTable::empty()
{
    return !s_pInstance || s_pInstance->m_lists.empty();
}

void JobAbilitySrcTable::clear()
{
    if (s_pInstance) {
        s_pInstance->m_lists.clear();
    }
}

void JobAbilitySrcTable::add(const std::shared_ptr<JobAbilitySrcList>& pList)
{
    if (!pList) {
        return;
    }
    auto& lists = instance().m_lists;
    const auto isLess = [](const std::shared_ptr<JobAbilitySrcList>& pEntry, int job) {
        return pEntry && pEntry->getJob() < job;
    };
    lists.insert(std::lower_bound(lists.begin(), lists.end(), pList->getJob(), isLess), pList);
}

} // namespace jqv
