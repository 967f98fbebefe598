/*
 * Extends the base result window with a failure picture. Both overrides run the base version first
 * and stop if it fails.
 */
#include "quest/gui/result/QuestResultFailure.h"

#include "gui/Group.h"
#include "gui/Image.h"

namespace jqv {

QuestResultFailure* QuestResultFailure::create(const engine::Rect& rect)
{
    auto* pWindow = new QuestResultFailure();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

bool QuestResultFailure::init(const engine::Rect& rect)
{
    if (!QuestResultBase::init(rect)) {
        return false;
    }
    // Relies on initComponent having found the picture by the time the base init returns true.
    m_pImageFailure->setVisible(true);
    return true;
}

bool QuestResultFailure::initComponent()
{
    if (!QuestResultBase::initComponent()) {
        return false;
    }
    // This group is optional, whereas a missing picture makes initComponent fail.
    if (auto* pGroup = m_pRoot->findChildComponentByName<gui::Group>("groupClearBottyFailure")) {
        pGroup->setVisible(true);
    }
    m_pImageFailure = m_pRoot->findChildComponentByName<gui::Image>("iamgeFailure");
    return m_pImageFailure != nullptr;
}

} // namespace jqv
