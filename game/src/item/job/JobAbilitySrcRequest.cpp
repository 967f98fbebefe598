#include "item/job/JobAbilitySrcRequest.h"

#include "base/logging/Log.h"
#include "item/job/JobAbilityAnswer.h"
#include "item/job/JobAbilityAnswerReader.h"
#include "item/job/JobAbilitySrcTable.h"
#include "network/webapi/WebApi.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

std::shared_ptr<JobAbilitySrcRequest> JobAbilitySrcRequest::s_pInstance;

namespace {

std::shared_ptr<JobAbilitySrcOne> readAbility(JobAbilityAnswerReader::Element& element)
{
    using Reader = JobAbilityAnswerReader;
    auto pAbility = std::make_shared<JobAbilitySrcOne>();
    pAbility->abilityID = MultiID(Reader::u32OrDefault(element.abilityID, 0));
    pAbility->job = Reader::s32OrDefault(element.job, -1);
    const auto textOf = [](Reader::Value& value) {
        return value.kind == Reader::Value::Kind::String ? std::move(value.text) : std::string();
    };
    pAbility->typeName = textOf(element.typeName);
    pAbility->name = textOf(element.name);
    pAbility->level =
        element.level.kind == Reader::Value::Kind::Number ? Reader::s32OrDefault(element.level, 0) : 0;
    return pAbility;
}

} // namespace

bool JobAbilitySrcRequest::requestAbilitySrc(const std::function<void()>& onDone)
{
    if (s_pInstance) {
        return false;
    }
    JobAbilitySrcTable::clear();
    auto pRequest = std::make_shared<JobAbilitySrcRequest>();
    pRequest->m_onDone = onDone;
    s_pInstance = pRequest;
    const bool started = webapi::Call(
        webapi::ApiType::Job, webapi::RequestType::GET, "ability/", {},
        [pRequest](int status, const std::string& body) { pRequest->callbackWebAPI(status, body); });
    if (!started) {
        s_pInstance.reset();
    }
    return started;
}

void JobAbilitySrcRequest::callbackWebAPI(int status, const std::string& body)
{
    log::push(log::Character, log::Information, "JobAbilitySrcRequest::callbackWebAPI");
    if (!job_ability_answer::isSuccess(status)) {
        callbackFailure();
        return;
    }
    JobAbilityAnswerReader answer;
    if (!answer.read(body, "[JobAbilitySrcRequest] failed to JobAbilitySrcRequest::callbackWebAPI")) {
        callbackFailure();
        return;
    }
    // Each job's abilities, the jobs in the order they first came.
    std::vector<int> jobs;
    std::vector<std::vector<std::shared_ptr<JobAbilitySrcOne>>> batches;
    const std::size_t count = job_ability_answer::readableCount(answer.count(), "JobAbilitySrcRequest");
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<JobAbilitySrcOne> pAbility = readAbility(answer.elements()[i]);
        if (pAbility->job == -1) {
            continue;
        }
        const auto job = std::find(jobs.begin(), jobs.end(), pAbility->job);
        const auto batch = static_cast<std::size_t>(job - jobs.begin());
        if (job == jobs.end()) {
            jobs.push_back(pAbility->job);
            batches.emplace_back();
        }
        batches[batch].push_back(std::move(pAbility));
    }
    for (std::size_t batch = 0; batch < jobs.size(); ++batch) {
        auto pList = std::make_shared<JobAbilitySrcList>(jobs[batch]);
        pList->insertAll(std::move(batches[batch]));
        JobAbilitySrcTable::add(pList);
    }
    if (m_onDone) {
        m_onDone();
    }
    if (s_pInstance.get() == this) {
        s_pInstance.reset();
    }
}

void JobAbilitySrcRequest::callbackFailure()
{
    log::push(log::Character, log::Error, "JobAbilitySrcRequest::callbackFailure");
    if (s_pInstance.get() == this) {
        s_pInstance.reset();
    }
}

} // namespace jqv
