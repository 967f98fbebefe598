#include "item/job/JobAbilityDetailTable.h"

#include "base/logging/Log.h"
#include "item/job/JobAbilityAnswer.h"
#include "item/job/JobAbilityAnswerReader.h"
#include "network/webapi/WebApi.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace jqv {

std::unique_ptr<JobAbilityDetailTable> JobAbilityDetailTable::s_pInstance;

namespace {

JobAbilityDetailOne readDetail(JobAbilityAnswerReader::Element& element)
{
    using Reader = JobAbilityAnswerReader;
    JobAbilityDetailOne detail;
    detail.src.abilityID = MultiID(Reader::requireU32(element.abilityID));
    detail.src.typeName = Reader::requireString(element.typeName);
    detail.src.name = Reader::requireString(element.name);
    detail.src.level = Reader::requireS32(element.level);
    detail.explain = Reader::requireString(element.explain);
    detail.inBattle = Reader::requireBool(element.inBattle);
    detail.typeIconID = MultiID(Reader::requireU32(element.typeIconID));
    detail.src.job = Reader::s32OrDefault(element.job, -1);
    return detail;
}

} // namespace

void JobAbilityDetailTable::initialize()
{
    s_pInstance = std::make_unique<JobAbilityDetailTable>();
}

void JobAbilityDetailTable::terminate()
{
    s_pInstance.reset();
}

bool JobAbilityDetailTable::isInitialized()
{
    return s_pInstance != nullptr;
}

JobAbilityDetailTable& JobAbilityDetailTable::getInstance()
{
    if (!s_pInstance) {
        s_pInstance = std::make_unique<JobAbilityDetailTable>();
    }
    return *s_pInstance;
}

void JobAbilityDetailTable::clear()
{
    m_lists.clear();
}

const JobAbilityDetailList* JobAbilityDetailTable::findJobList(int job) const
{
    const auto found = std::find_if(m_lists.begin(), m_lists.end(),
                                    [job](const JobAbilityDetailList& list) { return list.getJob() == job; });
    return found == m_lists.end() ? nullptr : &*found;
}

void JobAbilityDetailTable::requestAbilityDetailInfo(int job, Callback onDone)
{
    sendConnectResult(ConnectState::Replaced);
    m_onDone = std::move(onDone);
    const std::uint64_t serial = ++m_lastSerial;
    m_pendingSerial = serial;
    const bool started =
        webapi::Call(webapi::ApiType::Job, webapi::RequestType::GET, "abilitydetail/" + std::to_string(job),
                     {}, [serial](int status, const std::string& body) {
                         if (s_pInstance) {
                             s_pInstance->answer(serial, status, body);
                         }
                     });
    if (!started) {
        log::push(log::Character, log::Error, "JobAbilityDetailTable: the request for job %d did not start",
                  job);
        sendConnectResult(ConnectState::Failed);
    }
}

void JobAbilityDetailTable::sendConnectResult(ConnectState state)
{
    if (!m_onDone) {
        return;
    }
    const Callback onDone = std::move(m_onDone);
    m_onDone = nullptr;
    m_pendingSerial = 0;
    onDone(state);
}

void JobAbilityDetailTable::callbackAbilityDetailInfo(int status, const std::string& body)
{
    JobAbilityDetailTable& table = getInstance();
    table.answer(table.m_pendingSerial, status, body);
}

void JobAbilityDetailTable::answer(std::uint64_t serial, int status, const std::string& body)
{
    if (!job_ability_answer::isSuccess(status)) {
        complete(serial, ConnectState::Failed);
        return;
    }
    JobAbilityAnswerReader answer;
    if (!answer.read(body,
                     "[JobAbilityDetailTable] failed to JobAbilityDetailTable::callbackAbilityDetailInfo")) {
        complete(serial, ConnectState::Failed);
        return;
    }
    const std::size_t count = job_ability_answer::readableCount(answer.count(), "JobAbilityDetailTable");
    // The elements before a bad one are stored all the same.
    std::vector<JobAbilityDetailOne> details;
    details.reserve(count);
    bool readAll = true;
    try {
        for (std::size_t i = 0; i < count; ++i) {
            details.push_back(readDetail(answer.elements()[i]));
        }
    } catch (const std::invalid_argument& error) {
        log::push(log::Character, log::Error,
                  "[JobAbilityDetailTable] Failed to get details from AbilityDetailTable \nerror:%s",
                  error.what());
        readAll = false;
    }
    store(std::move(details));
    complete(serial, readAll ? ConnectState::Stored : ConnectState::Failed);
}

void JobAbilityDetailTable::store(std::vector<JobAbilityDetailOne> details)
{
    // Each job's elements, the jobs in the order they first came, each batch allocated once.
    std::vector<std::pair<int, std::vector<JobAbilityDetailOne>>> byJob;
    std::vector<std::size_t> batchOf(details.size());
    std::vector<std::size_t> sizes;
    for (std::size_t at = 0; at < details.size(); ++at) {
        const int job = details[at].src.job;
        const auto batch =
            std::find_if(byJob.begin(), byJob.end(), [job](const auto& entry) { return entry.first == job; });
        batchOf[at] = static_cast<std::size_t>(batch - byJob.begin());
        if (batch == byJob.end()) {
            byJob.emplace_back(job, std::vector<JobAbilityDetailOne>());
            sizes.push_back(0);
        }
        ++sizes[batchOf[at]];
    }
    for (std::size_t batch = 0; batch < byJob.size(); ++batch) {
        byJob[batch].second.reserve(sizes[batch]);
    }
    for (std::size_t at = 0; at < details.size(); ++at) {
        byJob[batchOf[at]].second.push_back(std::move(details[at]));
    }
    for (auto& [job, batch] : byJob) {
        if (job == -1) {
            continue;
        }
        auto found =
            std::find_if(m_lists.begin(), m_lists.end(),
                         [job = job](const JobAbilityDetailList& list) { return list.getJob() == job; });
        if (found == m_lists.end()) {
            found = m_lists.emplace(m_lists.end(), job);
        }
        found->addToListAndlowerBound(std::move(batch));
    }
}

void JobAbilityDetailTable::complete(std::uint64_t serial, ConnectState state)
{
    // An older request's answer stores its elements but completes nothing: its caller already heard.
    if (serial != 0 && serial == m_pendingSerial) {
        sendConnectResult(state);
    }
}

} // namespace jqv
