/*
 * Takes stock of which components on screen can take a touch, and answers where to tap one or what
 * is in its way. The constructor walks the node tree in drawing order and notes each touch-enabled
 * component with the part of it that scroll areas leave visible. The queries search that list from
 * its end, so the component drawn last wins. Rectangles and tappable marks date from construction,
 * while hit tests and most enabled checks ask the component anew, so build a new object after the
 * scene changes.
 */
#include "TouchableComponents.h"
#include "ClassName.h"

#include "gui/Component.h"
#include "gui/Group.h"
#include "gui/Scroll.h"
#include "gui/ScrollArea.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/loop/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

namespace vardel {

namespace {

bool isEmpty(const engine::Rect& rect)
{
    return rect.size.width <= 0.0f || rect.size.height <= 0.0f;
}

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b)
{
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that only share an edge do not overlap: spans 0 to 10 and 10 to 20 give maxX 10
    // and minX 10. Apart, they would give a negative size.
    return maxX <= minX || maxY <= minY ? engine::Rect() : engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The node's content rectangle on screen.
engine::Rect contentOnScreen(const engine::Node& node)
{
    const engine::Size& size = node.getContentSize();
    // All four corners are needed because a turned node's extremes can lie at any of them; the
    // result is the upright box around them.
    const engine::Vec2 corners[] = {node.convertToWorldSpace(engine::Vec2(0.0f, 0.0f)),
                                    node.convertToWorldSpace(engine::Vec2(size.width, 0.0f)),
                                    node.convertToWorldSpace(engine::Vec2(0.0f, size.height)),
                                    node.convertToWorldSpace(engine::Vec2(size.width, size.height))};
    // Starts from a corner, since a default rectangle would pull its own position into the box.
    engine::Rect rect(corners[0], engine::Size());
    for (const engine::Vec2& corner : corners) {
        rect = rect.unionWithRect(engine::Rect(corner, engine::Size()));
    }
    return rect;
}

// Where the node draws: its own rectangle, or without a size of its own what its visible children draw.
engine::Rect drawnOnScreen(const engine::Node& node)
{
    const engine::Rect own = contentOnScreen(node);
    if (!isEmpty(own)) {
        return own;
    }
    std::optional<engine::Rect> drawn;
    for (const engine::Node* pChild : node.getChildren()) {
        if (!pChild->isVisible()) {
            continue;
        }
        const engine::Rect part = drawnOnScreen(*pChild);
        // Empty parts are left out, or a child without a size would stretch the union to its
        // position.
        if (!isEmpty(part)) {
            drawn = drawn ? drawn->unionWithRect(part) : part;
        }
    }
    return drawn.value_or(own);
}

// Whether a touch on `parent` can reach `child`: a scroll area hands touches to the components of its
// group only, so its bars and their drag button take none of their own.
bool routesTouchesTo(const engine::Node& parent, const engine::Node& child)
{
    const auto* pArea = dynamic_cast<const jqv::gui::ScrollArea*>(&parent);
    return !pArea || &child == pArea->getGroup();
}

// Whether the component itself takes a touch at that point, as its own hit test decides.
bool takesTouchAt(const jqv::gui::Component& component, const engine::Vec2& point)
{
    const float viewHeight = engine::Director::getInstance().getView().getFrameSize().height;
    const engine::RefPtr<engine::Touch> pTouch(engine::Touch::create(0, point, viewHeight));
    return component.isTouchInside(pTouch.get());
}

// The names of the named components inside `component`, at most `most` of them.
void collectNamesInside(const jqv::gui::Component& component, std::size_t most,
                        std::vector<std::string>& names)
{
    const jqv::gui::Component::ComponentList* pChildren = component.getChildComponents();
    // The limit counts the names of all levels together, because the recursion fills the same
    // list; once it is full, every level stops.
    for (std::size_t i = 0; pChildren && i < pChildren->size() && names.size() < most; ++i) {
        const jqv::gui::Component& child = *(*pChildren)[i];
        if (!child.getName().empty()) {
            names.push_back(child.getName());
        }
        collectNamesInside(child, most, names);
    }
}

std::string describe(const jqv::gui::Component& component)
{
    if (!component.getName().empty()) {
        return "\"" + component.getName() + "\"";
    }
    constexpr std::size_t kMostNames = 4;
    std::vector<std::string> names;
    collectNamesInside(component, kMostNames, names);
    // Gives, for a class Button, 'an unnamed Button holding "a", "b"', or just 'an unnamed Button'
    // when nothing inside has a name.
    std::string text = "an unnamed " + unqualifiedClassName(typeid(component).name());
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? " holding \"" : ", \"") + names[i] + "\"";
    }
    return text;
}

} // namespace

