/*
 * Owns the root node, hidden until the layer is linked, and looks displays up by type without
 * creating entries, returning a pointer the map still owns.
 */
#include "base/indicator/Indicator.h"

#include "base/object/CCMakeShared.h"

#include "engine/scene/Node.h"

namespace jqv::indicator {

Indicator::Indicator() : m_pRootComponent(cc_make_shared(engine::Node::create()))
{
    m_pRootComponent->setVisible(false);
}

Indicator::~Indicator() = default;

IIndicatorDisplay* Indicator::findDisplay(DisplayType type) const
{
    const auto found = m_displays.find(type);
    return found != m_displays.end() ? found->second.get() : nullptr;
}

} // namespace jqv::indicator
