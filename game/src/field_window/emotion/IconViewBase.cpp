#include "field_window/emotion/IconViewBase.h"

#include "base/logging/Log.h"
#include "gui/WindowFactory.h"

namespace jqv::emotion {

gui::Component* IconViewBase::loadLayoutOnce(const char* path, const char* what)
{
    if (m_pRoot) {
        return m_pRoot;
    }
    gui::Component* pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(path);
    if (!pRoot) {
        log::push(log::Emotion, log::Error, "Failed to load [%s] file. %s", what, path);
        return nullptr;
    }
    m_pRoot = pRoot;
    addChildComponent(pRoot);
    setContentSize(pRoot->getContentSize());
    setAnchorPoint(pRoot->getAnchorPoint());
    return m_pRoot;
}

} // namespace jqv::emotion
