/*
 * Builds one row from a layout file, puts it into a scroll area and later writes a job ability's
 * details into it. init adds the row to the area itself, so the caller of create must not add it
 * again. updateParams uses the parts found by init without checks, then aligns the groups and
 * passes the resulting height up to the root and the row.
 */
#include "item_job_gui/JobAbilityDetailRecord.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item/job/JobAbilityDetailOne.h"
#include "sprite/Sprite.h"

#include <cstdio>

namespace jqv {
namespace {

gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

// An id whose text is "5" gives "gui/job/job_ability_5.png".
std::string typePicturePath(const MultiID& id)
{
    return "gui/job/job_ability_" + id.toString() + ".png";
}

} // namespace

JobAbilityDetailRecord* JobAbilityDetailRecord::create(gui::ScrollArea& area)
{
    auto* pRecord = new JobAbilityDetailRecord();
    return engine::finishCreate(pRecord, pRecord->init(area));
}

bool JobAbilityDetailRecord::init(gui::ScrollArea& area)
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0F, 1.0F));
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "[JobAbilityDetailRecord][ERROR] Failed to initialize %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    area.addChildComponent(this);
    m_pLayout = m_pRoot->findChildComponentByName<gui::Group>("layout");
    m_pName = m_pRoot->findChildComponentByName<gui::LabelTTF>("ability_name");
    m_pNeedLevel = m_pRoot->findChildComponentByName<gui::LabelTTF>("ability_need_level");
    m_pBattleImage = m_pRoot->findChildComponentByName<gui::Image>("type_battle_image");
    m_pTypeImage = m_pRoot->findChildComponentByName<gui::Image>("type_image");
    m_pExplain = m_pRoot->findChildComponentByName<gui::LabelTTF>("explain");
    m_pRowGroup = m_pRoot->findChildComponentByName<gui::Group>("row_group");
    m_pExplainGroup = m_pRoot->findChildComponentByName<gui::Group>("explain_group");
    m_pImageFrame = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageframe");
    // All nine parts are required, since updateParams uses them without null checks.
    if (!m_pLayout || !m_pName || !m_pNeedLevel || !m_pBattleImage || !m_pTypeImage || !m_pExplain ||
        !m_pRowGroup || !m_pExplainGroup || !m_pImageFrame) {
        log::push(log::Item, log::Error, "[JobAbilityDetailRecord][ERROR] Failed to find component from %s",
                  kLayoutFile);
        // The row joined the area before the lookup; without this the area would keep a row whose
        // creation failed.
        area.removeChildComponent(this);
        return false;
    }
    return true;
}

void JobAbilityDetailRecord::updateParams(const JobAbilityDetailOne& detail)
{
    // The caller must show the row first: an update made while it is hidden is lost, not caught up
    // later.
    if (!isVisible()) {
        return;
    }
    // Both sizes start from zero so that a longer earlier text does not leave its height behind.
    m_pLayout->setContentSize(engine::Size());
    m_pImageFrame->setContentSize(engine::Size());
    m_pName->setText(detail.src.name);
    // The longest text, "Lv : -2147483648", takes 17 bytes with its terminator.
    char level[32];
    std::snprintf(level, sizeof(level), "Lv : %d", detail.src.level);
    m_pNeedLevel->setText(level);
    m_pTypeImage->setSprite(Sprite::create(typePicturePath(detail.typeIconID)));
    m_pBattleImage->setVisible(detail.inBattle);
    m_pExplain->setText(detail.explain);
    m_pExplainGroup->setupAlign();
    m_pRowGroup->setupAlign();
    // Aligned last because its height is read next.
    m_pLayout->setupAlign();
    // Only the height follows the content. A root of 600 by 80 with a layout 120 high becomes 600
    // by 120, and the row then takes the same size.
    m_pRoot->setContentSize(
        engine::Size(m_pRoot->getContentSize().width, m_pLayout->getContentSize().height));
    setContentSize(m_pRoot->getContentSize());
}

void JobAbilityDetailRecord::setColor(const engine::Color3B& color)
{
    gui::Component::setColor(color);
    // Allows a call made before init has built the layout.
    if (m_pRoot) {
        m_pRoot->setColor(color);
    }
}

} // namespace jqv
