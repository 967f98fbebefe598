#include "field_window/emotion/EmotionIcon.h"

#include "field_window/emotion/ReleasedIcon.h"
#include "field_window/emotion/UnreleaseIcon.h"

namespace jqv::emotion {

EmotionIcon* EmotionIcon::create(const EmotionInfo& info)
{
    auto* pIcon = new EmotionIcon();
    return engine::finishCreate(pIcon, pIcon->init(info));
}

bool EmotionIcon::init(const EmotionInfo& info)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_index = static_cast<int>(info.index);
    if (!m_pImpl) {
        m_pImpl = std::make_shared<IconViewImpl>();
    }
    if (m_pImpl->pView) {
        if (m_pImpl->pView->init(info)) {
            return true;
        }
        removeChildComponent(m_pImpl->pView.get());
        m_pImpl->pView = nullptr;
    }
    IconViewBase* pView = nullptr;
    if (info.released) {
        pView = ReleasedIcon::create();
    } else {
        pView = UnreleaseIcon::create();
    }
    if (!pView || !pView->init(info)) {
        return false;
    }
    addChildComponent(pView);
    m_pImpl->pView = pView;
    setContentSize(pView->getContentSize());
    setAnchorPoint(pView->getAnchorPoint());
    return true;
}

gui::Button* EmotionIcon::getIconButton() const
{
    return m_pImpl && m_pImpl->pView ? m_pImpl->pView->getButton() : nullptr;
}

} // namespace jqv::emotion
