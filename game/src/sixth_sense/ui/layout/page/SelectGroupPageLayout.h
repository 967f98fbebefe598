/*
 * Ties a menu window to a shared Workbench. createOrOpen() hands in a Parameter, setupParameter()
 * subscribes to the workbench's changes, and close() unsubscribes and reports through the
 * callback. In between, a tapped banner leads to the item page, whose result returns through
 * onSelectItem().
 */
#pragma once

#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/layout/page/SelectItemPageLayout.h"

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class GroupListViewLayout;

// The first page of choosing a sixth sense: the groups as banners, a tap opening the item page for
// that group. Kept after closing at the bottom of the window stack.
class SelectGroupPageLayout : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/sixth_sense/sixth_layout_select_group_page.lua";
    static constexpr std::uint32_t kAttributes = 0x10030;
    static constexpr float kTitleDuration = 0.2f;
    static constexpr float kStageInStep = 0.04f;

    struct Result {
        // Always 0.
        std::int32_t code = 0;
    };

    struct Parameter {
        // Sizes the window in init() only; reusing an open page stores a new rect without applying
        // it.
        engine::Rect rect;
        // Shared with the item page; may be null, in which case the page shows no new groups and
        // ignores taps.
        std::shared_ptr<Workbench> workbench;
        // Called by close() with the page's result; may be empty.
        std::function<void(const Result&)> callback;
    };

    static void createOrOpen(Parameter parameter);
    static SelectGroupPageLayout* create(const Parameter& parameter);

    using MenuContentWindow::init;
    bool init(const Parameter& parameter);
    // Replaces the workbench connection, so it can be called again on a reused page. Returns true
    // with or without a workbench.
    bool setupParameter(Parameter parameter);
    void refresh();
    void startOpenAnimation();
    void close();
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void onTapBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectGroup(const engine::RefPtr<GroupListViewItemLayout>& pItem);
    void onSelectItem(const SelectItemPageLayout::Result& result);
    // Does nothing while there is no scroller to update.
    void onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags);

    const Parameter& getParameter() const { return m_parameter; }
    gui::Group* getGroupTitle() const { return m_pGroupTitle.get(); }
    gui::Button* getBackButton() const { return m_buttonBack.get(); }
    GroupListViewLayout* getGroupListView() const { return m_pGroupListView.get(); }
    // The stage-in delays of the banners in the last opening, in the scroller's order.
    const std::vector<float>& getStageInDelays() const { return m_stageInDelays; }

protected:
    SelectGroupPageLayout() = default;
    ~SelectGroupPageLayout() override;

private:
    void disconnect();

    Parameter m_parameter;
    engine::RefPtr<gui::Group> m_pGroupTitle;
    engine::RefPtr<gui::Button> m_buttonBack;
    // Null when the layout file or its "list_view" scroller is missing; users of it check first.
    std::shared_ptr<GroupListViewLayout> m_pGroupListView;
    boost::signals2::scoped_connection m_connection;
    // Rebuilt by each startOpenAnimation().
    std::vector<float> m_stageInDelays;
};

} // namespace jqv::sixth_sense
