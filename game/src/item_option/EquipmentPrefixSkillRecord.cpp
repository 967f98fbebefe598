/*
 * Builds one skill row from a layout file and sizes it to its text. Creation loads the layout,
 * looks up the parts and fills them at once, so a row that was created successfully is ready to be
 * placed. The row and its layout root are kept at the same size, because containers measure the
 * row while the root carries the visible parts.
 */
#include "item_option/EquipmentPrefixSkillRecord.h"

#include "base/logging/Log.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"

namespace jqv {

EquipmentPrefixSkillRecord* EquipmentPrefixSkillRecord::create(const std::string& name, int level,
                                                               const std::string& explanation)
{
    auto* pRecord = new EquipmentPrefixSkillRecord();
    return engine::finishCreate(pRecord, pRecord->init(name, level, explanation));
}

bool EquipmentPrefixSkillRecord::init(const std::string& name, int level, const std::string& explanation)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_name = name;
    m_level = level;
    m_explanation = explanation;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pRoot) {
        // The part pointers are raw; the reference held in the root keeps them alive. The names
        // must match the layout's spelling exactly, doubled letter included.
        m_pSkillName = m_pRoot->findChildComponentByName<gui::LabelTTF>("SkillName");
        m_pSkillLevel = m_pRoot->findChildComponentByName<gui::LabelTTF>("SkillLlevel");
        m_pExplain = m_pRoot->findChildComponentByName<gui::LabelTTF>("Explain");
        m_pGroupLayout = m_pRoot->findChildComponentByName<gui::Group>("GroupLayout");
    }
    // Also covers a layout that failed to load, as the parts then stay null.
    if (!m_pSkillName || !m_pSkillLevel || !m_pExplain || !m_pGroupLayout) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentPrefixSkillRecord. %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    setEnabledContentSize(true);
    setContentSize(m_pRoot->getContentSize());
    setAnchor(static_cast<int>(gui::Anchor::kLeft));
    setAnchorPoint(engine::Vec2(0.0F, 1.0F));
    refresh();
    return true;
}

void EquipmentPrefixSkillRecord::refresh()
{
    m_pSkillName->setText(m_name);
    m_pSkillLevel->setText("Lv : " + std::to_string(m_level));
    m_pExplain->setText(m_explanation);
    // The order matters: the texts are set first, then the group is aligned, and only then is its
    // height read. A group 80 high gives a row of 90 with the padding of 10, while the width stays
    // the root's.
    m_pGroupLayout->setupAlign();
    const engine::Size size(m_pRoot->getContentSize().width,
                            m_pGroupLayout->getContentSize().height + kBottomPadding);
    m_pRoot->setContentSize(size);
    setContentSize(size);
}

} // namespace jqv
