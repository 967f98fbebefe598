#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace jqv::gui {
class Component;
} // namespace jqv::gui

namespace vardel {

// The named components a finger can touch on the screen below a root: visible, enabled and
// touch-enabled, with some part drawn inside every list or scroll area that holds them (a row scrolled
// out of its list is not there to touch). Where a component is drawn is its own rectangle through its
// parents, or, for one without a size of its own, what its visible parts draw. A touch goes to the
// topmost component that takes it there, named or not, enabled or not, as the touch dispatch routes
// it: a pop-up's full-screen blocker takes the touches of everything below it, and a scroll area's
// bars take none.
class TouchableComponents {
public:
    explicit TouchableComponents(engine::Node* pRoot);

    // The centre of the visible part of the topmost component of that name, when a touch there goes
    // to it; empty when none does.
    std::optional<engine::Vec2> touchPoint(const std::string& name) const;
    // What takes the touch at the centre of the topmost touchable component of that name instead of
    // it, as "an unnamed Button holding \"OK\"" or "\"Menu\""; empty when nothing covers it.
    std::optional<std::string> coverOf(const std::string& name) const;
    // True when a touch at that point goes to an enabled component, named or not; false when it goes to
    // a disabled one or to none.
    bool enabledComponentTakes(const engine::Vec2& point) const;
    // What a touch at that point goes to, worded as coverOf words it and followed by ", which is
    // disabled" when it is not enabled; "nothing" when no component takes it.
    std::string takerDescription(const engine::Vec2& point) const;
    // The names of every touchable component, in drawing order.
    std::vector<std::string> names() const;

private:
    struct Found {
        jqv::gui::Component* pComponent;
        // On screen, in world points.
        engine::Rect visible;
        // Named, enabled and touch-enabled: a script may tap it.
        bool tappable;
    };

    void collect(engine::Node* pNode, const engine::Rect& clip);
    void collectRoutedChild(const engine::Node& parent, engine::Node* pChild, const engine::Rect& clip);
    void noteTaker(jqv::gui::Component& component, const engine::Rect& clip);
    // The topmost component that takes a touch at that point.
    const Found* takerAt(const engine::Vec2& point) const;
    static engine::Vec2 centreOf(const Found& found);

    std::vector<Found> m_found;
};

} // namespace vardel
