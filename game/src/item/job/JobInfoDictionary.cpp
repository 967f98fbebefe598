/*
 * Keeps the current job table in one lazily created instance and answers lookups by walking it in
 * order. A received table replaces the records first and dispatches the update event after that,
 * so listeners already read the new jobs.
 */
#include "item/job/JobInfoDictionary.h"

#include "protocol/item_fusion_garage/t_arrJobChangeInfo.h"

namespace jqv {

// Lives outside the instance, so replacing or resetting the instance does not touch the
// dispatcher.
JobInfoDictionary::Dispatcher JobInfoDictionary::s_eventDispatcher;
std::unique_ptr<JobInfoDictionary> JobInfoDictionary::s_pInstance;

void JobInfoDictionary::initialize()
{
    s_pInstance = std::make_unique<JobInfoDictionary>();
}

void JobInfoDictionary::terminate()
{
    s_pInstance.reset();
}

JobInfoDictionary& JobInfoDictionary::_instance()
{
    if (!s_pInstance) {
        s_pInstance = std::make_unique<JobInfoDictionary>();
    }
    return *s_pInstance;
}

void JobInfoDictionary::receiveTable(const GmClProto::t_arrJobChangeInfo& table)
{
    std::vector<JobInfo>& records = _instance().m_records;
    const auto& infos = table.get();
    // Remaining elements are overwritten below; a table shorter than the last drops the surplus,
    // and an empty one clears the records.
    records.resize(infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        records[i] = JobInfo(infos[i]);
    }
    s_eventDispatcher.dispatchEvent(kEvent_Updated, nullptr);
}

const JobInfo* JobInfoDictionary::find(const int& jobId)
{
    for (const JobInfo& record : _instance().m_records) {
        if (record.getJobId() == jobId) {
            return &record;
        }
    }
    return nullptr;
}

std::vector<int> JobInfoDictionary::selectCanJobChange()
{
    std::vector<int> jobs;
    for (const JobInfo& record : _instance().m_records) {
        if (record.canJobChange()) {
            jobs.push_back(record.getJobId());
        }
    }
    return jobs;
}

} // namespace jqv
