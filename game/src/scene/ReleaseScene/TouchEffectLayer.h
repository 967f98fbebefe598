#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class TextLabel;
class Touch;
class TouchListener;
} // namespace engine

namespace jqv {

// Draws a mark where the player lifts a finger in the field. It claims every touch without
// swallowing it, so the field still gets it. With the player position switch on, a label shows
// where the own character stands on the screen and on the map.
class TouchEffectLayer : public engine::Layer {
public:
    static constexpr int kListenerPriority = -100000;
    static constexpr int kDebugLabelTag = 1;
    static constexpr float kDebugLabelFontSize = 30.0f;
    static constexpr float kDebugLabelSide = 256.0f;
    static constexpr float kDebugLabelWidthShare = 0.55f;
    static constexpr float kDebugLabelHeightShare = 0.2f;

    // Autoreleased.
    static TouchEffectLayer* create();

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    void update(float dt) override;

    engine::TextLabel* getDebugLabel() const { return m_pDebugLabel.get(); }

private:
    TouchEffectLayer() = default;
    ~TouchEffectLayer() override;

    engine::RefPtr<engine::TouchListener> m_pListener;
    engine::RefPtr<engine::TextLabel> m_pDebugLabel;
};

} // namespace jqv
