/*
 * Shows one job's values in a layout loaded from a file and hung under a parent component. Data
 * moves in two steps: updateStatus copies the values and passes the experience to the gauge, and
 * refresh then writes them to the screen, so new values stay unseen until refresh runs. Creation
 * fails as a whole without a parent or a layout, while a label, icon or button that was not found
 * is skipped when used.
 */
#include "item_job_gui/JobBoardOne.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/job/JobInfo.h"
#include "item/port/JobIconPath.h"
#include "item_select/EquipmentExpGauge.h"
#include "sprite/RenderSprite.h"
#include "sprite/Sprite.h"

#include "engine/math/Mat4.h"

#include <algorithm>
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

std::uint32_t experience(int value)
{
    // Clamped before the cast because a negative int would wrap: -1 would become 4294967295, but
    // here it gives 0.
    return static_cast<std::uint32_t>(std::max(value, 0));
}

} // namespace

std::shared_ptr<JobBoardOne> JobBoardOne::create(const std::shared_ptr<gui::Component>& pParent)
{
    auto pBoard = std::make_shared<JobBoardOne>();
    return pBoard->init(pParent) ? pBoard : nullptr;
}

JobBoardOne::~JobBoardOne()
{
    // The parent is stored only after the layout was built, so a board whose init failed removes
    // nothing. The board shares ownership of the parent, which is therefore still alive here.
    if (m_pParent && m_pRoot) {
        m_pParent->removeChildComponent(m_pRoot.get());
    }
}

bool JobBoardOne::init(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return false;
    }
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "[JobBoardOne] Failed to create Gui.");
        return false;
    }
    m_pParent = pParent;
    pParent->addChildComponent(m_pRoot.get());
    m_pBackground = m_pRoot->findChildComponentByName<gui::Image>("BoardBackground");
    m_pJobIcon = m_pRoot->findChildComponentByName<gui::Image>("JobIcon");
    m_pTouchButton = m_pRoot->findChildComponentByName<gui::Button>("TouchButton");
    m_pJobName = m_pRoot->findChildComponentByName<gui::Label>("JobNameValue");
    m_pLevelValue = m_pRoot->findChildComponentByName<gui::Label>("LevelValue");
    m_pGauge = EquipmentExpGauge::create(cc_make_shared(m_pRoot->findChildComponentByName("ExpGaugeFrame")));
    return true;
}

void JobBoardOne::updateStatus(const JobInfo& info)
{
    m_job = info.getJobId();
    m_name = info.getName();
    m_level = info.getLevel();
    if (m_pGauge) {
        m_pGauge->updateStatus(experience(info.getExp()), experience(info.getNextExp()));
    }
}

void JobBoardOne::refresh()
{
    // The early return leaves the old name and level in the hidden labels; the next refresh with
    // another job overwrites them. The root is used unchecked, so init must have succeeded.
    if (m_job == -1) {
        m_pRoot->setVisible(false);
        return;
    }
    m_pRoot->setVisible(true);
    if (m_pJobName) {
        m_pJobName->setText(m_name);
    }
    if (m_pJobIcon) {
        m_pJobIcon->setSprite(Sprite::create(job::gui::generatePathFromJobID(m_job)));
    }
    if (m_pLevelValue) {
        // A 32-bit int takes at most 11 characters, as in -2147483648, plus the terminator, so 16
        // bytes hold any level.
        char text[16];
        std::snprintf(text, sizeof(text), "%d", m_level);
        m_pLevelValue->setText(text);
    }
    if (m_pGauge) {
        m_pGauge->refresh();
    }
}

void JobBoardOne::setTouchEnabled(bool enabled)
{
    if (m_pTouchButton) {
        m_pTouchButton->setTouchEnabled(enabled);
    }
}

void JobBoardOne::setJobIconScale(float scale)
{
    if (m_pJobIcon) {
        m_pJobIcon->setScale(scale);
    }
}

std::shared_ptr<RenderSprite> JobBoardOne::createRenderedIcon() const
{
    return cc_make_shared(RenderSprite::create(m_pRoot.get(), engine::Size(), engine::Mat4()));
}

} // namespace jqv
