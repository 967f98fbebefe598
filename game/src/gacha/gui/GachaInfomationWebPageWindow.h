#pragma once

#include "hud/MenuContentWindow.h"

#include <string>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Image;
} // namespace gui

// A gacha's information page in the in-game web view. Its back button sends it to the bottom of the
// window stack instead of closing it; the next opening brings it back with the new page on top of the
// earlier ones. Only http and https pages with a host are shown.
class GachaInfomationWebPageWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/gacha/gacha_webview.lua";
    static constexpr float kTitleSlideSeconds = 0.2f;

    // Adds the page to the open window and brings it to the front, or queues the window's creation.
    static void createOrOpen(const std::string& url);
    static GachaInfomationWebPageWindow* create(const std::string& url);

    using MenuContentWindow::init;
    bool init(const std::string& url);

    void openWebViewWindow(const std::string& url);
    void addGachaWebViewPage(const std::string& url);
    void onSelectWebViewBack(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Group* getWebViewGroup() const { return m_pWebViewGroup; }
    gui::Image* getTitleBar() const { return m_pTitleBar; }

protected:
    GachaInfomationWebPageWindow() = default;
    ~GachaInfomationWebPageWindow() override = default;

private:
    gui::Component* m_pLayout = nullptr;
    gui::Image* m_pTitleBar = nullptr;
    gui::Group* m_pWebViewGroup = nullptr;
};

} // namespace jqv
