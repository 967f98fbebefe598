/*
 * Translates a widget's alignment flags and offset into an anchor, an anchor point and margins,
 * and has the toolkit work out the position from them. The anchor picks the parent's edge and the
 * anchor point the widget's facing edge, so the widget sits outside the parent's box unless it is
 * centred.
 */
#include "character/widget/WidgetBase.h"

#include "base/utility/EnumFlags.h"
#include "gui/Anchor.h"
#include "gui/Rect.h"

#include "engine/math/Size.h"

namespace jqv {

namespace {

// Flags 9 are binary 1001: 9 & 3 gives 1, the top, and (9 >> 2) & 3 gives 2, the left.
constexpr int kCodeMask = 3;
constexpr int kHorizontalShift = 2;
constexpr int kCodeStart = 1;
constexpr int kCodeEnd = 2;

} // namespace

void WidgetBase::updateAlignment()
{
    const gui::Component* pParent = getParentComponent();
    if (!pParent) {
        return;
    }
    if (pParent->getContentSize() == engine::Size()) {
        setPosition(0.0f, 0.0f);
    }
    EnumFlags<gui::Anchor> anchor;
    engine::Vec2 anchorPoint(0.5f, 0.5f);
    gui::Rect margin;
    switch (m_alignmentFlags & kCodeMask) {
    case kCodeStart:
        anchor.set(gui::Anchor::kTop);
        anchorPoint.y = 0.0f;
        // An outward offset becomes a negative margin: y 4 gives a top margin of -4.
        margin.top = -m_offset.y;
        break;
    case kCodeEnd:
        anchor.set(gui::Anchor::kBottom);
        anchorPoint.y = 1.0f;
        margin.bottom = -m_offset.y;
        break;
    default:
        anchor.set(gui::Anchor::kVerticalCenter);
        // A centred widget has no edge to move away from, so the offset goes in with its own sign.
        margin.bottom = m_offset.y;
        break;
    }
    switch ((m_alignmentFlags >> kHorizontalShift) & kCodeMask) {
    case kCodeStart:
        anchor.set(gui::Anchor::kRight);
        anchorPoint.x = 0.0f;
        margin.right = -m_offset.x;
        break;
    case kCodeEnd:
        anchor.set(gui::Anchor::kLeft);
        anchorPoint.x = 1.0f;
        margin.left = -m_offset.x;
        break;
    default:
        anchor.set(gui::Anchor::kHorizontalCenter);
        margin.left = m_offset.x;
        break;
    }
    setAnchor(anchor);
    setAnchorPoint(anchorPoint);
    setAnchorRect(margin);
    applyToTransformFromAnchor();
}

void WidgetBase::updateAlignmentRecursive()
{
    updateAlignment();
    const ComponentList* pChildren = getChildComponents();
    if (!pChildren) {
        return;
    }
    // The loop runs over a copy of the list, so a change to the children during the updates cannot
    // invalidate it. A child that is not a widget is skipped together with its subtree.
    for (const ComponentList::value_type& pChild : ComponentList(*pChildren)) {
        if (auto* pWidget = dynamic_cast<WidgetBase*>(pChild.get())) {
            pWidget->updateAlignmentRecursive();
        }
    }
}

} // namespace jqv
