#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-window node that groups others and can take touches.
//
// Anchor rule: a layer ignores its anchor point for its position, so its content's origin (its
// lower-left corner) sits at its position whatever the anchor; the anchor, (0.5, 0.5) by default,
// is only the pivot of its scale and rotation. A layer anchored at (0.5, 0.5) at position (0, 0)
// covers the window. `setIgnoreAnchorPointForPosition(false)` gives the plain node rule.
//
// The touch settings are kept for whoever registers the layer's listener; the layer registers
// none itself.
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

protected:
    Layer();

private:
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    bool m_swallowsTouches = true;
};

} // namespace engine
