#pragma once

#include "sprite/Sprite.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::quest {

// A blinking two-frame cursor over the quest's nearest target enemy. A new target is taken over
// only once it has stayed the nearest for half a second.
class QuestTargetTrace : public engine::Node {
public:
    static constexpr std::int64_t kSwitchMilliseconds = 500;
    static constexpr float kFrameInterval = 0.5f;
    static constexpr float kScale = 0.75f;
    static constexpr float kDepthLift = 100.0f;
    static constexpr int kZOrderLift = 100;

    // Null when a frame's picture cannot be made.
    static QuestTargetTrace* create();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setTraceTarget(engine::Node* pTarget);
    engine::Node* getCurrentTarget() const { return m_pCurrent.get(); }
    engine::Node* getPendingTarget() const { return m_pPending.get(); }
    std::size_t getFrameIndex() const { return m_frameIndex; }
    const std::vector<engine::RefPtr<Sprite>>& getFrames() const { return m_frames; }

protected:
    QuestTargetTrace() = default;
    ~QuestTargetTrace() override;

private:
    bool initSprites();
    bool createAndAddFrame(const std::string& path);
    void startFadeIn();
    void stepFrame();
    void step();
    void switchTarget();
    void resetTimeSync();
    void updateTargetTrace();
    void updatePosition();
    void smoothToDesiredPosition(const engine::Vec2& desired);
    // A target that has left the scene is let go.
    static void dropGone(engine::RefPtr<engine::Node>& pTarget);

    std::vector<engine::RefPtr<Sprite>> m_frames;
    std::size_t m_frameIndex = 0;
    engine::RefPtr<engine::Node> m_pCurrent;
    engine::RefPtr<engine::Node> m_pPending;
    std::int64_t m_changeTime = 0;
};

} // namespace jqv::quest
