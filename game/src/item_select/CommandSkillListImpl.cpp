/*
 * Builds the skill list from its layout file and, on refresh, hands the window's command skills to
 * the inherited refresh.
 */
#include "item_select/CommandSkillListImpl.h"

#include "item_select/StatusWindow.h"

namespace jqv {

CommandSkillListImpl* CommandSkillListImpl::create()
{
    auto* pList = new CommandSkillListImpl();
    return engine::finishCreate(pList, pList->init(kLayoutFile));
}

void CommandSkillListImpl::refresh(const StatusWindow& window)
{
    refresh(window.getCommandSkills());
}

} // namespace jqv
