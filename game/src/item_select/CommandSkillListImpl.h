#pragma once

#include "item_select/SkillListImpl.h"

namespace jqv {

// The status window's page of command skills.
class CommandSkillListImpl : public SkillListImpl {
public:
    // Autoreleased; null when the layout or its "skill_list" is missing.
    static CommandSkillListImpl* create();

    using SkillListImpl::refresh;
    void refresh(const StatusWindow& window) override;

protected:
    CommandSkillListImpl() = default;
    ~CommandSkillListImpl() override = default;
};

} // namespace jqv
