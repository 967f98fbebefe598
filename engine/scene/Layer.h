#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class Event;
class Touch;

// A full-window node that groups others and can take touches.
//
// Anchor rule: a layer ignores its anchor point for its position, so its content's origin (its
// lower-left corner) sits at its position whatever the anchor; the anchor, (0.5, 0.5) by default,
// is only the pivot of its scale and rotation. A layer anchored at (0.5, 0.5) at position (0, 0)
// covers the window. `setIgnoreAnchorPointForPosition(false)` gives the plain node rule.
//
// The touch settings are kept for whoever registers the layer's listener; the layer registers
// none itself. The callbacks are what such a listener calls: the single-touch ones for one-by-one
// dispatch (a true `onTouchBegan` claims the touch), the multi-touch ones for all-at-once dispatch.
// A plain layer takes no touch and ignores the rest.
class Layer : public Node {
public:
    enum class TouchMode { OneByOne, AllAtOnce };

    static Layer* create();

    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }
    TouchMode getTouchMode() const { return m_touchMode; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    bool isSwallowsTouches() const { return m_swallowsTouches; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

protected:
    Layer();

private:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    bool m_swallowsTouches = true;
};

} // namespace engine
