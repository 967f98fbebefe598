/*
 * Fills a borrowed group with a header picture and one record per skill, as the answers of a
 * shared detail table come in. Storing the skills shows nothing by itself: a refresh empties the
 * group and sends the requests, and each answer then appends its own record. The records therefore
 * stand in the order of the answers, not in that of the list.
 */
#include "item_option/EquipmentPrefixSkillArea.h"

#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Rect.h"
#include "item/ItemSkillDetail.h"
#include "item_option/EquipmentPrefixSkillRecord.h"

#include <algorithm>
#include <utility>

namespace jqv {

EquipmentPrefixSkillArea* EquipmentPrefixSkillArea::create(gui::Group* pGroup, Callback callback)
{
    auto* pArea = new EquipmentPrefixSkillArea();
    return engine::finishCreate(pArea, pArea->init(pGroup, std::move(callback)));
}

EquipmentPrefixSkillArea::~EquipmentPrefixSkillArea()
{
    // The pending requests hold a raw pointer to this area, so they are withdrawn before it goes;
    // the table itself may already be gone at that point.
    if (ItemSkillDetailTable::isInitialized()) {
        ItemSkillDetailTable::instance().cancel(this);
    }
}

bool EquipmentPrefixSkillArea::init(gui::Group* pGroup, Callback callback)
{
    if (pGroup == nullptr) {
        return false;
    }
    m_pGroup = pGroup;
    m_callback = std::move(callback);
    return true;
}

void EquipmentPrefixSkillArea::updateParams(const std::vector<CoreSkill>& skills)
{
    m_skills = skills;
}

void EquipmentPrefixSkillArea::refresh()
{
    // Emptied before the early return, so that an empty skill list leaves no old header or records
    // behind.
    m_pGroup->setContentSize(engine::Size(0.0F, 0.0F));
    m_pGroup->removeAllChildComponents();
    if (m_skills.empty() || !ItemSkillDetailTable::isInitialized()) {
        return;
    }
    // Answers to an earlier filling would add records twice.
    ItemSkillDetailTable::instance().cancel(this);
    if (gui::Image* pHeader = gui::Image::create(kHeaderPicture)) {
        pHeader->setAnchorPoint(engine::Vec2(0.0F, 0.5F));
        pHeader->setAnchor(static_cast<int>(gui::Anchor::kLeft));
        pHeader->setAnchorRect(gui::Rect(0.0F, 0.0F, kHeaderLeftMargin, 0.0F));
        m_pGroup->addChildComponent(pHeader);
    }
    // A copy: an answer given at once may refill the area.
    const std::vector<CoreSkill> skills = m_skills;
    for (const CoreSkill& skill : skills) {
        const MultiID id = skill.skillID;
        ItemSkillDetailTable::instance().request(
            id, this,
            [this, id](const ItemSkillDetailTable::Result& result) { onReceiveSkillDetail(id, result); });
    }
}

void EquipmentPrefixSkillArea::onReceiveSkillDetail(MultiID skill, const ItemSkillDetailTable::Result& result)
{
    // The answer's own id wins over the requested one; without a detail, the requested id has to
    // do.
    const MultiID id = result.detail ? result.detail->skillID : skill;
    const auto found = std::find_if(m_skills.begin(), m_skills.end(),
                                    [id](const CoreSkill& held) { return held.skillID == id; });
    // The list may have been replaced since the request, so an answer for a skill no longer held
    // is dropped without calling back.
    if (found == m_skills.end()) {
        return;
    }
    const bool answered = result.success && result.detail;
    EquipmentPrefixSkillRecord* pRecord = EquipmentPrefixSkillRecord::create(
        answered ? result.detail->name : found->name, found->level, answered ? result.detail->explain : "");
    if (pRecord != nullptr) {
        m_pGroup->addChildComponent(pRecord);
    }
    // Runs even if no record could be made, since a listener may be counting on an answer.
    if (m_callback) {
        m_callback(id);
    }
}

engine::Size EquipmentPrefixSkillArea::getSize() const
{
    return m_pGroup->getContentSize();
}

} // namespace jqv
