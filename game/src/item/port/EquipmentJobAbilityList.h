#pragma once

#include "base/port/FeaturePorts.h"

#include <functional>

namespace jqv {

// The list of a job's abilities drawn into a scroll area. This one shows nothing: the jobs, which
// build on the item model, give the real list.
class EquipmentJobAbilityList {
public:
    virtual ~EquipmentJobAbilityList() = default;

    // The abilities of the job, those that `level` reaches drawn as available.
    virtual void setupDisplayAbilities(int /*job*/, int /*level*/)
    {
        FeaturePorts::logNotWired("EquipmentJobAbilityList", __func__);
    }
    virtual void refresh() { FeaturePorts::logNotWired("EquipmentJobAbilityList", __func__); }

    // Called when the player asks for an ability's detail.
    std::function<void()> abilityDetailCallBack;
};

} // namespace jqv
