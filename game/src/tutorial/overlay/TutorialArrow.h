#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace jqv {

// A bouncing arrow that points at a position or follows a node, with an optional caption picture.
// It fades in after its delay, points in a loop every 1.2 s and removes itself 0.1 s after `close`.
class TutorialArrow : public engine::Node {
public:
    enum HintDirection : int {
        kDirectionDown = 0,
        kDirectionUp = 1,
        kDirectionLeft = 2,
        kDirectionRight = 3
    };
    // 13 shows no caption.
    enum HintLabel : int { kLabelNone = 13 };

    static constexpr int kContainerTag = 10;

    // Autoreleased; null when a picture is missing.
    static TutorialArrow* create(float delay, int direction, int label, engine::Node* pTarget,
                                 const engine::Vec2& offset);

    void setTraceTarget(engine::Node* pTarget);
    engine::Node* getTraceTarget() const { return m_pTraceTarget.get(); }
    // Moves the arrow by the difference between the new and the old offset.
    void setOffset(const engine::Vec2& offset);
    const engine::Vec2& getOffset() const { return m_offset; }
    void setScale(float scale) override;
    void start();
    void close();
    bool isClosing() const { return m_closing; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    engine::Node* getContainer() const { return m_pContainer; }
    engine::Sprite* getArrowPicture() const { return m_pArrow; }
    engine::Sprite* getPressedPicture() const { return m_pPressed; }
    engine::Sprite* getCaption() const { return m_pCaption; }

private:
    TutorialArrow() = default;
    using Node::init;
    bool init(float delay, int direction, int label, engine::Node* pTarget, const engine::Vec2& offset);
    bool initCaption(int label);
    void resetAnimation();
    void fadeInAnimation();
    void startAnimation();
    void switchHintArrow();
    void onSingleAnimationFinish();
    void fadeOutAnimation();
    float radians() const;

    bool m_closing = false;
    float m_rotation = 0.0F;
    float m_delay = 0.0F;
    float m_sizeFactor = 1.0F;
    engine::Node* m_pContainer = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    engine::Sprite* m_pPressed = nullptr;
    engine::Sprite* m_pCaption = nullptr;
    engine::RefPtr<engine::Node> m_pTraceTarget;
    engine::Vec2 m_offset;
};

} // namespace jqv
