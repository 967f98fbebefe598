/*
 * Lists the skills of one item or of two items side by side, one label per skill with its level.
 * SkillInfo::updateParam() gathers the skills of an item into one list, and refresh() turns that
 * list into text lines on labels that are kept between calls. SkillPanel::refresh() runs both
 * sides and then hides the whole section if neither has a skill, so updateParam() must come first
 * for each side.
 */
#include "item_gui/detail/SkillPanel.h"

#include "base/debug/AssertLog.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "item/ItemOne.h"
#include "item/ItemPrefixName.h"
#include "item_gui/detail/EquipmentDetailDisplay.h"

#include <cstdio>

namespace jqv {
void SkillPanel::SkillInfo::updateParam(const std::shared_ptr<ItemOne>& pItem)
{
    skills.clear();
    if (!pItem) {
        if (nameFrame) {
            nameFrame->setVisible(false);
        }
        return;
    }
    if (nameFrame) {
        nameFrame->setVisible(true);
    }
    // The order here is the order on screen: native skills, then distributable ones, then
    // rewritable ones.
    for (const std::vector<SkillOne>* pList :
         {&pItem->getNativeSkills(), &pItem->getDistributableSkills(), &pItem->getRewritableSkills()}) {
        skills.insert(skills.end(), pList->begin(), pList->end());
    }
}

void SkillPanel::SkillInfo::refresh()
{
    if (nameFrame == nullptr || layout == nullptr) {
        return;
    }
    // The labels are reused, so all are hidden first. After a list of three skills, a list of one
    // shows the first label again and leaves the other two hidden.
    for (const engine::RefPtr<gui::LabelTTF>& pLabel : labels) {
        pLabel->setVisible(false);
    }
    std::vector<std::string> lines;
    if (skills.empty()) {
        // This line is seen only in a comparison where the other side has skills, since with both
        // lists empty the panel hides its root.
        lines.push_back(item::getEmptyText());
    }
    for (const SkillOne& skill : skills) {
        if (skill.skillID.isValid()) {
            // Large enough: five characters of text, at most ten digits for a 32-bit level and the
            // terminator make 16 bytes.
            char level[32];
            std::snprintf(level, sizeof(level), "  Lv.%u", static_cast<unsigned>(skill.level));
            lines.push_back(skill.name + level);
        }
    }
    for (std::size_t at = 0; at < lines.size(); ++at) {
        gui::LabelTTF* pLabel = takeListLabel(labels, at, *layout, engine::Vec2(0.0F, 0.5F), kFontSize);
        // Without a label for this line the list ends here, and the lines already placed are still
        // aligned below.
        if (pLabel == nullptr) {
            break;
        }
        pLabel->setText(lines[at]);
        pLabel->setVisible(true);
    }
    layout->setupAlign();
    nameFrame->setupAlign();
}

SkillPanel* SkillPanel::create(gui::Group* pRoot)
{
    auto* pPanel = new SkillPanel();
    return engine::finishCreate(pPanel, pPanel->init(pRoot));
}

bool SkillPanel::init(gui::Group* pRoot)
{
    if (pRoot == nullptr) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    m_pRoot = pRoot;
    m_beforeInfo.nameFrame = getComponentInChildren<gui::Group>(pRoot, "SkillNameFrame_01");
    m_beforeInfo.layout = getComponentInChildren<gui::Group>(pRoot, "SkillLayout_01");
    m_afterInfo.nameFrame = getComponentInChildren<gui::Group>(pRoot, "SkillNameFrame_02");
    m_afterInfo.layout = getComponentInChildren<gui::Group>(pRoot, "SkillLayout_02");
    m_pSkillDetailButton = getComponentInChildren<gui::Button>(pRoot, "SkillDetail");
    // All five parts are required, so SkillPanel::refresh() can use the button without a test.
    if (!m_beforeInfo.nameFrame || !m_beforeInfo.layout || !m_afterInfo.nameFrame || !m_afterInfo.layout ||
        !m_pSkillDetailButton) {
        return false;
    }
    m_pSkillDetailButton->setVisible(true);
    return true;
}

void SkillPanel::refresh(EquipmentDetailWindow::ViewMode /*mode*/)
{
    m_beforeInfo.refresh();
    m_afterInfo.refresh();
    if (auto* pArrow = m_pRoot->findChildComponentByName<gui::Image>("SkillArrow")) {
        pArrow->setVisible(m_isCompare);
    }
    const bool anySkill = !m_beforeInfo.skills.empty() || !m_afterInfo.skills.empty();
    m_pRoot->setVisible(anySkill);
    m_pSkillDetailButton->setVisible(anySkill);
    // Aligned last, when both lists have their final lines and the arrow's visibility is settled.
    m_pRoot->setupAlign();
}

} // namespace jqv
