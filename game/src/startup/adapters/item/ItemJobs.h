#pragma once

#include "item/port/EquipmentJobsPort.h"

namespace jqv {

// The equipment screens' job records, read from the job dictionary, and the jobs' own windows.
class ItemJobs final : public EquipmentJobsPort {
public:
    bool isAvailable() const override { return true; }
    std::optional<EquipmentJobRecord> findJob(int jobID) const override;
    // The jobs' own ability list over the area; empty without an area.
    std::shared_ptr<EquipmentJobAbilityList> createAbilityList(gui::ScrollArea* pArea,
                                                               unsigned int rows) override;
    // Through the job web API, unless the master table holds lists already.
    bool fetchAbilitySourcesWhenMissing(const std::function<void()>& onDone) override;
    // The jobs' change-job page; its close reports the chosen job to the event's callback.
    void openChangeJob(const engine::Rect& rect, const std::shared_ptr<ChangeJobEvent>& pEvent) override;
    void refreshChangeJob() override;
    void openJobAbilityDetail(const engine::Rect& rect, int job,
                              const std::shared_ptr<WorkingItemInventory>& pInventory) override;
    void closeJobWindows() override;
};

} // namespace jqv
