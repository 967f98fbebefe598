#pragma once

#include "hud/port/QuestProgressTelopPart.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Image9Slice;
class Label;
} // namespace gui

// The back HUD's caption of the active quest's progress lines: each line fades in for 0.25 s,
// stays 2.5 s and, when there are others, fades out for 0.25 s before the next. A tap opens the
// quest's detail page while the quest is in progress on the field.
class QuestProgressTelop : public QuestProgressTelopPart {
public:
    static constexpr const char* kLayoutPath = "gui/quest/telop/QuestProgressTelop.lua";
    static constexpr float kBackgroundWidth = 458.0F;
    static constexpr float kMaxTextWidth = 320.0F;
    static constexpr float kFadeSeconds = 0.25F;
    static constexpr float kShowSeconds = 2.5F;

    // Autoreleased; null when the layout or one of its parts is missing.
    static QuestProgressTelop* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void setTouchEnabled(bool enabled) override;

    // True while there is an active quest in its progress, end-event or intermission state.
    bool isActive() const override;
    void updateMessage(const std::vector<std::string>& lines) override;

    void callbackBtn(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Label* getText() const { return m_pText; }
    const std::vector<std::string>& getLines() const { return m_lines; }
    int getCurrentLine() const { return m_currentLine; }

private:
    QuestProgressTelop() = default;
    void setupMessage();
    void setupFadeIn();
    void setupFadeOut();
    void fadeOutEnd();

    std::shared_ptr<gui::Component> m_pLayout;
    gui::Button* m_pButton = nullptr;
    gui::Label* m_pText = nullptr;
    gui::Image9Slice* m_pBackground = nullptr;
    std::vector<std::string> m_lines;
    int m_currentLine = 0;
};

} // namespace jqv
