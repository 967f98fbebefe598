#pragma once

#include "item/port/EquipmentJobAbilityList.h"
#include "item/port/EquipmentJobRecord.h"
#include "system/port/FeaturePorts.h"

#include <memory>
#include <optional>

namespace jqv::gui {
class ScrollArea;
}

namespace jqv {

// The job dictionary and the job ability lists of the equipment screens, which the jobs give once
// they are built. Until then no job has a record and an ability list shows nothing.
class EquipmentJobsPort {
public:
    static constexpr const char* kName = "EquipmentJobsPort";

    virtual ~EquipmentJobsPort() = default;

    virtual bool isAvailable() const { return false; }
    // The job's record; none for a job the dictionary lacks.
    virtual std::optional<EquipmentJobRecord> findJob(int /*jobID*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::nullopt;
    }
    // An ability list of that many rows in the area; empty without an area.
    virtual std::shared_ptr<EquipmentJobAbilityList> createAbilityList(gui::ScrollArea* pArea,
                                                                       unsigned int /*rows*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return pArea ? std::make_shared<EquipmentJobAbilityList>() : nullptr;
    }
};

} // namespace jqv
