#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Touch;
class TouchListener;
} // namespace engine

namespace jqv {

// Draws a mark where the player lifts a finger in the field. It claims every touch without
// swallowing it, so the field still gets it.
class TouchEffectLayer : public engine::Layer {
public:
    static constexpr int kListenerPriority = -100000;

    // Autoreleased.
    static TouchEffectLayer* create();

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;

private:
    TouchEffectLayer() = default;
    ~TouchEffectLayer() override;

    engine::RefPtr<engine::TouchListener> m_pListener;
};

} // namespace jqv