TouchableComponents::TouchableComponents(engine::Node* pRoot)
{
    // A quarter of the largest float keeps the doubled width and height finite; the full value
    // would overflow to infinity.
    constexpr float kEverywhere = std::numeric_limits<float>::max() / 4;
    if (pRoot) {
        collect(pRoot, engine::Rect(-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere));
    }
}

void TouchableComponents::collect(engine::Node* pNode, const engine::Rect& clip)
{
    if (!pNode->isVisible()) {
        return;
    }
    // A scroll area draws its children only inside its rectangle on screen.
    const auto* pScroll = dynamic_cast<jqv::gui::Scroll*>(pNode);
    // Only the children get the narrower clip, and nested scroll areas narrow it further; the node
    // itself is noted with the clip it was given.
    const engine::Rect inner = pScroll ? intersection(clip, pScroll->calcScreenViewRect()) : clip;
    // In drawing order: the children below the node, the node, the children above it.
    pNode->sortAllChildren();
    // The first loop stops at the first order that is not negative, so it relies on the sort: with
    // -2, -1, 0, 3 it takes two children and leaves two.
    const std::vector<engine::Node*>& children = pNode->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        collectRoutedChild(*pNode, *child, inner);
    }
    if (auto* pComponent = dynamic_cast<jqv::gui::Component*>(pNode)) {
        noteTaker(*pComponent, clip);
    }
    for (; child != children.end(); ++child) {
        collectRoutedChild(*pNode, *child, inner);
    }
}

void TouchableComponents::collectRoutedChild(const engine::Node& parent, engine::Node* pChild,
                                             const engine::Rect& clip)
{
    if (routesTouchesTo(parent, *pChild)) {
        collect(pChild, clip);
    }
}

void TouchableComponents::noteTaker(jqv::gui::Component& component, const engine::Rect& clip)
{
    if (!component.isTouchEnabled()) {
        return;
    }
    const engine::Rect visible = intersection(drawnOnScreen(component), clip);
    if (!isEmpty(visible)) {
        // Unnamed and disabled components are kept as not tappable, because they still take
        // touches meant for what lies below them.
        m_found.push_back({&component, visible, !component.getName().empty() && component.isEnabled()});
    }
}

const TouchableComponents::Found* TouchableComponents::takerAt(const engine::Vec2& point) const
{
    for (auto found = m_found.rbegin(); found != m_found.rend(); ++found) {
        // The rectangle brings in the clipping by scroll areas, and the component's own hit test
        // then decides within it.
        if (found->visible.containsPoint(point) && takesTouchAt(*found->pComponent, point)) {
            return &*found;
        }
    }
    return nullptr;
}

engine::Vec2 TouchableComponents::centreOf(const Found& found)
{
    // The centre of the visible part: a button from 0 to 100 that is cut off at 60 is tapped at
    // 30.
    return {found.visible.getMidX(), found.visible.getMidY()};
}

std::optional<engine::Vec2> TouchableComponents::touchPoint(const std::string& name) const
{
    for (auto found = m_found.rbegin(); found != m_found.rend(); ++found) {
        // When several share the name, a covered one is passed over for the next below. A
        // touch-enabled child drawn over the centre counts as a cover too.
        if (found->tappable && found->pComponent->getName() == name && takerAt(centreOf(*found)) == &*found) {
            return centreOf(*found);
        }
    }
    return std::nullopt;
}

std::optional<std::string> TouchableComponents::coverOf(const std::string& name) const
{
    for (auto found = m_found.rbegin(); found != m_found.rend(); ++found) {
        if (found->tappable && found->pComponent->getName() == name) {
            const Found* pTaker = takerAt(centreOf(*found));
            // Only the topmost component of that name is judged, unlike in touchPoint. No value
            // can mean that it is free, that nothing takes the touch, or that no tappable
            // component has the name.
            if (pTaker && pTaker != &*found) {
                return describe(*pTaker->pComponent);
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool TouchableComponents::enabledComponentTakes(const engine::Vec2& point) const
{
    const Found* pTaker = takerAt(point);
    // A disabled component on top gives false even with an enabled one beneath it.
    return pTaker && pTaker->pComponent->isEnabled();
}

std::string TouchableComponents::takerDescription(const engine::Vec2& point) const
{
    const Found* pTaker = takerAt(point);
    if (!pTaker) {
        return "nothing";
    }
    return describe(*pTaker->pComponent) + (pTaker->pComponent->isEnabled() ? "" : ", which is disabled");
}

std::vector<std::string> TouchableComponents::names() const
{
    std::vector<std::string> names;
    // Lists the bottommost first, with duplicates and covered components included.
    for (const Found& found : m_found) {
        if (found.tappable) {
            names.push_back(found.pComponent->getName());
        }
    }
    return names;
}

} // namespace vardel
