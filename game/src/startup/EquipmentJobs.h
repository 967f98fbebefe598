#pragma once

#include "item/port/EquipmentJobsPort.h"

namespace jqv {

// The equipment screens' job records, read from the job dictionary.
class EquipmentJobs final : public EquipmentJobsPort {
public:
    bool isAvailable() const override { return true; }
    std::optional<EquipmentJobRecord> findJob(int jobID) const override;
    // The jobs' own ability list over the area; empty without an area.
    std::shared_ptr<EquipmentJobAbilityList> createAbilityList(gui::ScrollArea* pArea,
                                                               unsigned int rows) override;
};

} // namespace jqv
