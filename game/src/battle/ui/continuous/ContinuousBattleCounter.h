#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class Image;
}

// The number of battles left in a continuous battle, between a prefix and a suffix picture. A new
// number slides in from above while the old one drops away; then the counter flashes and jolts.
class ContinuousBattleCounter : public gui::Window {
public:
    static constexpr float kScrollSeconds = 1.0f;
    static constexpr float kNewNumberDrop = 75.0f;
    static constexpr float kOldNumberRise = -70.0f;

    static ContinuousBattleCounter* create();
    static ContinuousBattleCounter* create(int remaining);

    // Stores the number; unless deferred, the old digits vanish and the number scrolls in.
    void setBattleRemain(int remaining, bool deferred);
    // Shows the stored number with the scroll-in.
    void startScroll();
    // Hides (true) or shows again (false) every part of the counter.
    void interruptScroll(bool hide);

    int getBattleRemain() const { return m_remaining; }
    gui::Image* getPrefix() const { return m_pPrefix.get(); }
    gui::Image* getSuffix() const { return m_pSuffix.get(); }
    gui::Window* getNumbers() const { return m_pNumbers.get(); }
    // The digits the numbers window now shows, most significant first.
    std::vector<int> getShownDigits() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    ContinuousBattleCounter() = default;
    ~ContinuousBattleCounter() override = default;

private:
    using gui::Window::init;
    bool init(int remaining);
    static gui::Window* createNumbersWindow();
    void setupLayoutAndScrollIn(gui::Window& window);
    void startScrollIn(gui::Window& window);
    void onScrolledIn(gui::Window& window);
    void flare();
    void flareNow();
    void shake();

    engine::RefPtr<gui::Image> m_pPrefix;
    engine::RefPtr<gui::Image> m_pSuffix;
    engine::RefPtr<gui::Window> m_pNumbers;
    bool m_flarePending = false;
    int m_remaining = 0;
};

} // namespace jqv
