#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
} // namespace gui

class BoxGachaItemGroupOne;
class ItemOne;

// One cell of a category's group item list: the group's item icon with its remaining and total
// counts, grey once the group is all acquired; a touch opens the item's detail.
class BoxGachaGroupItemIcon : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/gacha/box_gacha_group_item_icon.lua";

    static BoxGachaGroupItemIcon* create();

    void onEnter() override;
    void onExit() override;
    bool init() override;

    void refresh(const std::shared_ptr<BoxGachaItemGroupOne>& pGroup, std::shared_ptr<ItemOne> pItem);
    gui::Group* getGroupContent() const { return m_pGroupContent; }
    gui::Component* getLayout() const { return m_pLayout; }
    gui::Component* getEquipmentIcon() const { return m_pEquipmentIcon.get(); }
    const std::shared_ptr<ItemOne>& getItem() const { return m_pItem; }
    void onSelectButtonIcon(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    BoxGachaGroupItemIcon() = default;
    ~BoxGachaGroupItemIcon() override;

private:
    gui::Component* m_pLayout = nullptr;
    gui::Button* m_pButtonIcon = nullptr;
    gui::Group* m_pGroupItemIcon = nullptr;
    gui::Group* m_pGroupCountInfo = nullptr;
    gui::Group* m_pGroupContent = nullptr;
    gui::BMFontLabelNumber* m_pLabelRemain = nullptr;
    gui::BMFontLabelNumber* m_pLabelMax = nullptr;
    engine::RefPtr<gui::Component> m_pEquipmentIcon;
    std::shared_ptr<ItemOne> m_pItem;
};

} // namespace jqv
