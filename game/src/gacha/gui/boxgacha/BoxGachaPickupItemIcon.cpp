/*
 * Builds a touchable prize icon from an item group and an optional item. Creation runs init, which
 * loads the layout, finds its parts, then hangs an equipment icon and a counter into two of its
 * groups. The equipment icon comes from a port and not from a concrete class. The touch handler is
 * attached on entering the scene and taken off on leaving, and it opens the detail of the item
 * kept by init.
 */
#include "gacha/gui/boxgacha/BoxGachaPickupItemIcon.h"

#include "base/logging/Log.h"
#include "gacha/BoxGachaItemGroupOne.h"
#include "gacha/gui/GachaCost.h"
#include "gacha/gui/boxgacha/BoxGachaLayout.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemCountView.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "item/ItemOne.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"

namespace jqv {

BoxGachaPickupItemIcon* BoxGachaPickupItemIcon::create(const std::shared_ptr<BoxGachaItemGroupOne>& pGroup,
                                                       std::shared_ptr<ItemOne> pItem)
{
    auto* pIcon = new BoxGachaPickupItemIcon();
    return engine::finishCreate(pIcon, pIcon->init(pGroup, std::move(pItem)));
}

BoxGachaPickupItemIcon::~BoxGachaPickupItemIcon() = default;

bool BoxGachaPickupItemIcon::init(const std::shared_ptr<BoxGachaItemGroupOne>& pGroup,
                                  std::shared_ptr<ItemOne> pItem)
{
    // The group is required because its counts are read further down; the item may be null, which
    // gives an icon without a detail.
    if (!pGroup || !gui::Component::init()) {
        return false;
    }
    m_pLayout = gacha::boxgacha::buildLayout(*this, kLayoutFile, "box gacha pickup item icon");
    if (m_pLayout == nullptr) {
        return false;
    }
    m_pButtonIcon = m_pLayout->findChildComponentByName<gui::Button>("buttonIcon");
    m_pGroupItemIcon = m_pLayout->findChildComponentByName<gui::Group>("groupItemIcon");
    m_pGroupCount = m_pLayout->findChildComponentByName<gui::Group>("groupCount");
    m_pGroupAcquiredImage = m_pLayout->findChildComponentByName<gui::Group>("groupAcquiredImage");
    if (!m_pButtonIcon || !m_pGroupItemIcon || !m_pGroupCount || !m_pGroupAcquiredImage) {
        // The text ends without its closing bracket, as the log readers know it.
        log::push(log::Gacha, log::Error, "Failed to get component [box gacha pickup item icon.");
        return false;
    }
    m_pItem = std::move(pItem);
    EquipmentViewPort& view = FeaturePorts::get<EquipmentViewPort>();
    m_pEquipmentIcon = view.createIcon();
    // A port that yields no icon does not fail creation: the prize then shows its counter and no
    // item picture.
    if (m_pEquipmentIcon) {
        m_pGroupItemIcon->addChildComponent(m_pEquipmentIcon.get());
        // The anchor point (0.5, 0.5) is the icon's centre, so it is placed by its middle and not
        // by a corner.
        m_pEquipmentIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        if (m_pItem) {
            view.setupIcon(*m_pEquipmentIcon, EquipmentIconInfo(EquipmentIconInfo::kSexMyself, *m_pItem));
            view.setLocked(*m_pEquipmentIcon, false);
        } else {
            // With no item the icon is still set up, from a default-constructed info, and a touch
            // on it does nothing.
            view.setupIcon(*m_pEquipmentIcon, EquipmentIconInfo());
        }
    }
    // The counts are read once, here. When the group changes later, the new numbers have to be
    // passed to the count view's setCount.
    m_pCountView = BoxGachaPickupItemCountView::create(pGroup->getRemainCount(), pGroup->getMaxCount());
    if (m_pCountView == nullptr) {
        return false;
    }
    m_pGroupCount->addChildComponent(m_pCountView);
    return true;
}

void BoxGachaPickupItemIcon::onSelectButtonIcon(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_pItem) {
        gacha::openItemDetail(*m_pItem);
    }
}

void BoxGachaPickupItemIcon::onEnter()
{
    gui::Component::onEnter();
    // Handler, button and event must match the removal in onExit, otherwise the handler would stay
    // attached after the icon has left, or be attached again on the next enter.
    JQV_GUI_ADD_EVENT_HANDLERS(BoxGachaPickupItemIcon::onSelectButtonIcon, m_pButtonIcon,
                               gui::kEvent_TouchUpInside);
}

void BoxGachaPickupItemIcon::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(BoxGachaPickupItemIcon::onSelectButtonIcon, m_pButtonIcon,
                                  gui::kEvent_TouchUpInside);
    // The handler comes off before the base leaves, the reverse of the order in onEnter.
    gui::Component::onExit();
}

} // namespace jqv
