#pragma once

#include "base/port/FeaturePorts.h"
#include "item/port/EquipmentJobAbilityList.h"
#include "item/port/EquipmentJobRecord.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/math/Rect.h"

#include <functional>
#include <memory>
#include <optional>

namespace jqv::gui {
class ScrollArea;
}

namespace jqv {

class WorkingItemInventory;

// The job dictionary and the job ability lists of the equipment screens, which the jobs give once
// they are built. Until then no job has a record, no ability list is fetched and one shows nothing,
// the ability detail opens nothing and the job change closes in the next frame with nothing changed.
class EquipmentJobsPort {
public:
    static constexpr const char* kName = "EquipmentJobsPort";

    // What the job change reads and reports: the job shown, the working inventory, and on its close
    // whether the player changed the job and to which.
    struct ChangeJobEvent {
        int currentJob = -1;
        std::shared_ptr<WorkingItemInventory> inventory;
        bool changed = false;
        int chosenJob = -1;
        std::function<void(const ChangeJobEvent&)> closed;
    };

    virtual ~EquipmentJobsPort() = default;

    virtual bool isAvailable() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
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
    // Fetches the job ability master list when it is missing or empty and calls `onDone` when it has
    // come; false when a fetch already runs. Without the jobs nothing is fetched and nothing refused.
    virtual bool fetchAbilitySourcesWhenMissing(const std::function<void()>& /*onDone*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return true;
    }
    // Opens the job change in the rectangle, or gives the open one the new event.
    virtual void openChangeJob(const engine::Rect& /*rect*/, const std::shared_ptr<ChangeJobEvent>& pEvent)
    {
        FeaturePorts::logNotWired(kName, __func__);
        engine::MainThreadQueue::instance().post([pEvent] {
            if (pEvent && pEvent->closed) {
                pEvent->closed(*pEvent);
            }
        });
    }
    // Redraws the open job change.
    virtual void refreshChangeJob() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void openJobAbilityDetail(const engine::Rect& /*rect*/, int /*job*/,
                                      const std::shared_ptr<WorkingItemInventory>& /*pInventory*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Closes the job change and the job detail window when they are open.
    virtual void closeJobWindows() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
