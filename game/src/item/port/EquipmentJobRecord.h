#pragma once

#include "item/category/ID.h"
#include "item/status/BasicStatus.h"

#include <string>
#include <vector>

namespace jqv {

// One job of the job dictionary, as the equipment screens read it.
struct EquipmentJobRecord {
    int job = -1;
    std::string name;
    int level = 0;
    int levelCap = 0;
    int experience = 0;
    int nextExperience = 0;
    // Copied unchanged into a record of the own character's job.
    int extra = 0;
    bool flag = false;
    // The job's status without items.
    common::gmcl::BasicStatus baseStatus;
    // The item categories the job can equip.
    std::vector<item::category::ID> categories;
};

} // namespace jqv
