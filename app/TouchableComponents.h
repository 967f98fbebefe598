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
// parents, or, for one without a size of its own, what its visible parts draw.
class TouchableComponents {
public:
    explicit TouchableComponents(engine::Node* pRoot);

    // The centre of the visible part of the topmost component of that name, when it takes a touch
    // there; empty when none does.
    std::optional<engine::Vec2> touchPoint(const std::string& name) const;
    // The names of every touchable component, in drawing order.
    std::vector<std::string> names() const;

private:
    struct Found {
        jqv::gui::Component* pComponent;
        // On screen, in world points.
        engine::Rect visible;
    };

    void collect(engine::Node* pNode, const engine::Rect& clip);

    std::vector<Found> m_found;
};

} // namespace vardel
