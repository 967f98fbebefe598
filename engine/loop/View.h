#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {

// The drawing surface: its frame size in pixels (one point per pixel) and the part of it that is
// visible, by default the whole frame from (0, 0).
class View : public Ref {
public:
    static constexpr float kDefaultDpi = 320.0f;

    static View* create(const std::string& name, const Size& frameSize);

    const std::string& getName() const { return m_name; }
    // Also resets the visible rectangle to the whole frame.
    void setFrameSize(const Size& frameSize);
    const Size& getFrameSize() const { return m_frameSize; }
    void setVisibleRect(const Rect& visibleRect) { m_visibleRect = visibleRect; }
    Vec2 getVisibleOrigin() const { return m_visibleRect.origin; }
    Size getVisibleSize() const { return m_visibleRect.size; }
    // One point is one pixel here, so the view scales neither way.
    float getScaleX() const { return 1.0f; }
    float getScaleY() const { return 1.0f; }
    // The screen's density in dots per inch; by default that of a 720 x 1280 phone.
    void setDpi(float dpi) { m_dpi = dpi; }
    float getDpi() const { return m_dpi; }

    // A point with y down from the top edge to world points with y up, and back.
    Vec2 convertViewToWorld(const Vec2& viewPoint) const
    {
        return {viewPoint.x, m_frameSize.height - viewPoint.y};
    }
    Vec2 convertWorldToView(const Vec2& worldPoint) const { return convertViewToWorld(worldPoint); }

    // The scissor of the director's device, in points: whether it is on, the box in force, and
    // switching it on with a box.
    bool isScissorEnabled() const;
    Rect getScissorRect() const;
    void setScissorInPoints(float x, float y, float width, float height);

private:
    View(const std::string& name, const Size& frameSize);

    std::string m_name;
    Size m_frameSize;
    Rect m_visibleRect;
    float m_dpi = kDefaultDpi;
};

} // namespace engine
