#pragma once

#include "sixth_sense/SixthSenseTypes.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/window/PopUpWindowFrame.h"

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace jqv {
class ItemOne;
} // namespace jqv

namespace jqv::gui {
class Button;
class EventArgs;
class Image;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class ItemContainer;
class List;
class ListViewItemLayout;
class ListViewLayout;

// The pop-up that shows a list of sixth senses, each at a level the caller names (those a sale
// yields), whether the player owns them or not. Its own item container and workbench hold the shown
// levels; holding or tapping an owned one opens its detail. Made once by the window manager and kept
// at the bottom of the stack after closing.
class ConfirmItemWindowLayout : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/sixth_sense/sixth_layout_confirm_item_window.lua";

    struct Result {
        std::int32_t code = 0;
    };

    using Pairs = std::vector<std::pair<ID, Level>>;

    struct Parameter {
        Parameter() = default;
        Parameter(const engine::Rect& rect, Pairs items, std::function<void(const Result&)> callback);
        // The sixth senses that the items' master records list, merged as the window merges them.
        Parameter(const engine::Rect& rect, const std::vector<std::shared_ptr<ItemOne>>& items,
                  std::function<void(const Result&)> callback);

        engine::Rect rect;
        Pairs items;
        std::function<void(const Result&)> callback;
    };

    // One entry per id in first-seen order; a repeated id gets the sum of its levels, taken in 64
    // bits and capped at the maximum level.
    static Pairs merge(const Pairs& pairs);

    static void createOrOpen(Parameter parameter);
    static ConfirmItemWindowLayout* create(const Parameter& parameter);

    using MenuContentWindow::init;
    bool init(const Parameter& parameter);
    bool setupParameter(Parameter parameter);
    void refresh();
    void startOpenAnimation(bool animateWindow, bool animateItems);
    void close(const Result& result);
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void onTapBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectItemDetail(const engine::RefPtr<ListViewItemLayout>& pView);
    void onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags);

    const Parameter& getParameter() const { return m_parameter; }
    const std::shared_ptr<Workbench>& getWorkbench() const { return m_pWorkbench; }
    const std::shared_ptr<ItemContainer>& getItemContainer() const { return m_pItemContainer; }
    const std::shared_ptr<List>& getDetailList() const { return m_pDetailList; }
    const PopUpWindowFrame& getFrame() const { return m_frame; }
    gui::Image* getEmptyImage() const { return m_pEmptyImage.get(); }
    gui::Button* getBackButton() const { return m_buttonBack.get(); }
    ListViewLayout* getListView() const { return m_pListView.get(); }

protected:
    ConfirmItemWindowLayout() = default;
    ~ConfirmItemWindowLayout() override;

private:
    void findComponents();
    void openDetail(const std::shared_ptr<List>& pList, const ListViewItemLayout& view);
    void stageInItems();

    Parameter m_parameter;
    std::shared_ptr<ItemContainer> m_pItemContainer;
    std::shared_ptr<Workbench> m_pWorkbench;
    std::shared_ptr<List> m_pDetailList;
    PopUpWindowFrame m_frame;
    engine::RefPtr<gui::Image> m_pEmptyImage;
    engine::RefPtr<gui::Button> m_buttonBack;
    std::shared_ptr<ListViewLayout> m_pListView;
    boost::signals2::scoped_connection m_connection;
};

} // namespace jqv::sixth_sense
