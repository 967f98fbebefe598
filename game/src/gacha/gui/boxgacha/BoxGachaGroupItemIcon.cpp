/*
 * Fills one grid cell from a group and its item, and can be refilled when the grid hands the cell
 * out again. init only finds the layout parts; counts, shade and item icon come with refresh,
 * which has to run before the cell shows any data. The equipment icon is made through
 * EquipmentViewPort by the first refresh and kept for later ones. A touch uses the item of the
 * latest refresh.
 */
#include "gacha/gui/boxgacha/BoxGachaGroupItemIcon.h"

#include "base/logging/Log.h"
#include "gacha/BoxGachaItemGroupOne.h"
#include "gacha/gui/GachaCost.h"
#include "gacha/gui/boxgacha/BoxGachaLayout.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "item/ItemOne.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"

namespace jqv {

BoxGachaGroupItemIcon* BoxGachaGroupItemIcon::create()
{
    auto* pIcon = new BoxGachaGroupItemIcon();
    return engine::finishCreate(pIcon, pIcon->init());
}

BoxGachaGroupItemIcon::~BoxGachaGroupItemIcon() = default;

bool BoxGachaGroupItemIcon::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLayout = gacha::boxgacha::buildLayout(*this, kLayoutFile, "box gacha group item icon");
    if (m_pLayout == nullptr) {
        return false;
    }
    m_pButtonIcon = m_pLayout->findChildComponentByName<gui::Button>("buttonIcon");
    m_pGroupItemIcon = m_pLayout->findChildComponentByName<gui::Group>("groupItemIcon");
    m_pGroupCountInfo = m_pLayout->findChildComponentByName<gui::Group>("groupCountInfo");
    m_pGroupContent = m_pLayout->findChildComponentByName<gui::Group>("groupContent");
    m_pLabelRemain = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelRemainCount");
    m_pLabelMax = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelMaxCount");
    // refresh uses the parts unchecked, so init fails if one of them is missing.
    if (!m_pButtonIcon || !m_pGroupItemIcon || !m_pGroupCountInfo || !m_pGroupContent || !m_pLabelRemain ||
        !m_pLabelMax) {
        log::push(log::Gacha, log::Error, "Failed to get component [box gacha group item icon].");
        return false;
    }
    return true;
}

void BoxGachaGroupItemIcon::refresh(const std::shared_ptr<BoxGachaItemGroupOne>& pGroup,
                                    std::shared_ptr<ItemOne> pItem)
{
    // A null group leaves the counts and the shade as they were.
    if (pGroup) {
        m_pLabelMax->setNumber(pGroup->getMaxCount(), true);
        m_pLabelRemain->setNumber(pGroup->getRemainCount(), true);
        m_pGroupCountInfo->setupAlign();
        gacha::boxgacha::shade(*m_pLayout, !pGroup->isAllAcquired());
    }
    // Replaced on each refresh, also by null, so that a reused cell does not open the detail of
    // its former item. It is set before the icon is made, so a touch still finds the item if
    // createIcon gives nothing.
    m_pItem = std::move(pItem);
    EquipmentViewPort& view = FeaturePorts::get<EquipmentViewPort>();
    // The child is added once; later calls only set it up again, as a new icon per refresh would
    // pile up in the group.
    if (!m_pEquipmentIcon) {
        m_pEquipmentIcon = view.createIcon();
        if (!m_pEquipmentIcon) {
            return;
        }
        m_pGroupItemIcon->addChildComponent(m_pEquipmentIcon.get());
    }
    m_pEquipmentIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (m_pItem) {
        view.setupIcon(*m_pEquipmentIcon, EquipmentIconInfo(EquipmentIconInfo::kSexMyself, *m_pItem));
        view.setLocked(*m_pEquipmentIcon, false);
    } else {
        // A reused cell may still hold the former item's picture, so the icon is set up with
        // default info instead of being left alone.
        view.setupIcon(*m_pEquipmentIcon, EquipmentIconInfo());
    }
}

void BoxGachaGroupItemIcon::onSelectButtonIcon(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A cell whose item was not found ignores the touch.
    if (m_pItem) {
        gacha::openItemDetail(*m_pItem);
    }
}

void BoxGachaGroupItemIcon::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(BoxGachaGroupItemIcon::onSelectButtonIcon, m_pButtonIcon,
                               gui::kEvent_TouchUpInside);
}

void BoxGachaGroupItemIcon::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(BoxGachaGroupItemIcon::onSelectButtonIcon, m_pButtonIcon,
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

} // namespace jqv
