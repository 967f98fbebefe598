/*
 * Computes the character's status from the job's base status plus two enhancements, and tells one
 * listener when the tables behind it change. The job ability part is looked up by character and
 * job, while the sixth sense part is handed in by the caller. Both event dispatchers know the
 * listeners by this object's address, so the destructor takes them off.
 */
#include "startup/adapters/character/CharacterJobStatus.h"

#include "item/job/JobAbilityStatusChangeCalculator.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/status/StatusCalculator.h"

namespace jqv {

using Table = JobAbilityStatusChangeTable;

CharacterJobStatus::~CharacterJobStatus()
{
    unwatchJobTables();
}

std::optional<GmClProto::t_GmBasicStatus>
CharacterJobStatus::calcCharacterStatus(std::uint64_t cuid, int jobID,
                                        const SixthSenseJobAbilityStatusEnhancement& sixthSense)
{
    const JobInfo* pJob = JobInfoDictionary::find(jobID);
    if (!pJob) {
        // An unknown job gives no value rather than a zero status, so the caller can tell the two
        // apart.
        return std::nullopt;
    }
    common::gmcl::CharacterStatusParameter parameter;
    parameter.jobAbilityEnhancement =
        JobAbilityStatusChangeCalculator::calcCharacterStatusEnhancement(cuid, jobID);
    parameter.sixthSenseJobAbilityEnhancement.additionalStatus = common::gmcl::BasicStatus(sixthSense.status);
    parameter.sixthSenseJobAbilityEnhancement.statusRatio = common::gmcl::BasicStatusRatio(sixthSense.ratio);
    return common::gmcl::StatusCalculator::calcCharacterStatus(pJob->getBaseStatus(), parameter).toProtocol();
}

void CharacterJobStatus::watchJobTables(const std::function<void()>& onChange)
{
    // Must come before the assignment, because unwatching clears m_onChange.
    unwatchJobTables();
    m_onChange = onChange;
    JobInfoDictionary::s_eventDispatcher.addEventListener(JobInfoDictionary::kEvent_Updated, this,
                                                          [this](const void*) { m_onChange(); });
    Table::s_eventDispatcher.addEventListener(
        Table::kEvent_EndDevideReceive, this,
        [this](const std::shared_ptr<Table::EventArgs>&) { m_onChange(); });
    for (const Table::EventType type : {Table::kEvent_JobStored, Table::kEvent_CharacterStored}) {
        Table::s_eventDispatcher.addEventListener(type, this,
                                                  [this](const std::shared_ptr<Table::EventArgs>& pArgs) {
                                                      // Stored events that arrive while a transfer is
                                                      // running are passed over, as the end event above
                                                      // reports them together: three such events and the
                                                      // end give one call, not four. An event without
                                                      // arguments counts as a change of its own.
                                                      if (!pArgs || !pArgs->receiving) {
                                                          m_onChange();
                                                      }
                                                  });
    }
}

void CharacterJobStatus::unwatchJobTables()
{
    // The listeners go before the callback is cleared, since they call m_onChange unchecked and an
    // empty std::function throws.
    JobInfoDictionary::s_eventDispatcher.removeEventListener(this);
    Table::s_eventDispatcher.removeEventListener(this);
    m_onChange = nullptr;
}

} // namespace jqv
