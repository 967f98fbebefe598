#pragma once

#include "item/port/EquipmentJobAbilityList.h"

#include <memory>

namespace jqv {

class JobAbilityList;

// The equipment screens' ability list drawn by the jobs' own list: a job's master list abilities,
// and the detail button reported through the screen's callback.
class ItemJobAbilityList final : public EquipmentJobAbilityList {
public:
    explicit ItemJobAbilityList(std::shared_ptr<JobAbilityList> pList);
    ~ItemJobAbilityList() override;

    void setupDisplayAbilities(int job, int level) override;
    void refresh() override;

    const std::shared_ptr<JobAbilityList>& getList() const { return m_pList; }

private:
    std::shared_ptr<JobAbilityList> m_pList;
};

} // namespace jqv
