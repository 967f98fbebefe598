/*
 * Creates the passive skill list from its layout file and refreshes it with the passive skills a
 * StatusWindow hands over.
 */
#include "item_select/PassiveSkillListImpl.h"

#include "item_select/StatusWindow.h"

namespace jqv {

PassiveSkillListImpl* PassiveSkillListImpl::create()
{
    auto* pList = new PassiveSkillListImpl();
    return engine::finishCreate(pList, pList->init(kLayoutFile));
}

void PassiveSkillListImpl::refresh(const StatusWindow& window)
{
    refresh(window.getPassiveSkills());
}

} // namespace jqv
