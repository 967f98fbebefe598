/*
 * Saves the device's scissor state, narrows it and later puts it back. One object holds a single
 * saved state, so nested clips need one each, ended in the reverse order of their beginning.
 */
#include "engine/render/ScissorClip.h"

#include "engine/gfx/Device.h"

#include <algorithm>

namespace engine {

bool ScissorClip::intersect(const Rect& a, const Rect& b, Rect& overlap)
{
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    // `overlap` is left untouched on false. Boxes spanning x 0 to 10 and 10 to 20 give left 10 and
    // right 10, so they do not meet.
    if (right <= left || top <= bottom) {
        return false;
    }
    overlap = Rect(left, bottom, right - left, top - bottom);
    return true;
}

void ScissorClip::begin(gfx::Device& device, const Rect& box)
{
    m_begun = true;
    m_wasEnabled = device.isScissorEnabled();
    m_previousBox = device.getScissorBox();
    if (!m_wasEnabled) {
        device.setScissor(true, box);
        return;
    }
    Rect overlap;
    if (intersect(m_previousBox, box, overlap)) {
        device.setScissor(true, overlap);
    }
}

void ScissorClip::end(gfx::Device& device)
{
    if (!m_begun) {
        return;
    }
    m_begun = false;
    device.setScissor(m_wasEnabled, m_previousBox);
}

} // namespace engine
