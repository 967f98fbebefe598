/*
 * Shows one list entry as an item icon under a touch button and turns touches into callbacks.
 * ListViewItemLayout::refresh stores the entry, works out whether it can be equipped, and sets the
 * icon, marks and tint from that. The stored entry is what a later tap or hold acts on. Both
 * touches go through select, which differs only in the log text and the callback it is given.
 */
#include "sixth_sense/ui/layout/ListViewItemLayout.h"

#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "item/equipment/icon/EquipmentIconInfo.h"

namespace jqv::sixth_sense {
namespace {

// The first icon with the id wins; the path is empty when none has it.
std::string findImpossiblePath(const std::vector<ui_common::ImpossibleIcon>& icons, std::int32_t id)
{
    for (const ui_common::ImpossibleIcon& icon : icons) {
        if (icon.id == id) {
            return icon.path;
        }
    }
    return {};
}

} // namespace

ListViewItemLayout::~ListViewItemLayout() = default;

ListViewItemLayout* ListViewItemLayout::create()
{
    auto* pView = new ListViewItemLayout();
    return engine::finishCreate(pView, pView->init());
}

bool ListViewItemLayout::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    // The view and the button take the same size, so the touch area covers the whole icon.
    const engine::Size& size = ui_common::getItemIconSetting().size;
    setContentSize(size);
    m_pItemIcon = ItemIcon::create();
    m_touchButton = gui::Button::create();
    if (!m_pItemIcon || !m_touchButton) {
        return false;
    }
    m_pItemIcon->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pItemIcon.get());
    m_touchButton->setEnabledContentSize(true);
    m_touchButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_touchButton->setContentSize(size);
    addChildComponent(m_touchButton.get());
    // Only the starting tint. A colour given later through setDisabledColor shows at the next
    // refresh.
    m_disabledColor = ui_common::getDisabledColor();
    return true;
}

// Needs an entry with shared data; refresh calls it only once item() has given an item. States
// other than a wrong rarity or element get no path.
std::string ListViewItemLayout::impossibleIconPath(int state) const
{
    const ui_common::ItemIconSetting& setting = ui_common::getItemIconSetting();
    if (state == ListItem::kOtherRarity) {
        return findImpossiblePath(setting.rarityImpossibleIcons, m_listItem.getSharedData()->rarity);
    }
    if (state == ListItem::kOtherElement) {
        return findImpossiblePath(setting.elementImpossibleIcons, m_listItem.getSharedData()->element);
    }
    return {};
}

void ListViewItemLayout::refresh(const ListItem& entry)
{
    m_listItem = entry;
    const auto item = m_listItem.item();
    // A view can be reused for another entry, so the selection and tint of the previous one are
    // reset here too, not just the icon's enabled state.
    if (!item) {
        m_pItemIcon->setEnabled(false);
        m_pItemIcon->setSelected(false);
        setColor(m_disabledColor);
        setOpacity(255);
        return;
    }
    const ListSharedData& shared = *m_listItem.getSharedData();
    const SrcItem& source = *m_listItem.getSrcItem();
    const auto associated = source.findAssociatedItem(shared.rarity, shared.element);
    const int state = m_listItem.equipable();
    std::optional<MultiID> material;
    // Only an entry that cannot be equipped, and whose associated item has a valid background id,
    // gets a material. Otherwise it stays unset and ItemIcon leaves the background layer alone.
    if (state != ListItem::kEquipable && associated && associated->backgroundId.isValid()) {
        material = associated->backgroundId;
    }
    const Item& shown = item->get();
    const EquipmentIconInfo iconInfo(
        EquipmentIconInfo::kSexMyself, shown.iconId, static_cast<item::category::ID>(shown.category),
        static_cast<ItemElementType>(shown.element), shown.rarity, 0, 0, 0, 0, {}, {});
    m_pItemIcon->refresh(m_listItem.getItemSet()->getLevel(), iconInfo, source.getIconId(),
                         impossibleIconPath(state), material);
    // Brings the picture, coin and badge back when the view last showed an entry without an item.
    m_pItemIcon->setEnabled(true);
    m_pItemIcon->setSelected(m_listItem.isSelected());
    // White leaves the icon's own colours unchanged.
    setColor(state == ListItem::kEquipable ? engine::Color3B(255, 255, 255) : m_disabledColor);
    setOpacity(255);
}

void ListViewItemLayout::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(ListViewItemLayout::onClicked, m_touchButton, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(ListViewItemLayout::onHold, m_touchButton, gui::kEvent_TouchHold);
}

void ListViewItemLayout::onExit()
{
    // Takes off what onEnter added, so entering again does not leave a second pair of handlers on
    // the button.
    JQV_GUI_REMOVE_EVENT_HANDLERS(ListViewItemLayout::onClicked, m_touchButton, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(ListViewItemLayout::onHold, m_touchButton, gui::kEvent_TouchHold);
    gui::Component::onExit();
}

void ListViewItemLayout::select(bool detail, const SelectCallback& callback)
{
    // The log comes before the checks, so a touch that leads to no selection is still recorded,
    // with id 0 and an empty name where the entry lacks them.
    const ID id = m_listItem.getItemSet() ? m_listItem.getItemSet()->getId() : 0;
    const std::string idText = MultiID::convertValueToString(id);
    const std::string name = m_listItem.getSrcItem() ? m_listItem.getSrcItem()->getName() : std::string();
    if (detail) {
        log::push(log::SixthSense, log::Debug, "Select sixth sense detail. id: %s, name: %s", idText.c_str(),
                  name.c_str());
    } else {
        log::push(log::SixthSense, log::Debug, "Select sixth sense. id: %s, name: %s", idText.c_str(),
                  name.c_str());
    }
    if (!m_listItem.item()) {
        return;
    }
    const int state = m_listItem.equipable();
    // Entries of another rarity or element are tinted but can still be chosen; in other
    // non-equipable states the touch is only logged.
    if ((state == ListItem::kEquipable || state == ListItem::kOtherRarity ||
         state == ListItem::kOtherElement) &&
        callback) {
        // The RefPtr holds a reference to the view while the callback runs.
        callback(engine::RefPtr<ListViewItemLayout>(this));
    }
}

void ListViewItemLayout::onClicked(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    select(false, m_selectCallback);
}

void ListViewItemLayout::onHold(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    select(true, m_selectDetailCallback);
}

} // namespace jqv::sixth_sense
