/*
 * Declares a choice window that is driven from outside through one parameter bundle. An opener
 * calls createOrOpen with the two items, a calculator and two functions; the window passes the
 * items to its comparison and keeps the functions until the player has confirmed. Creation goes
 * through create and the private init, which fills the window by the same openUI that a reopening
 * uses.
 */
#pragma once

#include "hud/MenuContentWindow.h"
#include "item/ItemStatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_option/EquipmentPrefixComparison.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image9Slice;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class ItemOne;

// The end of an option re-roll: the item with its old options above the item with its new ones, and
// the player's choice, confirmed, to keep the new options (yes) or go back to the old ones (no). It
// sends nothing itself; the opener's functions do. The back key only reminds the player to choose.
class EquipmentPreficRetryResultSelect : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_prefix_retry_result.lua";
    static constexpr const char* kTextTable = "equipment_texts";
    static constexpr const char* kKeypadText = "equipment_texts.option.retry_result.keypadclicked";
    static constexpr const char* kConfirmWriteback =
        "equipment_texts.option.retry_result_select.confirm_writeback";
    static constexpr const char* kConfirmAbandon =
        "equipment_texts.option.retry_result_select.confirm_abandon";

    // Everything one opening needs. It is stored as a whole, so the items and whatever the
    // functions captured stay alive until the next opening or the window's end.
    struct Parameter {
        Parameter() = default;
        Parameter(std::shared_ptr<ItemOne> pBefore, std::shared_ptr<ItemOne> pAfter,
                  std::shared_ptr<ItemStatusCalculator> pCalculator, std::function<void()> yesFunction,
                  std::function<void()> noFunction)
            : before(std::move(pBefore)), after(std::move(pAfter)), calculator(std::move(pCalculator)),
              yes(std::move(yesFunction)), no(std::move(noFunction))
        {
        }

        EquipmentDetailWindow::ItemData before;
        EquipmentDetailWindow::ItemData after;
        // May be empty; the comparison then shows a default status for both items.
        std::shared_ptr<ItemStatusCalculator> calculator;
        // Run after a confirmed choice, just before the window closes. Either one may be empty.
        std::function<void()> yes;
        std::function<void()> no;
    };

    static void createOrOpen(const Parameter& param);
    static EquipmentPreficRetryResultSelect* create(const Parameter& param);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void openUI(const Parameter& param);
    // Takes over the data without redrawing; refresh must follow, as openUI does.
    void updateInfo(const Parameter& param);
    void refresh();
    void closeUI();
    void onClosed();

    const EquipmentPrefixComparison& getComparison() const { return m_comparison; }
    gui::Component* getPart(const std::string& name) const;

protected:
    EquipmentPreficRetryResultSelect() = default;
    ~EquipmentPreficRetryResultSelect() override = default;

private:
    using MenuContentWindow::init;
    bool init(const Parameter& param);
    void onYesButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onNoButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void confirm(const char* key, bool keepsNew);
    void onConfirmed(bool keepsNew);

    engine::RefPtr<gui::Component> m_pRoot;
    Parameter m_param;
    // Declared after m_pRoot and therefore destroyed before it, so the comparison's parts are
    // still there when its destructor cancels the timer.
    EquipmentPrefixComparison m_comparison;
    // The pointers from here on are borrowed from the tree under m_pRoot and are valid as long as
    // it is.
    gui::Button* m_pYesButton = nullptr;
    gui::Button* m_pNoButton = nullptr;
    gui::Button* m_pBackground = nullptr;
    gui::Image9Slice* m_pWindow = nullptr;
    gui::Group* m_pWindowLayout = nullptr;
    gui::Group* m_pParameterLayout = nullptr;
    gui::ScrollArea* m_pParameterAreaLayout = nullptr;
};

} // namespace jqv
