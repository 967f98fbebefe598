/*
 * Declares a component that shows one prize with its counter and reacts to touches. It keeps the
 * item for the touch handler, while the group is only needed during init. The getters give outside
 * code the parts it may change after creation.
 */
#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
} // namespace gui

class BoxGachaItemGroupOne;
class BoxGachaPickupItemCountView;
class ItemOne;

// One pickup prize in the scrolling pickup layout: its item icon, its counter and the holder of its
// all-acquired mark; a touch opens the item's detail.
class BoxGachaPickupItemIcon : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/gacha/box_gacha_pickup_item_icon.lua";

    static BoxGachaPickupItemIcon* create(const std::shared_ptr<BoxGachaItemGroupOne>& pGroup,
                                          std::shared_ptr<ItemOne> pItem);

    using gui::Component::init;
    bool init(const std::shared_ptr<BoxGachaItemGroupOne>& pGroup, std::shared_ptr<ItemOne> pItem);
    void onEnter() override;
    void onExit() override;
    void onSelectButtonIcon(gui::Component* pSender, gui::EventArgs* pArgs);

    // Null when the equipment view port supplied no icon.
    gui::Component* getEquipmentIcon() const { return m_pEquipmentIcon.get(); }
    BoxGachaPickupItemCountView* getCountView() const { return m_pCountView; }
    // The icon itself only looks this group up; filling it is left to the caller.
    gui::Group* getGroupAcquiredImage() const { return m_pGroupAcquiredImage; }

protected:
    BoxGachaPickupItemIcon() = default;
    ~BoxGachaPickupItemIcon() override;

private:
    gui::Component* m_pLayout = nullptr;
    gui::Button* m_pButtonIcon = nullptr;
    gui::Group* m_pGroupItemIcon = nullptr;
    gui::Group* m_pGroupCount = nullptr;
    gui::Group* m_pGroupAcquiredImage = nullptr;
    // Holds its own reference in addition to the one in the component tree, so the icon lives at
    // least as long as this member.
    engine::RefPtr<gui::Component> m_pEquipmentIcon;
    // May be null; the touch handler checks it before opening the detail.
    std::shared_ptr<ItemOne> m_pItem;
    BoxGachaPickupItemCountView* m_pCountView = nullptr;
};

} // namespace jqv
