#pragma once

#include "hud/MenuContentWindow.h"

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace jqv::gui

namespace jqv::emotion {

// The emote picker the back HUD opens: a grid of the own character's emote slots, from which a
// released emote is asked of the server. It closes on a pick or a tap on its background.
class EmotionListWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/emotion/emotion_list.lua";
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kScaleSeconds = 0.25f;

    // Autoreleased; null when the window cannot be set up.
    static EmotionListWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setupEmotionIconList();
    void onUpdateEmotionInfo(engine::Ref* pSender);
    void onSelectEmotionIcon(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonBackground(gui::Component* pComponent, gui::EventArgs* pArgs);
    void startAnimationWhenOpen();

    gui::ScrollArea* getScrollArea() const { return m_pScrollArea; }
    gui::Image* getPrevPageImage() const { return m_pPrevPage; }
    gui::Image* getNextPageImage() const { return m_pNextPage; }

private:
    EmotionListWindow() = default;
    ~EmotionListWindow() override = default;

    void addIconHandler(gui::Component* pIcon, std::uint32_t index);
    void close();

    gui::ScrollArea* m_pScrollArea = nullptr;
    gui::Image* m_pPrevPage = nullptr;
    gui::Image* m_pNextPage = nullptr;
    gui::Button* m_pBackground = nullptr;
    gui::Group* m_pListGroup = nullptr;
};

} // namespace jqv::emotion
