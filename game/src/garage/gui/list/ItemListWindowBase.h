#pragma once

#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemListSetting.h"
#include "hud/MenuContentWindow.h"
#include "item/category/ID.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class FiniteTimeAction;
}

namespace jqv::gui {
class Button;
class Component;
class DropDownList;
class EventArgs;
class Group;
class Image;
class Label;
class Scroller;
class Tab;
class TabBar;
class ToggleButton;
} // namespace jqv::gui

namespace jqv::garage {

// The browsing list of one garage's stored kinds: four category tabs, a filter and a sort drop-down
// with a direction toggle, and the boards on a scroller. It keeps a selection (key and count per
// entry) and tells its subclass of taps, holds and selection changes; a tap does nothing here. The
// filter and sort of each tab are stored on the device. Both garages' lists are this one over their
// own rows, which `Traits` names: Key, Item, Board, BoardList, Box, the layout and failure texts,
// the storage key, the filters offered, the tab contents and the order. Main thread only.
template <class Traits> class ItemListWindowBase : public MenuContentWindow {
public:
    using Key = typename Traits::Key;
    using Item = typename Traits::Item;
    using Board = typename Traits::Board;
    using BoardList = typename Traits::BoardList;
    using Box = typename Traits::Box;
    using SelectedInfo = typename BoardList::SelectedInfo;

    static constexpr int kCloseReasonBack = 1;
    static constexpr const char* kDropDownListLayout = "gui/common_base/dropdown/DropDownList.lua";
    static constexpr const char* kTabNames[4] = {"tab_all", "tab_weapon", "tab_protector", "tab_accessory"};
    static constexpr float kTitleDelaySeconds = 0.3f;
    static constexpr float kTitleSlideSeconds = 0.2f;
    static constexpr float kPopUpSeconds = 0.15f;

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    virtual engine::FiniteTimeAction* createAnimationAction();

    virtual void onSelectGarageItemBoardOne(std::shared_ptr<Board> pBoard) {}
    virtual void onHoldGarageItemBoardOne(std::shared_ptr<Board> pBoard) {}
    virtual void onChangedSelectedItem() {}

    // Rebuilds the list for the current tab, filter and sort, scrolled to the top; the selection
    // is emptied.
    void refresh();
    void setSelectedItem(const Key& id, bool selected, unsigned count, bool refreshNow);
    void clearSelectedItem(bool refreshNow);
    const std::vector<SelectedInfo>& getSelectedInfos() const { return m_selectedInfos; }
    std::size_t getSelectedItemIDCount() const { return m_selectedInfos.size(); }
    // The sum of the selected counts.
    std::uint64_t getSelectedItemCount() const;

    // Moves the component's "groupBackLayer", "groupFrontLayer" and "groupTitleLayer" into this
    // window's groups of the same names.
    void replaceRideContentComponent(gui::Component* pComponent);
    void startAnimation();
    // Every component fades from transparent with the "IconPopUp" action, all together; null
    // without components.
    engine::FiniteTimeAction* createPopUpAction(const std::vector<gui::Component*>& components);

    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonFilter(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonSort(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectToggleButtonSortChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectTabItemType(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectDropDownListSort(const std::string& text);
    void onSelectDropDownListFilter(const std::string& text, GarageItemFilterTable::FilterType type,
                                    item::category::ID id);

    BoardList* getBoardList() const { return m_pBoardList.get(); }
    GarageItemListSetting* getSetting() const { return m_pSetting.get(); }
    gui::Button* getButtonBack() const { return m_pButtonBack; }
    gui::Button* getButtonFilter() const { return m_pButtonFilter; }
    gui::Button* getButtonSort() const { return m_pButtonSort; }
    gui::ToggleButton* getToggleButtonSortChange() const { return m_pToggleButtonSortChange; }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    gui::Tab* getTab(const std::string& name) const;
    gui::Image* getImageTitle() const { return m_pImageTitle; }
    gui::Group* getGroupFrontLayer() const { return m_pGroupFrontLayer; }
    gui::Group* getGroupBackLayer() const { return m_pGroupBackLayer; }
    gui::Group* getGroupTitleLayer() const { return m_pGroupTitleLayer; }
    const std::shared_ptr<gui::Scroller>& getScroller() const { return m_pScroller; }

protected:
    ItemListWindowBase() = default;
    ~ItemListWindowBase() override;

    Box* getBox() const { return m_pBox.get(); }
    void closeByBack();

private:
    bool fetchComponents();
    std::vector<GarageItemListSetting::CategoryInfo> buildCategoryInfos() const;
    bool initDropDownList();
    std::string dropDownIconPath(const std::string& path, const char* table) const;

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pButtonBack = nullptr;
    gui::Image* m_pImageTitle = nullptr;
    gui::TabBar* m_pTabBar = nullptr;
    std::unordered_map<std::string, gui::Tab*> m_tabs;
    gui::Button* m_pButtonFilter = nullptr;
    gui::Button* m_pButtonSort = nullptr;
    gui::Group* m_pGroupSortChange = nullptr;
    gui::ToggleButton* m_pToggleButtonSortChange = nullptr;
    std::shared_ptr<gui::Scroller> m_pScroller;
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::Group* m_pGroupPopupLayer = nullptr;
    gui::Group* m_pGroupFrontLayer = nullptr;
    gui::Group* m_pGroupBackLayer = nullptr;
    gui::Group* m_pGroupTitleLayer = nullptr;
    std::vector<SelectedInfo> m_selectedInfos;
    engine::RefPtr<BoardList> m_pBoardList;
    std::unique_ptr<GarageItemListSetting> m_pSetting;
    std::unique_ptr<Box> m_pBox;
};

} // namespace jqv::garage
