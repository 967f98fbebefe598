/*
 * Binds a button and its "new" marker to a container from the layout and passes taps on to the
 * virtual onSelect, which derived icons override. Setting the news flag changes nothing on screen
 * until refresh is called. The other methods rely on a successful init, since they use the button
 * and marker unchecked.
 */
#include "community/character/detail/CharacterDetailNotifyIcon.h"

#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/NotifyUpdateIcon.h"

namespace jqv {

std::shared_ptr<CharacterDetailNotifyIcon>
CharacterDetailNotifyIcon::create(const std::shared_ptr<gui::Component>& pContainer)
{
    return createIcon(new CharacterDetailNotifyIcon(), pContainer);
}

CharacterDetailNotifyIcon::~CharacterDetailNotifyIcon()
{
    // The button is stored only after init has found every part, so an icon whose init failed has
    // no handler to remove.
    if (m_pButton) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterDetailNotifyIcon::onSelectButton, m_pButton,
                                      gui::kEvent_TouchUpInside);
    }
}

bool CharacterDetailNotifyIcon::init(const std::shared_ptr<gui::Component>& pContainer)
{
    if (!pContainer) {
        return false;
    }
    auto* pButton = pContainer->findChildComponentByName<gui::Button>("button");
    gui::Component* pNewArrival = pContainer->findChildComponentByName("new_arrival");
    m_pUpdateIcon = gui::NotifyUpdateIcon::create();
    // Checked before any member but the marker is set and before the container is changed.
    if (!pButton || !pNewArrival || !m_pUpdateIcon) {
        return false;
    }
    m_pContainer = pContainer;
    m_pButton = pButton;
    pNewArrival->addChildComponent(m_pUpdateIcon.get());
    m_pUpdateIcon->setVisible(false);
    refreshNotifyIcon();
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterDetailNotifyIcon::onSelectButton, m_pButton,
                               gui::kEvent_TouchUpInside);
    return true;
}

void CharacterDetailNotifyIcon::setEnabled(bool enabled)
{
    m_pButton->setEnabled(enabled);
    m_pButton->setTouchEnabled(enabled);
}

void CharacterDetailNotifyIcon::onSelectButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    onSelect();
}

void CharacterDetailNotifyIcon::refreshNotifyIcon()
{
    // Read before the visibility changes below. With news set on two refreshes in a row, the first
    // calls show and the second finds the marker visible and lets it run on.
    const bool wasVisible = m_pUpdateIcon->isVisible();
    m_pUpdateIcon->setVisible(m_hasNews);
    if (!m_hasNews) {
        m_pUpdateIcon->hide(0.0f);
    } else if (!wasVisible) {
        m_pUpdateIcon->show();
    }
}

} // namespace jqv
