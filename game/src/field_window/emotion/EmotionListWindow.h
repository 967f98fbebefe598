#pragma once

#include "hud/IconPickerWindow.h"

#include <cstdint>

namespace jqv::emotion {

// The emote picker the back HUD opens: a grid of the own character's emote slots, from which a
// released emote is asked of the server. It closes on a pick or a tap on its background.
class EmotionListWindow : public IconPickerWindow {
public:
    static constexpr const char* kLayoutPath = "gui/emotion/emotion_list.lua";

    // Autoreleased; null when the window cannot be set up.
    static EmotionListWindow* create(const engine::Rect& rect);

    using IconPickerWindow::init;
    bool init(const engine::Rect& rect) override;

    void setupEmotionIconList();
    void onUpdateEmotionInfo(engine::Ref* pSender);
    void onSelectEmotionIcon(gui::Component* pComponent, gui::EventArgs* pArgs);

private:
    EmotionListWindow();
    ~EmotionListWindow() override = default;

    void addListEventListeners() override;
    void removeListEventListeners() override;
    void addIconHandler(gui::Component* pIcon, std::uint32_t index);
};

} // namespace jqv::emotion
