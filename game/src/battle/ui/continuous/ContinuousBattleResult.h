#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace jqv {

class RenderSprite;

namespace gui {
class Image;
class SolidColorRectangle;
} // namespace gui

// The congratulation after the last battle of a continuous battle: a message that pops up, flashes
// the screen white and then keeps bouncing under a pulsing glow.
class ContinuousBattleResult : public gui::Window {
public:
    static constexpr int kGlowZOrder = 10;

    static ContinuousBattleResult* create();

    // Starts the whole presentation; a second call restarts it.
    void startPopUp();

    gui::Image* getMessage() const { return m_pMessage.get(); }
    gui::SolidColorRectangle* getFlashMask() const { return m_pFlashMask.get(); }

protected:
    ContinuousBattleResult() = default;
    ~ContinuousBattleResult() override = default;

private:
    bool init() override;
    void flareIn();
    void flareOut(RenderSprite& copy);
    void onFlareEnd(RenderSprite& copy);
    void onPopEnd();

    engine::RefPtr<gui::Image> m_pMessage;
    engine::RefPtr<gui::SolidColorRectangle> m_pFlashMask;
};

} // namespace jqv
