#pragma once

#include "character/model/Motion.h"
#include "character/model/Orientation.h"

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <functional>

namespace jqv {
class ShapeInfo;
class MotionTbl;
} // namespace jqv

namespace jqv::character {

// The node that draws a field character and picks its motions by facing.
class Model : public engine::Node {
public:
    virtual void setPivot(const engine::Vec2& /*pivot*/) {}
    virtual engine::Vec2 getPivot() const { return engine::Vec2(); }
    virtual void turnTo(const OrientationFlags& /*flags*/, bool /*prepareOnly*/) {}
    // True when the front bit is set, or neither the front nor the rear bit.
    virtual bool isFacingFront() const;
    virtual OrientationFlags getOrientation() const { return m_orientation; }
    virtual bool changeShape(const ShapeInfo& /*shape*/) { return true; }
    virtual const ShapeInfo& getShapeInfo() const = 0;
    virtual int getMotionObject() const = 0;
    virtual bool loadMotion(int /*motionObject*/, Motion /*motion*/, OrientationFlags /*orientation*/)
    {
        return true;
    }
    virtual bool prepareMotion(Motion /*motion*/) { return true; }
    virtual bool prepareMotion(int /*motionIndex*/) { return true; }
    virtual void playMotion(Motion /*motion*/) {}
    virtual void playMotion(int /*motionIndex*/) {}
    virtual void playMotion() {}
    virtual void stopMotion() {}
    virtual bool isPlayingMotion() const { return true; }
    virtual bool isLoadingMotion() const { return false; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the kinds that keep the delegate move it
    virtual void setLoadingFinishedDelegate(std::function<void()> /*delegate*/) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the kinds that keep the delegate move it
    virtual void setChangedMotionDelegate(std::function<void()> /*delegate*/) {}
    virtual engine::Rect getAABB() const { return getTouchAABB(); }
    virtual engine::Rect getTouchAABB() const;
    virtual engine::Rect getDrawingAABB() const;
    virtual engine::Rect getEncountRect() = 0;
    virtual void onAfterMotionChanged() {}
    // The size the rectangles are placed by; the node's own content size unless a kind knows better.
    virtual engine::Size getModelContentSize() const { return getContentSize(); }

    Motion getCurrentMotion() const { return m_motion; }

    // Places a motion table rectangle (y measured downwards from the top) at the node for the
    // current facing, mirrored unless the not-mirrored bit is set.
    void calcRectCurrentOrientation(engine::Rect& out, const engine::Rect& r) const;

    // Reads the four field motion types from the motion table; again whenever the table is another.
    static void setupMotionIndices();
    // The motion table type index of stand or run, front or rear; -1 without a table or for none.
    static int getMotionIndex(const Motion& motion, bool facingFront);

protected:
    Model() = default;

    Motion m_motion = Motion::None;
    OrientationFlags m_orientation;

private:
    static int s_motionIndices[4];
    static const MotionTbl* s_pIndexTable;
};

} // namespace jqv::character
