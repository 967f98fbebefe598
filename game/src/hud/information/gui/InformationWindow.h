#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace gui

// The list of the event notices valid now, one banner button each; in banner mode the list is
// skipped and the detail of the event the menu banner lottery drew opens at once.
class InformationWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/information/information_list.lua";
    static constexpr float kMaxBannerWidth = 580.0f;
    static constexpr float kPressedScale = 0.9f;

    struct OpenInfo {
        bool openMenuBannerDetail = false;
    };

    static InformationWindow* create(const engine::Rect& rect, const OpenInfo& openInfo);
    static InformationWindow* create(const engine::Rect& rect) { return create(rect, OpenInfo()); }

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const OpenInfo& openInfo);
    void onEnter() override;
    void onExit() override;

    // The detail window's close handler.
    void onCloseDetailWindow();
    void onSelectListOne(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::ScrollArea* getEventList() const { return m_pEventList.get(); }
    gui::Group* getBaseGroup() const { return m_pBaseGroup.get(); }

protected:
    InformationWindow() = default;
    ~InformationWindow() override;

private:
    bool initComponent();
    void initEventList();
    static gui::Button* createListOneButton(const std::string& file);
    void openDetailWindow(const class InformationEventInfoOne& event);
    void startAnimation();
    void startAnimationList();
    void returnToMenuTop();

    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Button> m_pBackButton;
    engine::RefPtr<gui::ScrollArea> m_pEventList;
    engine::RefPtr<gui::Group> m_pBaseGroup;
    engine::RefPtr<gui::Image> m_pTitle;
    bool m_bannerMode = false;
};

} // namespace jqv
