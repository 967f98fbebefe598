#pragma once

#include "base/logging/Channel.h"
#include "hud/MenuContentWindow.h"

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

// The icon pickers the back HUD opens over the field (stamps, emotes): a layout with a paged list of
// icons over a background button. The picker pops up, lights the page marks towards the side there
// is more to see and closes once, on a pick or a tap on the background; what the icons are and what
// a pick does is the subclass's.
class IconPickerWindow : public MenuContentWindow {
public:
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kScaleSeconds = 0.25f;

    // The picker's layout file, the name of its scroll area and how its failures name it.
    struct Layout {
        const char* path;
        const char* scrollAreaName;
        const char* windowName;
        log::Channel channel;
    };

    using MenuContentWindow::init;
    // Loads the layout and takes its parts; false, with a log line, when either is missing.
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    // Lights the page marks towards the side there is more to see.
    void update(float dt) override;

    void onSelectButtonBackground(gui::Component* pComponent, gui::EventArgs* pArgs);
    void startAnimationWhenOpen();

    gui::ScrollArea* getScrollArea() const { return m_pScrollArea; }
    gui::Image* getPrevPageImage() const { return m_pPrevPage; }
    gui::Image* getNextPageImage() const { return m_pNextPage; }
    gui::Button* getBackgroundButton() const { return m_pButtonBackground; }

protected:
    explicit IconPickerWindow(const Layout& layout) : m_layout(layout) {}
    ~IconPickerWindow() override = default;

    // Follow and stop following what the icons show, while the picker is on screen.
    virtual void addListEventListeners() = 0;
    virtual void removeListEventListeners() = 0;

    // Asks the window manager once to close the picker; later calls do nothing.
    void close();
    bool isClosing() const { return m_closing; }

    gui::ScrollArea* m_pScrollArea = nullptr;
    gui::Image* m_pPrevPage = nullptr;
    gui::Image* m_pNextPage = nullptr;
    gui::Button* m_pButtonBackground = nullptr;
    gui::Group* m_pListGroup = nullptr;

private:
    Layout m_layout;
    bool m_closing = false;
};

} // namespace jqv
