#include "item/job/JobAbilityDetailTable.h"

#include "item/job/JobAbilityAnswer.h"
#include "network/webapi/WebApi.h"
#include "system/logging/Log.h"
#include "system/utility/JsonUtility.h"

#include <algorithm>
#include <stdexcept>

namespace jqv {

std::unique_ptr<JobAbilityDetailTable> JobAbilityDetailTable::s_pInstance;

namespace {

JobAbilityDetailOne readDetail(const json11::Json& element)
{
    JobAbilityDetailOne detail;
    detail.src.abilityID = MultiID(json::tryGetJson11Value<std::uint32_t>(element["abilityid"]));
    detail.src.typeName = json::tryGetJson11Value<std::string>(element["typename"]);
    detail.src.name = json::tryGetJson11Value<std::string>(element["name"]);
    detail.src.level = json::tryGetJson11Value<std::int32_t>(element["level"]);
    detail.explain = json::tryGetJson11Value<std::string>(element["explain"]);
    detail.inBattle = json::tryGetJson11Value<bool>(element["inbattle"]);
    detail.typeIconID = MultiID(json::tryGetJson11Value<std::uint32_t>(element["typeiconid"]));
    detail.src.job = json::getJsonS32ValueOrDefault(element["job"], -1);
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
    json11::Json json;
    if (!job_ability_answer::parseArray(
            body, "[JobAbilityDetailTable] failed to JobAbilityDetailTable::callbackAbilityDetailInfo",
            json)) {
        complete(serial, ConnectState::Failed);
        return;
    }
    const std::size_t count = job_ability_answer::readableCount(json, "JobAbilityDetailTable");
    try {
        for (std::size_t i = 0; i < count; ++i) {
            store(json.array_items()[i]);
        }
    } catch (const std::invalid_argument& error) {
        log::push(log::Character, log::Error,
                  "[JobAbilityDetailTable] Failed to get details from AbilityDetailTable \nerror:%s",
                  error.what());
        complete(serial, ConnectState::Failed);
        return;
    }
    complete(serial, ConnectState::Stored);
}

void JobAbilityDetailTable::store(const json11::Json& element)
{
    const JobAbilityDetailOne detail = readDetail(element);
    if (detail.src.job == -1) {
        return;
    }
    const auto found =
        std::find_if(m_lists.begin(), m_lists.end(),
                     [&detail](const JobAbilityDetailList& list) { return list.getJob() == detail.src.job; });
    if (found != m_lists.end()) {
        found->addToListAndlowerBound(detail);
        return;
    }
    m_lists.emplace_back(detail.src.job);
    m_lists.back().addToListAndlowerBound(detail);
}

void JobAbilityDetailTable::complete(std::uint64_t serial, ConnectState state)
{
    // An older request's answer stores its elements but completes nothing: its caller already heard.
    if (serial != 0 && serial == m_pendingSerial) {
        sendConnectResult(state);
    }
}

} // namespace jqv
