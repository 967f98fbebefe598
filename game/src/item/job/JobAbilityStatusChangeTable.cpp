#include "item/job/JobAbilityStatusChangeTable.h"

#include "base/logging/Log.h"

#include <string>
#include <utility>

namespace jqv {

JobAbilityStatusChangeTable::Dispatcher JobAbilityStatusChangeTable::s_eventDispatcher;
std::unique_ptr<JobAbilityStatusChangeTable> JobAbilityStatusChangeTable::s_pInstance;

JobAbilityStatusChangeTable& JobAbilityStatusChangeTable::initialize(const std::uint64_t& owner)
{
    if (owner == 0) {
        log::push(log::Character, log::Error, "illegal initialization %s", std::to_string(owner).c_str());
    }
    if (!s_pInstance || s_pInstance->m_owner != owner) {
        s_pInstance = std::make_unique<JobAbilityStatusChangeTable>(owner);
    }
    return *s_pInstance;
}

JobAbilityStatusChangeTable& JobAbilityStatusChangeTable::getInstance()
{
    return s_pInstance ? *s_pInstance : initialize(0);
}

void JobAbilityStatusChangeTable::terminate()
{
    s_pInstance.reset();
}

std::shared_ptr<JobAbilityStatusChange> JobAbilityStatusChangeTable::getJobAbilityStatusChange(int job) const
{
    const auto found = m_jobs.find(job);
    return found == m_jobs.end() ? nullptr : found->second;
}

void JobAbilityStatusChangeTable::clear()
{
    m_jobs.clear();
    m_pCharacter.reset();
}

void JobAbilityStatusChangeTable::beginDevideReceive()
{
    if (m_receiving) {
        log::push(log::Character, log::Error, "illegal devide receiving logic.");
    }
    clear();
    m_receiving = true;
    s_eventDispatcher.dispatchEvent(kEvent_BeginDevideReceive, std::make_shared<EventArgs>());
}

void JobAbilityStatusChangeTable::endDevideReceive()
{
    if (!m_receiving) {
        log::push(log::Character, log::Error, "illegal devide receiving logic.");
        clear();
    }
    m_receiving = false;
    s_eventDispatcher.dispatchEvent(kEvent_EndDevideReceive, std::make_shared<EventArgs>());
}

void JobAbilityStatusChangeTable::addJobAbilityStatusInfo(int job, JobAbilityStatusChange&& change)
{
    if (m_jobs.count(job) == 0 && m_jobs.size() >= kMaxJobAbilityEntries) {
        log::push(log::Character, log::Warning, "JobAbilityStatusChangeTable: job %d beyond %zu jobs dropped",
                  job, kMaxJobAbilityEntries);
        return;
    }
    m_jobs[job] = std::make_shared<JobAbilityStatusChange>(std::move(change));
    auto pArgs = std::make_shared<EventArgs>();
    pArgs->job = job;
    pArgs->pChange = getJobAbilityStatusChange(job);
    pArgs->receiving = m_receiving;
    s_eventDispatcher.dispatchEvent(kEvent_JobStored, pArgs);
}

void JobAbilityStatusChangeTable::setCharacterAbilityStatusInfo(JobAbilityStatusChange&& change)
{
    m_pCharacter = std::make_shared<JobAbilityStatusChange>(std::move(change));
    auto pArgs = std::make_shared<EventArgs>();
    pArgs->job = kCharacterJob;
    pArgs->pChange = m_pCharacter;
    pArgs->receiving = m_receiving;
    s_eventDispatcher.dispatchEvent(kEvent_CharacterStored, pArgs);
}

} // namespace jqv
