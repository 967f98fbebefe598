#include "startup/adapters/item/ItemJobAbilityList.h"

#include "item/job/JobAbilitySrcTable.h"
#include "item_job_gui/JobAbilityList.h"

namespace jqv {

ItemJobAbilityList::ItemJobAbilityList(std::shared_ptr<JobAbilityList> pList) : m_pList(std::move(pList))
{
    // The adapter clears the callback when it goes, so the list never calls into a gone adapter.
    m_pList->setDetailCallback([this](gui::Component*, gui::EventArgs*) {
        if (abilityDetailCallBack) {
            abilityDetailCallBack();
        }
    });
}

ItemJobAbilityList::~ItemJobAbilityList()
{
    m_pList->setDetailCallback(nullptr);
}

void ItemJobAbilityList::setupDisplayAbilities(int job, int level)
{
    m_pList->setupDisplayAbilities(JobAbilitySrcTable::find(job), level);
}

void ItemJobAbilityList::refresh()
{
    m_pList->refresh();
}

} // namespace jqv
