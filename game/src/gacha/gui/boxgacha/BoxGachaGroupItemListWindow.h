/*
 * Declares a menu window that is given a picture path and a list of item groups and shows the
 * groups through a scrolling grid. Each group is paired with its item in one shared container, and
 * static and member callbacks turn a container index into a cell's size and component. Item
 * descriptions arrive through a separate request and receive pair, so the window keeps flags for
 * what has already happened. The animation methods come in start and end pairs around the same
 * state.
 */
#pragma once

#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"
#include "hud/MenuContentWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class GridView;
class Group;
class Image;
} // namespace gui

class BoxGachaItemGroupOne;
class ItemOne;

// The pop-up of one box gacha category over the box gacha screen: the category's picture and a grid
// of its item groups, which pop in once both the pop-up and the item descriptions are there.
class BoxGachaGroupItemListWindow : public MenuContentWindow {
public:
    // One grid entry. The container holds entries by shared pointer, so an entry's item can be
    // filled in later without replacing the entry or changing its index.
    struct GroupItemIconInfo {
        std::shared_ptr<BoxGachaItemGroupOne> group;
        std::shared_ptr<ItemOne> item;
    };
    using Groups = std::vector<std::shared_ptr<BoxGachaItemGroupOne>>;
    using Container = StlScrollDataContainer<std::vector<std::shared_ptr<GroupItemIconInfo>>>;

    static constexpr const char* kLayoutFile = "gui/gacha/box_gacha_group_item_list.lua";
    static constexpr float kCellWidth = 108.0f;
    static constexpr float kCellHeight = 140.0f;
    static constexpr float kPopUpSeconds = 0.2f;
    static constexpr float kCellDelaySeconds = 0.3f;
    static constexpr float kCellDelayStepSeconds = 0.05f;
    static constexpr float kCellPopUpSeconds = 0.18f;
    static constexpr float kCloseDelaySeconds = 0.05f;

    static BoxGachaGroupItemListWindow* create(const engine::Rect& rect, const std::string& iconImagePath,
                                               const Groups& groups);

    using MenuContentWindow::init;
    // The using-declaration above keeps the base's init overloads visible, which this overload
    // would otherwise hide.
    bool init(const engine::Rect& rect, const std::string& iconImagePath, const Groups& groups);
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void requestItemInfo(const Groups& groups);
    void receiveItemInfo(const std::vector<std::shared_ptr<ItemOne>>& items);
    gui::Scroller::ComponentPtr createItemIcon(gui::Scroller::ComponentPtr& pComponent,
                                               gui::Scroller::DataContainerPtr& pContainer,
                                               std::uint32_t index);
    // Static, so it cannot read the window: whatever the size depends on has to come in through
    // the arguments.
    static engine::Rect calcItemIconSize(const engine::Vec2& position,
                                         gui::Scroller::DataContainerPtr& pContainer, std::uint32_t index);
    void startAnimationPopup();
    void onEndAnimationPopup();
    void startAnimationGroupItemIcon();
    void onEndAnimationGroupItemIcon();
    void startAnimationClose();
    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);

    // Null until the layout's components have been looked up, as the members start out null.
    gui::GridView* getGrid() const { return m_pGrid; }
    gui::Button* getBackButton() const { return m_pButtonBack; }
    const std::shared_ptr<Container>& getContainer() const { return m_pContainer; }

protected:
    BoxGachaGroupItemListWindow() = default;
    ~BoxGachaGroupItemListWindow() override;

private:
    void clearBusy();

    // Plain pointers that own nothing; they are usable only while the components they point to are
    // alive.
    gui::Component* m_pLayout = nullptr;
    gui::Image* m_pImageGroupIcon = nullptr;
    gui::GridView* m_pGrid = nullptr;
    gui::Button* m_pButtonBack = nullptr;
    gui::Button* m_pButtonBlackCurtain = nullptr;
    gui::Group* m_pGroupPopup = nullptr;
    // The pop-up and the item descriptions finish independently, so each has its own flag; the
    // icons may pop in only when both are set.
    bool m_popupFinished = false;
    bool m_itemsReceived = false;
    bool m_iconsAnimated = false;
    std::shared_ptr<Container> m_pContainer;
};

} // namespace jqv
