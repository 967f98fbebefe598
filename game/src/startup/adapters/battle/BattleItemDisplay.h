#pragma once

#include "battle/port/ItemDisplayPort.h"

namespace jqv {

// The item model's side of how the battle shows items: the skill details from the skill detail table,
// the skill detail window without the front HUD and the drop animation's path.
class BattleItemDisplay : public ItemDisplayPort {
public:
    void requestSkillElement(std::uint32_t skillId, const void* pOwner,
                             const SkillElementCallback& callback) override;
    void cancelSkillElementRequests(const void* pOwner) override;
    void openSkillDetailWindow(const std::vector<SkillOne>& skills) override;
    std::string createLotItemResourcePathDrop(int number, std::uint32_t id) const override;
};

} // namespace jqv
