#pragma once

#include "skit/node/SkitNode.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>

namespace jqv {

class FlashPlayer;

// A flash effect of a skit, loaded from "skitevent/image/". Its opacity reaches the animation,
// which does not inherit it.
class SkitEffect : public SkitNode {
public:
    using SyncTest = std::function<bool(SkitEffect*)>;
    using RepeatCallback = std::function<void(engine::Ref*)>;

    static constexpr const char* kLoopFrameLabel = "[loopFrame]";

    // Autoreleased; null when the load cannot be requested.
    static SkitEffect* create(const std::string& fileName);

    bool initialize(const std::string& fileName) override;
    void onLoadCallBack(const std::shared_ptr<Resource>& pResource) override;
    bool isLoading() const override { return !m_pFlashPlayer; }
    void reset() override;

    void play();
    void stop();
    // Flip mode 1 mirrors; 2 or more leaves it (the picture action decides mode 0 and below).
    void play(float x, float y, int flipMode);

    void setOpacity(std::uint8_t opacity) override;
    void setOpacity(float opacity);
    void setScaleX(float scale) override;
    float getScaleX() const override;
    // An empty function removes the callback.
    void setRepeatCallback(RepeatCallback callback);
    void setSyncTest(SyncTest test) { m_syncTest = std::move(test); }
    // The sync test's answer, true without one.
    bool syncEffect();

    bool isFailed() const { return m_failed; }
    FlashPlayer* getFlashPlayer() const { return m_pFlashPlayer.get(); }
    float getLoopFrameTime() const { return m_loopFrameTime; }

protected:
    SkitEffect() = default;
    ~SkitEffect() override = default;

private:
    void onFlashRepeat(engine::Ref* pPlayer);
    void findLoopFrameTime();

    engine::RefPtr<FlashPlayer> m_pFlashPlayer;
    SyncTest m_syncTest;
    RepeatCallback m_repeatCallback;
    float m_loopFrameTime = 0.0F;
    bool m_failed = false;
};

} // namespace jqv
