#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {
class FlashPlayer;
class Resource;
} // namespace jqv

namespace jqv::character {

// The stamp that pops above a character when it sends one: it fades in, stays 3 s and fades out.
class ChatStampEffect : public gui::Component {
public:
    static constexpr const char* kAnimationPath = "gui/Chat/stamp/stamp_00.qxan";
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kShowSeconds = 3.0f;
    // A stamp still waiting for its animation after this long is dropped.
    static constexpr float kPendingSeconds = 3.0f;

    static ChatStampEffect* create();
    ~ChatStampEffect() override;
    // Starts loading the animation.
    bool init() override;
    void show();
    void hide();

    bool isShowing() const { return m_showing; }
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }

protected:
    ChatStampEffect() = default;

private:
    void onLoadAnimation(const std::shared_ptr<Resource>& pResource);
    void onHidedEffect();

    engine::RefPtr<FlashPlayer> m_pPlayer;
    bool m_showing = false;
};

} // namespace jqv::character
