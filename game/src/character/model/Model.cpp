/*
 * Places motion table rectangles around the node and maps a motion plus a facing to the table's
 * type index. The touch and drawing rectangles differ only in which table entry they read; both go
 * through calcRectCurrentOrientation. The type indices sit in a static cache shared by all models,
 * refilled when the table instance changes.
 */
#include "character/model/Model.h"

#include "flash/table/MotionTbl.h"

namespace jqv::character {

namespace {

// The order is fixed by getMotionIndex: motion times two, plus one for rear. Run facing rear gives
// 1 * 2 + 1 = 3, the last name.
constexpr const char* kMotionTypeNames[4] = {"F_STAND_FRONT", "F_STAND_REAR", "F_RUN_FRONT", "F_RUN_REAR"};

} // namespace

int Model::s_motionIndices[4] = {-1, -1, -1, -1};
const MotionTbl* Model::s_pIndexTable = nullptr;

bool Model::isFacingFront() const
{
    return m_orientation.has(Orientation::Front) ||
           !m_orientation.hasAny(OrientationFlags(Orientation::Front) | OrientationFlags(Orientation::Rear));
}

engine::Rect Model::getTouchAABB() const
{
    engine::Rect out;
    if (const MotionTbl* pTable = MotionTbl::getInstance()) {
        calcRectCurrentOrientation(out, pTable->getFieldTouchRect(getMotionObject()));
    }
    return out;
}

engine::Rect Model::getDrawingAABB() const
{
    engine::Rect out;
    if (const MotionTbl* pTable = MotionTbl::getInstance()) {
        calcRectCurrentOrientation(out, pTable->getDrawingRect(getMotionObject()));
    }
    return out;
}

void Model::calcRectCurrentOrientation(engine::Rect& out, const engine::Rect& r) const
{
    const float scale = getScale();
    const engine::Size content = getModelContentSize();
    const float width = content.width * scale;
    const float height = content.height * scale;
    const engine::Rect scaled(r.origin.x * scale, r.origin.y * scale, r.size.width * scale,
                              r.size.height * scale);
    const engine::Vec2& anchor = getAnchorPoint();
    const engine::Vec2 pivot = getPivot();
    const engine::Vec2& position = getPosition();
    float left = 0.0f;
    if (m_orientation.has(Orientation::NotMirrored)) {
        left = position.x + pivot.x + scaled.origin.x - width * anchor.x;
    } else {
        // Mirrors the span about the node. With position 100, width 80, anchor 0.5, pivot 0 and a
        // table rectangle at x 10, 30 wide, the unmirrored left is 70 (70 to 100) and this one is
        // 100 (100 to 130).
        left = position.x + width * anchor.x - (pivot.x + scaled.origin.x + scaled.size.width);
    }
    const float bottom = position.y + pivot.y + height * anchor.y - (scaled.size.height + scaled.origin.y);
    out = engine::Rect(left, bottom, scaled.size.width, scaled.size.height);
}

void Model::setupMotionIndices()
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    for (int i = 0; i < 4; ++i) {
        s_motionIndices[i] = pTable != nullptr ? pTable->typeStringToIndex(kMotionTypeNames[i]) : -1;
    }
    s_pIndexTable = pTable;
}

int Model::getMotionIndex(const Motion& motion, bool facingFront)
{
    // None has the value 2 and would index past the four entries.
    if (motion == Motion::None) {
        return -1;
    }
    if (s_pIndexTable != MotionTbl::getInstance()) {
        setupMotionIndices();
    }
    return s_motionIndices[static_cast<int>(motion) * 2 + (facingFront ? 0 : 1)];
}

} // namespace jqv::character
