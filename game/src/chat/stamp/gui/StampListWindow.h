#pragma once

#include "hud/MenuContentWindow.h"

#include <cstdint>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace jqv::gui

namespace jqv::stamp {

class StampIcon;

// The stamp picker the back HUD opens: every known stamp as a button, greyed out while not available.
// A pick sends the stamp on the field chat window's current page and closes the window, as does a
// tap on the background.
class StampListWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/Chat/stamp/stamp_list.lua";
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kScaleSeconds = 0.25f;

    // Autoreleased; null when the window cannot be set up.
    static StampListWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setupStampImages();
    void onUpdateStampInfo(engine::Ref* pObject);
    void onSelectStamp(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonBackground(gui::Component* pComponent, gui::EventArgs* pArgs);
    void startAnimationWhenOpen();

    gui::ScrollArea* getScrollArea() const { return m_pScrollArea; }
    gui::Image* getPrevPageImage() const { return m_pPrevPage; }
    gui::Image* getNextPageImage() const { return m_pNextPage; }
    gui::Button* getBackgroundButton() const { return m_pButtonBackground; }
    bool isRebuildPending() const { return m_rebuildPending; }

private:
    StampListWindow() = default;
    ~StampListWindow() override = default;

    void addIconHandler(StampIcon* pIcon);
    StampIcon* findIcon(std::uint32_t stampId) const;
    void updatePageImages();
    void close();

    gui::ScrollArea* m_pScrollArea = nullptr;
    gui::Image* m_pPrevPage = nullptr;
    gui::Image* m_pNextPage = nullptr;
    gui::Button* m_pButtonBackground = nullptr;
    gui::Group* m_pListGroup = nullptr;
    // A new stamp rebuilds the list once, at the next update, however many arrive in one frame.
    bool m_rebuildPending = false;
    bool m_closing = false;
};

} // namespace jqv::stamp
