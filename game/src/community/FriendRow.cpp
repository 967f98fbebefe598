/*
 * Builds the common part of a friend row: the layout is loaded before its size is read, so a
 * missing layout ends in false with no child added.
 */
#include "community/FriendRow.h"

#include "base/object/CCMakeShared.h"
#include "gui/WindowFactory.h"

#include "engine/math/Vec2.h"

namespace jqv {

bool FriendRow::initRow(const char* pLayoutPath)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutPath));
    if (!m_pRoot) {
        return false;
    }
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pRoot.get());
    return true;
}

} // namespace jqv
