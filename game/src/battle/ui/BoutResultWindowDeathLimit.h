#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class FlashPlayer;
class FlashResource;
class Resource;

namespace gui {
class SolidColorRectangle;
}

// Shown when the death limit ends the battle: the bout screen darkens and the failed battle's
// animation plays, its part after the loop label again and again.
class BoutResultWindowDeathLimit : public gui::Window {
public:
    static constexpr const char* kAnimationPath = "motion/battle/battlemiss_01/battlemiss_01.qxan";
    static constexpr std::uint8_t kBackgroundOpacity = 125;
    static constexpr float kBackgroundFadeSeconds = 0.5f;
    static constexpr int kPlayerZOrder = 10;

    static BoutResultWindowDeathLimit* create();

    // The start in seconds of the first frame labelled "[loopFrame]" (layers in order, frames in
    // order), or 0 without such a frame.
    static float findRepeatTime(const FlashResource& resource);

    gui::SolidColorRectangle* getBackground() const { return m_pBackground.get(); }
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }
    float getRepeatTime() const { return m_repeatTime; }

protected:
    BoutResultWindowDeathLimit() = default;
    ~BoutResultWindowDeathLimit() override;

private:
    bool init() override;
    void onLoadAnimation(const std::shared_ptr<Resource>& pResource);
    void startAnimation();
    void onFlashPlayerLoop(engine::Ref* pSender);

    engine::RefPtr<gui::SolidColorRectangle> m_pBackground;
    engine::RefPtr<FlashPlayer> m_pPlayer;
    float m_repeatTime = 0.0f;
};

} // namespace jqv
