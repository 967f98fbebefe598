/*
 * Fills a scroll area with compact skill rows and reports a touch on a row's detail button to one
 * callback. init builds the first rows through addRecord, which loads a row from the layout file,
 * hangs it on the scroll area's content and hooks up its button. setupDisplaySkills only copies
 * skill data into the rows and shows or hides them; refresh then writes names, levels and icons to
 * the components and lays the group out, so it has to follow each new set of skills. Rows are
 * reused and stay in the list until it is destroyed.
 */
#include "item_gui/EquipmentSkillList.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item/ItemPaths.h"
#include "sprite/Sprite.h"

#include <cstdio>

namespace jqv {

EquipmentSkillList::Record* EquipmentSkillList::Record::create(gui::Component* pParent)
{
    auto* pRecord = new Record();
    return engine::finishCreate(pRecord, pRecord->init(pParent));
}

bool EquipmentSkillList::Record::init(gui::Component* pParent)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pView = gui::WindowFactory::getInstance()->createWindowFromFile(kRowLayoutFile);
    if (!m_pView || pParent == nullptr) {
        log::push(log::Item, log::Error, "[EquipmentSkillList::Record] Failed to create Gui.");
        return false;
    }
    m_pName = m_pView->findChildComponentByName<gui::LabelTTF>("skill_name");
    m_pLevel = m_pView->findChildComponentByName<gui::LabelTTF>("skill_level");
    m_pDetail = m_pView->findChildComponentByName<gui::Button>("detail");
    m_pEffectShowKind = m_pView->findChildComponentByName<gui::Image>("effect_show_kind");
    // A row missing a part never joins the list, so no half-built row stays on screen.
    if (!m_pName || !m_pLevel || !m_pDetail || !m_pEffectShowKind) {
        log::push(log::Item, log::Error, "[EquipmentSkillList::Record] Failed to create Gui.");
        return false;
    }
    m_pParent = pParent;
    pParent->addChildComponent(m_pView.get());
    return true;
}

void EquipmentSkillList::Record::setSkill(const SkillOne& skill)
{
    m_name = skill.name;
    m_level = skill.level;
    m_effectShowKind = skill.effectShowKind;
}

void EquipmentSkillList::Record::setVisible(bool visible)
{
    m_pView->setVisible(visible);
}

bool EquipmentSkillList::Record::isVisible() const
{
    return m_pView->isVisible();
}

void EquipmentSkillList::Record::refresh()
{
    // The anchor is set for hidden rows too; their texts and icon wait until a refresh finds them
    // visible.
    m_pView->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
    if (!isVisible()) {
        return;
    }
    m_pName->setText(m_name);
    // The longest possible text, "Lv : 4294967295", takes 16 bytes with its terminator, so 32 are
    // enough.
    char text[32];
    std::snprintf(text, sizeof(text), "Lv : %u", static_cast<unsigned>(m_level));
    m_pLevel->setText(text);
    const std::string path = item::skill::generatePathFromSkillEffectShowKind(m_effectShowKind);
    // An effect kind without a path gets a null sprite, so a reused row does not ask for a sprite
    // with an empty name.
    m_pEffectShowKind->setSprite(path.empty() ? nullptr : Sprite::create(path));
}

EquipmentSkillList* EquipmentSkillList::create(const std::shared_ptr<gui::ScrollArea>& pScrollArea,
                                               unsigned count)
{
    auto* pList = new EquipmentSkillList();
    return engine::finishCreate(pList, pList->init(pScrollArea, count));
}

EquipmentSkillList::~EquipmentSkillList()
{
    // The buttons were given this list as a raw pointer, and the scroll area is shared and can
    // live longer, so each handler must go before the list does. After a failed init this covers
    // just the rows that were added.
    for (const std::shared_ptr<Record>& pRecord : m_records) {
        pRecord->getDetailButton()->removeEventHandler(
            this, static_cast<gui::Component::EventAction>(&EquipmentSkillList::onSelectDetailButton),
            gui::kEvent_TouchUpInside);
    }
}

bool EquipmentSkillList::init(const std::shared_ptr<gui::ScrollArea>& pScrollArea, unsigned count)
{
    if (!pScrollArea) {
        return false;
    }
    m_pScrollArea = pScrollArea;
    for (unsigned at = 0; at < count; ++at) {
        if (!addRecord()) {
            return false;
        }
    }
    return true;
}

bool EquipmentSkillList::addRecord()
{
    // Rows go into the scroll area's group when it has one, so that refresh can align them, and
    // otherwise straight into the scroll area.
    gui::Component* pParent = m_pScrollArea->getGroup();
    std::shared_ptr<Record> pRecord = cc_make_shared(Record::create(pParent ? pParent : m_pScrollArea.get()));
    if (!pRecord) {
        return false;
    }
    pRecord->getDetailButton()->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&EquipmentSkillList::onSelectDetailButton),
        gui::kEvent_TouchUpInside, nullptr);
    m_records.push_back(pRecord);
    return true;
}

void EquipmentSkillList::setupDisplaySkills(const std::vector<SkillOne>& skills)
{
    // Grows the list to fit: 3 rows and 5 skills add 2 rows. A failed addRecord ends the loop, and
    // the skills beyond the last row are then not shown.
    while (m_records.size() < skills.size() && addRecord()) {
    }
    // Surplus rows are hidden, not deleted: with 5 rows and 2 skills, rows 2 to 4 keep their old
    // data unseen.
    for (std::size_t at = 0; at < m_records.size(); ++at) {
        const bool shown = at < skills.size();
        if (shown) {
            m_records[at]->setSkill(skills[at]);
        }
        m_records[at]->setVisible(shown);
    }
}

void EquipmentSkillList::refresh()
{
    for (const std::shared_ptr<Record>& pRecord : m_records) {
        pRecord->refresh();
    }
    // Alignment comes last, after the rows have their new texts.
    if (gui::Group* pGroup = m_pScrollArea->getGroup()) {
        pGroup->setupAlign();
    }
}

void EquipmentSkillList::onSelectDetailButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_detailCallback) {
        m_detailCallback();
    }
}

} // namespace jqv
