/*
 * Answers the equipment screens' job questions from the job dictionary and the ability source
 * table, and opens, refreshes or closes the jobs' own windows. The change-job page takes a round
 * trip: openChangeJob wraps the caller's event in a page event whose target is a ChangeJobAnswer,
 * and when the page answers, that object writes the result into the caller's event and runs its
 * callback.
 */
#include "startup/adapters/item/ItemJobs.h"

#include "base/object/CCMakeShared.h"
#include "gui/ScrollArea.h"
#include "gui/WindowManager.h"
#include "item/job/JobAbilitySrcRequest.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item_job_gui/ChangeJob.h"
#include "item_job_gui/JobAbilityDetailWindow.h"
#include "item_job_gui/JobAbilityList.h"
#include "item_job_gui/JobDetailWindow.h"
#include "startup/adapters/item/ItemJobAbilityList.h"

namespace jqv {

namespace {

// The change-job page answers an engine object; this one hands the answer to the port's event.
class ChangeJobAnswer : public engine::Ref {
public:
    static ChangeJobAnswer* create(const std::shared_ptr<EquipmentJobsPort::ChangeJobEvent>& pEvent)
    {
        auto* pAnswer = new ChangeJobAnswer(pEvent);
        return engine::finishCreate(pAnswer, true);
    }

    void onClosed(const std::shared_ptr<ChangeJob::Event>& pAnswer)
    {
        // A null answer counts as no change with job -1. An undecided answer still passes its
        // chosenJob on, so callers must read changed before they use the job. Both fields are set
        // before the callback, which receives this same event.
        m_pEvent->changed = pAnswer && pAnswer->decided;
        m_pEvent->chosenJob = pAnswer ? pAnswer->chosenJob : -1;
        if (m_pEvent->closed) {
            m_pEvent->closed(*m_pEvent);
        }
    }

protected:
    explicit ChangeJobAnswer(std::shared_ptr<EquipmentJobsPort::ChangeJobEvent> pEvent)
        : m_pEvent(std::move(pEvent))
    {
    }
    ~ChangeJobAnswer() override = default;

private:
    // Shared ownership keeps the caller's event alive for as long as this answer object lives.
    std::shared_ptr<EquipmentJobsPort::ChangeJobEvent> m_pEvent;
};

} // namespace

std::optional<EquipmentJobRecord> ItemJobs::findJob(int jobID) const
{
    const JobInfo* pJob = JobInfoDictionary::find(jobID);
    if (!pJob) {
        return std::nullopt;
    }
    // A copy: the record is replaced with the next job table.
    EquipmentJobRecord record;
    record.job = pJob->getJobId();
    record.name = pJob->getName();
    record.level = pJob->getLevel();
    record.levelCap = pJob->getLevelCap();
    record.experience = pJob->getExp();
    record.nextExperience = pJob->getNextExp();
    record.extra = pJob->getPrice();
    record.flag = pJob->canJobChange();
    record.baseStatus = pJob->getBaseStatus();
    for (const JobInfo::EffectiveEquipmentInfo& equipment : pJob->getEffectiveEquipments()) {
        record.categories.push_back(equipment.category);
    }
    return record;
}

bool ItemJobs::fetchAbilitySourcesWhenMissing(const std::function<void()>& onDone)
{
    // With lists at hand this returns true and onDone does not run, so true alone does not promise
    // a callback. A table that is initialized but empty still counts as missing and is requested.
    if (JobAbilitySrcTable::isInitialized() && !JobAbilitySrcTable::empty()) {
        return true;
    }
    return JobAbilitySrcRequest::requestAbilitySrc(onDone);
}

std::shared_ptr<EquipmentJobAbilityList> ItemJobs::createAbilityList(gui::ScrollArea* pArea,
                                                                     unsigned int rows)
{
    std::shared_ptr<JobAbilityList> pList = JobAbilityList::create(cc_make_shared(pArea), rows);
    if (!pList) {
        return nullptr;
    }
    // The adapter's constructor calls into the list at once, so a null list has to be turned away
    // before this point.
    return std::make_shared<ItemJobAbilityList>(std::move(pList));
}

void ItemJobs::openChangeJob(const engine::Rect& rect, const std::shared_ptr<ChangeJobEvent>& pEvent)
{
    if (!pEvent) {
        return;
    }
    std::shared_ptr<ChangeJob::Event> pPageEvent = cc_make_shared(ChangeJob::Event::create());
    pPageEvent->job = pEvent->currentJob;
    pPageEvent->inventory = pEvent->inventory;
    pPageEvent->target = cc_make_shared(ChangeJobAnswer::create(pEvent));
    // The cast drops the ChangeJobAnswer type from the method pointer, so it fits only while
    // target is a ChangeJobAnswer; change the two lines together.
    pPageEvent->method = static_cast<ChangeJob::Event::Method>(&ChangeJobAnswer::onClosed);
    OpenChangeJobUI(rect, pPageEvent);
}

void ItemJobs::refreshChangeJob()
{
    if (const std::shared_ptr<ChangeJob> pPage = gui::WindowManager::searchWindow<ChangeJob>()) {
        pPage->refresh(0.0F);
    }
}

void ItemJobs::openJobAbilityDetail(const engine::Rect& rect, int job,
                                    const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    JobAbilityDetailWindow::createOrOpen(rect, job, pInventory);
}

void ItemJobs::closeJobWindows()
{
    gui::WindowManager::executeCloseWindow<ChangeJob>();
    gui::WindowManager::executeCloseWindow<JobDetailWindow>();
}

} // namespace jqv
