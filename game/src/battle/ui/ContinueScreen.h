#pragma once

#include "gui/Window.h"

#include <array>
#include <cstdint>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Image;
class Image9Slice;
class LabelTTF;
class SolidColorRectangle;
} // namespace gui

// The paid continue offer when the player's character is beaten: a modal panel with the player's
// payment points and a continue button, and a countdown of digits 9 to 0 on the bout's sequence
// clock while the server's offer lasts. The screen looks its bout up through the battle every time.
class ContinueScreen : public gui::Window {
public:
    static constexpr const char* kTitlePath = "gui/Battle/continuing_parts01.png";
    static constexpr const char* kPanelPath = "gui/npc/npcmessage_popupbase.png";
    static constexpr const char* kMessagePath = "gui/Battle/continuing_parts02.png";
    static constexpr const char* kPriceIconPath = "gui/Battle/continuing_parts03.png";
    static constexpr const char* kButtonPath = "gui/Battle/continuing_button01.png";
    static constexpr const char* kDigitPathPrefix = "gui/Battle/continuing_count";
    static constexpr std::uint8_t kBackdropAlpha = 125;
    static constexpr int kDigitCount = 10;
    static constexpr float kDigitScale = 1.75f;
    static constexpr float kDigitSpacing = 297.5f;
    static constexpr float kDigitRest = 81.0f;
    // A tapped button rests this long unless the countdown stops or starts again first, so that a
    // second tap never sends a second paid request.
    static constexpr float kTapLock = 2.0f;
    static const engine::Size s_visibleSize;

    static ContinueScreen* create();

    void onEnter() override;
    void onExit() override;
    void update(float time) override;

    // Nothing without a battle bout.
    void startCountdown(std::uint64_t endTime);
    // Nothing without a battle bout.
    void stopCountdown();
    void startFadeOut();
    void callbackResurrectionButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    void startOperating();

    bool isCounting() const { return m_counting; }
    bool isFadingOut() const { return m_fadingOut; }
    bool isOperating() const { return m_operating; }
    int getPoints() const { return m_points; }
    int getStepIndex() const { return m_stepIndex; }
    std::uint64_t getEndTime() const { return m_endTime; }
    float getVisibleHeight() const { return m_visibleHeight; }
    gui::Image* getTitle() const { return m_pTitle; }
    gui::Image9Slice* getPanel() const { return m_pPanel; }
    gui::Image* getMessage() const { return m_pMessage; }
    gui::Window* getPriceWindow() const { return m_pPriceWindow; }
    gui::LabelTTF* getPointsLabel() const { return m_pPointsLabel; }
    gui::Button* getButton() const { return m_pButton; }
    gui::Window* getNumberWindow() const { return m_pNumberWindow; }
    gui::Image* getDigit(int index) const { return m_digits.at(static_cast<std::size_t>(index)); }

protected:
    ContinueScreen() = default;
    ~ContinueScreen() override = default;

    bool init() override;

private:
    bool initParts();
    bool initPriceWindow();
    bool initDigits();
    void fadeIn();
    void updateTransform();
    void updateCountdown();
    void updateTapLock(float time);
    void stepTime(std::uint64_t now);
    void setButtonTouchable(bool touchable);

    bool m_fadingOut = false;
    bool m_counting = false;
    bool m_operating = false;
    int m_points = 0;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_nextStepTime = 0;
    std::uint64_t m_endTime = 0;
    int m_stepIndex = -1;
    float m_tapLockLeft = 0.0f;
    float m_visibleHeight = 0.0f;
    gui::SolidColorRectangle* m_pBackdrop = nullptr;
    gui::Image* m_pTitle = nullptr;
    gui::Image9Slice* m_pPanel = nullptr;
    gui::Image* m_pMessage = nullptr;
    gui::Window* m_pPriceWindow = nullptr;
    gui::Image* m_pPriceIcon = nullptr;
    gui::LabelTTF* m_pPointsLabel = nullptr;
    gui::Button* m_pButton = nullptr;
    gui::Window* m_pNumberWindow = nullptr;
    std::array<gui::Image*, kDigitCount> m_digits{};
};

} // namespace jqv
