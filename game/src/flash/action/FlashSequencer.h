#pragma once

#include "flash/action/FlashKeyframe.h"

#include <Eigen/Core>

#include <memory>
#include <vector>

namespace jqv {

class FlashActor;
class FlashNode;

// Plays one tweened frame's keyframes on its layer: each keyframe is reached linearly from the state
// at its start over its duration, and the list loops within the frame's length.
class FlashSequencer {
public:
    using Keyframes = std::vector<FlashKeyframe>;

    virtual ~FlashSequencer() = default;

    void setup(FlashNode* pFrame, const std::shared_ptr<Keyframes>& pKeyframes, float length);
    void start(FlashActor* pTarget);
    // `localTime`: seconds since the frame's start.
    void seek(float localTime);
    void stop();
    void startKeyframe(const FlashKeyframe& keyframe);
    void stepKeyframe(const FlashKeyframe& keyframe, float dt);
    void updateKeyframe(const FlashKeyframe& keyframe, float progress);

    FlashNode* getFrame() const { return m_pFrame; }
    FlashActor* getTarget() const { return m_pTarget; }
    const std::shared_ptr<Keyframes>& getKeyframes() const { return m_pKeyframes; }
    float getLength() const { return m_length; }
    float getLastLocalTime() const { return m_lastLocalTime; }

private:
    struct State {
        Eigen::Vector2f position = Eigen::Vector2f::Zero();
        Eigen::Vector2f scale = Eigen::Vector2f::Ones();
        Eigen::Vector2f skew = Eigen::Vector2f::Zero();
        float rotation = 0.0f;
        float opacity = 255.0f;
    };

    // Walks from `from` to `to` through the spans, finishing each one left behind.
    void advance(float from, float to);

    std::shared_ptr<Keyframes> m_pKeyframes;
    FlashActor* m_pTarget = nullptr;
    FlashNode* m_pFrame = nullptr;
    State m_from;
    State m_delta;
    float m_length = 0.0f;
    float m_lastLocalTime = 0.0f;
    float m_elapsed = 0.0f;
};

} // namespace jqv
