/*
 * Loads a skill list layout and shows the skills it is given in a list inside it. Initialisation
 * must succeed before skills or a detail callback are set, since both go straight to that list.
 */
#include "item_select/SkillListImpl.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Component.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item_gui/EquipmentSkillList.h"

namespace jqv {

SkillListImpl::SkillListImpl() = default;

SkillListImpl::~SkillListImpl() = default;

bool SkillListImpl::init(const char* pLayoutPath)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutPath);
    auto* pArea = m_pRoot ? m_pRoot->findChildComponentByName<gui::ScrollArea>("skill_list") : nullptr;
    if (pArea) {
        m_pSkillList = cc_make_shared(EquipmentSkillList::create(cc_make_shared(pArea), kRows));
    }
    // Covers three failures with one check: no layout, no "skill_list" area in it, or no list
    // created.
    if (!m_pSkillList) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", pLayoutPath);
        return false;
    }
    return true;
}

void SkillListImpl::refresh(const StatusWindow& /*window*/)
{
}

void SkillListImpl::refresh(const std::vector<SkillOne>& skills)
{
    // The new skills replace the list's input first; the refresh then shows them.
    m_pSkillList->setupDisplaySkills(skills);
    m_pSkillList->refresh();
}

void SkillListImpl::setDetailCallback(std::function<void()> callback)
{
    m_pSkillList->setDetailCallback(std::move(callback));
}

} // namespace jqv
