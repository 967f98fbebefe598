#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemStatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_option/EquipmentPrefixComparison.h"
#include "item_option/EquipmentPrefixSkillArea.h"
#include "item_option/EquipmentPrefixSkillRecord.h"
#include "item_option/EquipmentPrefixStatusArea.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image9Slice;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// The options of up to two items one above the other: each item's option name, its status values with
// the options' share beside them and its option skills. Made once; closing moves it to the back of the
// window stack for the next opening.
class EquipmentPrefixDetailWindow : public MenuContentWindow {
public:
    using StatusArea = EquipmentPrefixStatusArea;
    using SkillArea = EquipmentPrefixSkillArea;
    using SkillRecord = EquipmentPrefixSkillRecord;

    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_prefix_detail.lua";

    struct Parameter {
        EquipmentDetailWindow::ItemData first;
        EquipmentDetailWindow::ItemData second;
        std::shared_ptr<ItemStatusCalculator> valueCalculator;
        std::shared_ptr<ItemStatusCalculator> shareCalculator;
        bool showsFrontHud = false;
    };

    static void createOrOpen(const Parameter& param);
    static EquipmentPrefixDetailWindow* create(const Parameter& param);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void openUI(const Parameter& param);
    void updateInfo(const Parameter& param);
    void refresh();
    void closeUI();
    void onClosed();

    const EquipmentPrefixComparison& getComparison() const { return m_comparison; }
    gui::Component* getPart(const std::string& name) const;

protected:
    EquipmentPrefixDetailWindow() = default;
    ~EquipmentPrefixDetailWindow() override = default;

private:
    using MenuContentWindow::init;
    bool init(const Parameter& param);
    void onCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pRoot;
    Parameter m_param;
    EquipmentPrefixComparison m_comparison;
    gui::Button* m_pCloseButton = nullptr;
    gui::Button* m_pBackground = nullptr;
    gui::Image9Slice* m_pWindow = nullptr;
    gui::Group* m_pWindowLayout = nullptr;
    gui::Group* m_pParameterLayout = nullptr;
    gui::ScrollArea* m_pParameterAreaLayout = nullptr;
};

} // namespace jqv
