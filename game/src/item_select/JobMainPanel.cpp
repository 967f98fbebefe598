/*
 * Presents one job's name, icon, level, experience and equipment categories in an existing
 * component. Init looks up the parts and builds the gauge and the icon row inside their frames. An
 * update copies the record and passes its values on to those two helpers, and a refresh then
 * writes the labels and sprites and redraws both helpers. An update should therefore be followed
 * by a refresh.
 */
#include "item_select/JobMainPanel.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "item/port/EquipmentJobRecord.h"
#include "item/port/JobIconPath.h"
#include "item_select/EquipmentCategoryIconList.h"
#include "item_select/EquipmentExpGauge.h"
#include "sprite/Sprite.h"

#include <algorithm>
#include <string>

namespace jqv {

namespace {

// Only the starting number of slots: the icon row grows when a job has more categories.
constexpr unsigned kCategoryIcons = 5;

void setNumber(gui::Label* pLabel, int value)
{
    if (pLabel) {
        pLabel->setText(std::to_string(value));
    }
}

} // namespace

JobMainPanel::~JobMainPanel() = default;

bool JobMainPanel::init(gui::Component* pComponent)
{
    if (!pComponent) {
        return false;
    }
    m_pPanel = cc_make_shared(pComponent);
    m_pChangeJobButton = pComponent->findChildComponentByName<gui::Button>("ChangeJobButton");
    // The button is the only part init insists on; the later methods check the others before using
    // them.
    if (!m_pChangeJobButton) {
        return false;
    }
    m_pJobName = pComponent->findChildComponentByName<gui::Label>("JobNameValue");
    m_pLevel = pComponent->findChildComponentByName<gui::Label>("LevelValue");
    m_pLevelCap = pComponent->findChildComponentByName<gui::Label>("LevelCapValue");
    m_pExp = pComponent->findChildComponentByName<gui::Label>("ExpValue");
    m_pExpNext = pComponent->findChildComponentByName<gui::Label>("ExpNextValue");
    m_pLevelFrame = pComponent->findChildComponentByName<gui::Group>("LevelFrame");
    m_pExpFrame = pComponent->findChildComponentByName<gui::Group>("ExpFrame");
    m_pCategoryFrame = pComponent->findChildComponentByName<gui::Group>("EquipmentCategoryIconListFrame");
    m_pJobIcon = pComponent->findChildComponentByName<gui::Image>("JobIcon");
    m_pGaugeFrame = cc_make_shared(pComponent->findChildComponentByName<gui::Group>("ExpGaugeFrame"));
    // Without its frame the gauge is null, and so is the icon row below; the panel then works
    // without them.
    m_pGauge = EquipmentExpGauge::create(m_pGaugeFrame);
    m_pCategoryIcons = EquipmentCategoryIconList::create(cc_make_shared(m_pCategoryFrame), kCategoryIcons);
    return true;
}

void JobMainPanel::updateStatus(const EquipmentJobRecord& info)
{
    m_job = info.job;
    m_jobName = info.name;
    m_level = info.level;
    m_levelCap = info.levelCap;
    m_exp = info.experience;
    m_nextExp = info.nextExperience;
    if (m_pGauge) {
        m_pGauge->updateStatus(static_cast<std::uint32_t>(m_exp), static_cast<std::uint32_t>(m_nextExp));
    }
    m_categories.clear();
    for (const item::category::ID category : info.categories) {
        // Inserting at the upper bound keeps the list in ascending order and keeps duplicates: 3,
        // 1, 3 becomes 1, 3, 3.
        m_categories.insert(std::upper_bound(m_categories.begin(), m_categories.end(), category), category);
    }
    if (m_pCategoryIcons) {
        // Visibility changes here at once, but the sprites follow only in refresh, so until then a
        // slot still has its earlier icon.
        m_pCategoryIcons->setupDisplayCategories(m_categories);
    }
}

void JobMainPanel::refresh()
{
    if (m_pJobIcon) {
        const std::string path = job::gui::generatePathFromJobID(m_job);
        // A job without an icon path passes a null sprite instead of keeping the last job's icon.
        m_pJobIcon->setSprite(path.empty() ? nullptr : Sprite::create(path));
    }
    if (m_pJobName) {
        m_pJobName->setText(m_jobName);
    }
    setNumber(m_pLevel, m_level);
    setNumber(m_pLevelCap, m_levelCap);
    setNumber(m_pExp, m_exp);
    setNumber(m_pExpNext, m_nextExp);
    // The frames are aligned after the numbers are written, so that the layout is worked out with
    // the new texts.
    for (gui::Group* pFrame : {m_pLevelFrame, m_pExpFrame}) {
        if (pFrame) {
            pFrame->setupAlign();
        }
    }
    if (m_pGauge) {
        m_pGauge->refresh();
    }
    if (m_pCategoryIcons) {
        m_pCategoryIcons->refresh();
    }
}

} // namespace jqv
