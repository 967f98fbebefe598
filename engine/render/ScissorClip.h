#pragma once

#include "engine/math/Rect.h"

namespace engine {

namespace gfx {
class Device;
}

// Narrows the device's scissor to a box for the draws between `begin` and `end`, and then brings
// back exactly what was in force before. With a scissor already on, the box in force becomes its
// intersection with the new box, and stays as it was when the two do not meet; without one, the
// scissor comes on with the new box.
class ScissorClip {
public:
    void begin(gfx::Device& device, const Rect& box);
    // Nothing when not begun.
    void end(gfx::Device& device);

    // The overlap of two boxes; false when they do not meet (touching edges do not).
    static bool intersect(const Rect& a, const Rect& b, Rect& overlap);

private:
    bool m_begun = false;
    bool m_wasEnabled = false;
    Rect m_previousBox;
};

} // namespace engine
