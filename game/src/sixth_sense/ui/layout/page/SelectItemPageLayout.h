#pragma once

#include "sixth_sense/Workbench.h"

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class DropDownListLayout;
class GroupBanner;
class ListViewItemLayout;
class ListViewLayout;

// The second page of choosing a sixth sense: the items of the workbench's selected group in a grid,
// with the group's banner and music, the filter and sort buttons and an empty-list text. A tap opens
// the item's detail; equipping there runs a short selection effect and closes the page with a choice.
// Kept after closing at the bottom of the window stack.
class SelectItemPageLayout : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/sixth_sense/sixth_layout_select_item_page.lua";
    static constexpr const char* kDropDownLayoutFile = "gui/common_base/dropdown/DropDownList.lua";
    static constexpr std::uint32_t kAttributes = 0x10030;
    static constexpr float kTitleDuration = 0.2f;
    static constexpr float kMusicFade = 0.5f;
    static constexpr float kOthersFade = 0.2f;
    static constexpr float kChoiceDelay = 0.4f;
    static constexpr float kChoicePopDuration = 0.2f;
    static constexpr float kFlashScale = 1.1f;
    static constexpr float kFlashScaleDuration = 0.2f;
    static constexpr float kFlashFadeDelay = 0.1f;
    static constexpr float kFlashFadeDuration = 0.2f;

    struct Result {
        // 0 closed without a choice, 1 a sixth sense was equipped or detached.
        std::int32_t code = 0;
    };

    struct Parameter {
        engine::Rect rect;
        std::shared_ptr<Workbench> workbench;
        std::function<void(const Result&)> callback;
    };

    static void createOrOpen(Parameter parameter);
    static SelectItemPageLayout* create(const Parameter& parameter);

    using MenuContentWindow::init;
    bool init(const Parameter& parameter);
    bool setupParameter(Parameter parameter);
    void refresh();
    void startOpenAnimation(bool title, bool items);
    void close(const Result& result);
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void onTapBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectItemDetail(const engine::RefPtr<ListViewItemLayout>& pView);
    void onSelectItem(const engine::RefPtr<ListViewItemLayout>& pView);
    void onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags);

    const Parameter& getParameter() const { return m_parameter; }
    gui::Image* getEmptyText() const { return m_pEmptyText.get(); }
    gui::Group* getTitle() const { return m_pTitle.get(); }
    gui::Button* getBackButton() const { return m_buttonBack.get(); }
    GroupBanner* getGroupBanner() const { return m_pGroupBanner.get(); }
    DropDownListLayout* getDropDownListLayout() const { return m_pDropDownListLayout.get(); }
    ListViewLayout* getListView() const { return m_pListView.get(); }

protected:
    SelectItemPageLayout() = default;
    ~SelectItemPageLayout() override;

private:
    void findComponents(gui::Component& root, const std::shared_ptr<Workbench>& pWorkbench);
    void refreshBanner(Workbench& workbench);
    void refreshEmptyText(const Workbench& workbench);
    // Levels the server changes while the page is shown: a set owned now shows at once.
    void flash(ListViewItemLayout& view);

    Parameter m_parameter;
    engine::RefPtr<gui::Image> m_pEmptyText;
    engine::RefPtr<gui::Group> m_pTitle;
    engine::RefPtr<gui::Button> m_buttonBack;
    engine::RefPtr<GroupBanner> m_pGroupBanner;
    engine::RefPtr<DropDownListLayout> m_pDropDownListLayout;
    std::shared_ptr<ListViewLayout> m_pListView;
    boost::signals2::scoped_connection m_connection;
};

} // namespace jqv::sixth_sense
