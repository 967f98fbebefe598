/*
 * Lays out child components in a row or a column, or leaves them where they are and fits its size
 * around them. Adding or removing children through the overrides here, like changing the
 * alignment, gap or auto size, ends in setupAlign, which does the whole layout anew. Hidden
 * children take no room. Sizes are measured with the child's scale applied.
 */
#include "gui/Group.h"

#include "gui/GUIType.h"

#include <algorithm>
#include <cfloat>
#include <cstddef>

namespace jqv::gui {

namespace {

engine::Size scaledSize(const Component& component)
{
    const engine::Size& size = component.getContentSize();
    return engine::Size(size.width * component.getScaleX(), size.height * component.getScaleY());
}

} // namespace

Group* Group::create()
{
    auto* pGroup = new Group();
    return engine::finishCreate(pGroup, pGroup->init());
}

int Group::getGUIType() const
{
    return kGUI_Group;
}

void Group::addChildComponent(Component* pComponent)
{
    Component::addChildComponent(pComponent);
    setupAlign();
}

void Group::addChildComponent(Component* pComponent, int localZOrder)
{
    Component::addChildComponent(pComponent, localZOrder);
    setupAlign();
}

void Group::addChildComponent(Component* pComponent, int localZOrder, int tag)
{
    Component::addChildComponent(pComponent, localZOrder, tag);
    setupAlign();
}

void Group::removeChildComponent(Component* pComponent)
{
    Component::removeChildComponent(pComponent);
    setupAlign();
}

void Group::removeChildComponentByTag(int tag)
{
    Component::removeChildComponentByTag(tag);
    setupAlign();
}

void Group::removeAllChildComponents()
{
    Component::removeAllChildComponents();
    setupAlign();
}

void Group::setAlign(AlignType align)
{
    m_align = align;
    setupAlign();
}

void Group::setGap(float gap)
{
    m_gap = gap;
    setupAlign();
}

void Group::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    setupAlign();
}

// Sorting comes first because stacking follows the list order. Without children it returns before
// the child list is dereferenced, and the group keeps its last size.
void Group::setupAlign()
{
    sortAllChildren();
    if (!hasChildComponents()) {
        return;
    }
    if (isAlignFloating()) {
        if (m_autoSize) {
            fitToChildren();
        }
        return;
    }
    stackChildren();
}

// Changes the group's size alone and moves no child. Since the right edge starts near 0, a single
// child spanning -50 to -20 gives a width of 50, not 30.
void Group::fitToChildren()
{
    // The right and top edges start at the smallest positive float, so the union reaches at least to 0.
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    float maxX = FLT_MIN;
    float maxY = FLT_MIN;
    bool anyVisible = false;
    for (const engine::RefPtr<Component>& pChild : *getChildComponents()) {
        if (!pChild->isVisible()) {
            continue;
        }
        anyVisible = true;
        pChild->applyToTransformFromAnchor();
        const engine::Size size = scaledSize(*pChild);
        const engine::Vec2& anchor = pChild->getAnchorPoint();
        // The position marks the anchor point, so the edge lies back by the anchor's share: at x
        // 80 with anchor 0.5 and scaled width 100, the child spans 30 to 130.
        const float left = pChild->getPositionX() - anchor.x * size.width;
        const float bottom = pChild->getPositionY() - anchor.y * size.height;
        minX = std::min(minX, left);
        minY = std::min(minY, bottom);
        maxX = std::max(maxX, left + size.width);
        maxY = std::max(maxY, bottom + size.height);
    }
    // Nothing visible encloses nothing.
    setContentSize(anyVisible ? engine::Size(maxX - minX, maxY - minY) : engine::Size());
}

// Columns are first laid downwards from 0 into negative y, then lifted by the group's height,
// which is known only after the pass. Heights 30 and 20 with gap 5 are placed at 0 and -35, the
// total is 20 + 35 = 55, and the lift puts them at 55 and 20.
void Group::stackChildren()
{
    const bool vertical = m_align == kAlignVertical || m_align == kAlignVerticalReverse;
    const bool reverse = m_align == kAlignVerticalReverse || m_align == kAlignHorizontalReverse;
    // Placing children leaves the list as it is, so it is walked in place.
    const ComponentList& children = *getChildComponents();
    const std::size_t count = children.size();
    engine::Vec2 running;
    engine::Size total;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::RefPtr<Component>& pChild = children[reverse ? count - 1 - i : i];
        if (!pChild->isVisible()) {
            continue;
        }
        pChild->applyToTransformFromAnchor();
        const engine::Size size = scaledSize(*pChild);
        pChild->setPosition(running);
        if (vertical) {
            total.width = std::max(total.width, size.width);
            // Taken before the gap is added, so no gap trails the last child. In a row, widths 40
            // and 60 with gap 10 start at 0 and 50 and give 110.
            total.height = size.height - running.y;
            running.y -= m_gap;
            // When content sizes are ignored, the gap alone is the distance from one child's
            // position to the next, so children may overlap.
            if (!m_ignoreContentSize) {
                running.y -= size.height;
            }
        } else {
            total.height = std::max(total.height, size.height);
            total.width = running.x + size.width;
            running.x += m_gap;
            if (!m_ignoreContentSize) {
                running.x += size.width;
            }
        }
    }
    if (m_autoSize) {
        setContentSize(total);
    }
    if (!vertical) {
        return;
    }
    // Read after the automatic sizing, so it is the new total in that case; with a fixed size the
    // column hangs from the top of the existing height.
    const float height = getContentSize().height;
    for (const engine::RefPtr<Component>& pChild : children) {
        pChild->setPositionY(pChild->getPositionY() + height);
    }
}

} // namespace jqv::gui
