#pragma once

#include "item_select/SkillListImpl.h"

namespace jqv {

// The status window's page of passive skills.
class PassiveSkillListImpl : public SkillListImpl {
public:
    // Autoreleased; null when the layout or its "skill_list" is missing.
    static PassiveSkillListImpl* create();

    using SkillListImpl::refresh;
    void refresh(const StatusWindow& window) override;

protected:
    PassiveSkillListImpl() = default;
    ~PassiveSkillListImpl() override = default;
};

} // namespace jqv
