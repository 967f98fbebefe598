/*
 * Keeps a total status built from three parts: what the job port calculates, the sum of the
 * equipped items and the stored sixth sense status. Equipment changes, job table changes and
 * requestCalculation all arm the same notifier, whose scheduled tick later runs
 * calcStatusWithNotify and so reaches the change handler. The CUID and job ID have to be set
 * before that tick, because the calculation reads them then. Watching starts in init and ends in
 * stopWatching, which the destructor also calls.
 */
#include "character/CharacterStatus.h"

#include "base/logging/Log.h"
#include "character/CharacterStatusChangeHandler.h"
#include "character/port/EquippedItemStatusPort.h"
#include "character/port/JobStatusPort.h"

#include "engine/loop/Director.h"

#include <optional>
#include <tuple>
#include <utility>

namespace jqv {

namespace {

constexpr const char* kNotifyKey = "CharacterStatus::DelayNotifyImpl";

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

} // namespace

GmClProto::t_GmBasicStatus& operator+=(GmClProto::t_GmBasicStatus& total,
                                       const GmClProto::t_GmBasicStatus& add)
{
    // The fold walks the tuple of field descriptors and adds through each member pointer, so a
    // field takes part in the sum only if fields() lists it.
    std::apply([&](const auto&... field) { ((total.*field.member += add.*field.member), ...); },
               GmClProto::t_GmBasicStatus::fields());
    return total;
}

CharacterStatus::DelayNotifyImpl* CharacterStatus::DelayNotifyImpl::create(std::function<void()> callback)
{
    return engine::finishCreate(new DelayNotifyImpl(std::move(callback)), true);
}

CharacterStatus::DelayNotifyImpl::DelayNotifyImpl(std::function<void()> callback)
    : m_callback(std::move(callback))
{
}

void CharacterStatus::DelayNotifyImpl::requestNotify()
{
    // Setting the time back to zero makes every new request restart the wait.
    m_requested = true;
    m_time = 0.0f;
}

void CharacterStatus::DelayNotifyImpl::update(float dt)
{
    if (!m_requested) {
        return;
    }
    m_time += dt;
    // With ticks of 0.5 the first one after a request gives 0.5 and waits, the second gives 1.0
    // and fires.
    if (m_time >= kNotifyDelay) {
        // Cleared before the callback runs, so a request made from inside the callback is kept for
        // a later tick.
        m_requested = false;
        m_time = 0.0f;
        m_callback();
    }
}

CharacterStatus* CharacterStatus::create()
{
    auto* pStatus = new CharacterStatus();
    return engine::finishCreate(pStatus, pStatus->init());
}

CharacterStatus::CharacterStatus() = default;

bool CharacterStatus::init()
{
    // The callback holds a bare this and the lambdas below a bare notifier pointer, neither of
    // which extends a lifetime, so all of them depend on stopWatching running before this object
    // goes.
    m_pNotifier = DelayNotifyImpl::create([this] { calcStatusWithNotify(); });
    DelayNotifyImpl* pNotifier = m_pNotifier.get();
    FeaturePorts::get<EquippedItemStatusPort>().watchEquippedBoxes(
        [pNotifier] { pNotifier->requestNotify(); });
    FeaturePorts::get<JobStatusPort>().watchJobTables([pNotifier] { pNotifier->requestNotify(); });
    scheduler().schedule([pNotifier](float dt) { pNotifier->update(dt); }, pNotifier, kNotifyInterval, false,
                         kNotifyKey);
    m_isWatching = true;
    return true;
}

CharacterStatus::~CharacterStatus()
{
    stopWatching();
}

void CharacterStatus::stopWatching()
{
    // Makes a second call harmless. Each port holds one watcher, so unwatching again from a late
    // destructor could remove the watcher of a newer status.
    if (!m_isWatching) {
        return;
    }
    m_isWatching = false;
    scheduler().unschedule(kNotifyKey, m_pNotifier.get());
    FeaturePorts::get<EquippedItemStatusPort>().unwatchEquippedBoxes();
    FeaturePorts::get<JobStatusPort>().unwatchJobTables();
}

void CharacterStatus::setSixthSenseInfo(const GmClProto::t_GmBasicStatus& status,
                                        const SixthSenseJobAbilityStatusEnhancement& enhancement)
{
    // Only stores the values: the total changes at the next calculation. The status is added as it
    // is, while the enhancement goes into the job's calculation.
    m_sixthSenseStatus = status;
    m_sixthSenseEnhancement = enhancement;
}

void CharacterStatus::requestCalculation()
{
    m_pNotifier->requestNotify();
}

void CharacterStatus::calcStatus()
{
    const std::optional<GmClProto::t_GmBasicStatus> job =
        FeaturePorts::get<JobStatusPort>().calcCharacterStatus(m_cuid, m_jobID, m_sixthSenseEnhancement);
    // Without a job result the previous total stays, rather than one made of equipment alone.
    if (!job) {
        return;
    }
    GmClProto::t_GmBasicStatus total = *job;
    total += FeaturePorts::get<EquippedItemStatusPort>().sumEquippedStatus(m_jobID);
    total += m_sixthSenseStatus;
    m_total = total;
    log::push(log::Character, log::Debug, "player status update : %s", m_total.toString().c_str());
}

void CharacterStatus::calcStatusWithNotify()
{
    // The handler is told even when calcStatus kept the old total, so a call does not imply a
    // changed value.
    calcStatus();
    if (m_pChangeHandler) {
        m_pChangeHandler->onStatusChanged(m_total);
    }
}

} // namespace jqv
