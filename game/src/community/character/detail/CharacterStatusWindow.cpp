/*
 * Builds a window from a layout file, puts an avatar view and a status page into it and feeds both
 * from one copied character record. init takes the copy, and refresh hands it to the two views; a
 * later status event changes the copy and refreshes again. The window listens for these events
 * only between onEnter and onExit, and only when the record carries the logged-in cuid.
 */
#include "community/character/detail/CharacterStatusWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community/character/detail/CharacterDetailAvatarView.h"
#include "community/character/detail/CharacterDetailStatusPage.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "protocol/common/t_GmBasicStatus.h"

namespace jqv {

CharacterStatusWindow* CharacterStatusWindow::create(const engine::Rect& rect, const CommunityCharInfo* pInfo)
{
    auto* pWindow = new CharacterStatusWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pInfo));
}

CharacterStatusWindow*
CharacterStatusWindow::create(const engine::Rect& rect,
                              const std::shared_ptr<CCCapsule<CommunityCharInfo>>& pRecord)
{
    // The pointer into the capsule is needed only during this call, because init copies the
    // record. A null capsule becomes a null record.
    return create(rect, pRecord ? &pRecord->getValue() : nullptr);
}

CharacterStatusWindow::~CharacterStatusWindow()
{
    // A window whose init failed before the button lookup has nothing to detach from.
    if (m_pCloseButton) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterStatusWindow::onSelectCloseButton, m_pCloseButton,
                                      gui::kEvent_TouchUpInside);
    }
}

bool CharacterStatusWindow::init(const engine::Rect& rect, const CommunityCharInfo* pInfo)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "Failed to load [character status window] file. %s",
                  kLayoutPath);
        return false;
    }
    m_pContentFrame = cc_make_shared(m_pRoot->findChildComponentByName("content_frame"));
    // Looked up as the layout names it; nothing reads it.
    m_pRoot->findChildComponentByName("root_node");
    m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("button_close");
    m_pPageLayout = m_pRoot->findChildComponentByName<gui::Group>("page_layout");
    m_pAvatarView = CharacterDetailAvatarView::create(false);
    // Without a content frame no page is made, and the check below ends the creation.
    m_pStatusPage = m_pContentFrame ? CharacterDetailStatusPage::create(m_pContentFrame) : nullptr;
    if (!m_pAvatarView || !m_pStatusPage) {
        log::push(log::Community, log::Error, "Failed to create CharacterStatusWindow GUI");
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The page layout is optional: a layout file without it still gives a window, but the avatar
    // view is not attached here.
    if (m_pPageLayout && m_pAvatarView->getRoot()) {
        m_pPageLayout->addChildComponent(m_pAvatarView->getRoot().get(), kAvatarZOrder);
    }
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterStatusWindow::onSelectCloseButton, m_pCloseButton,
                               gui::kEvent_TouchUpInside);
    // The copy must be in place before refresh, which reads m_charInfo for both views. Without a
    // record they are filled from a default one.
    if (pInfo) {
        m_charInfo = *pInfo;
    }
    refresh();
    return true;
}

bool CharacterStatusWindow::isOwnCharacter() const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn && m_charInfo.m_bodyInfo.m_cuid == pOwn->getLoginCUID();
}

void CharacterStatusWindow::onEnter()
{
    MenuContentWindow::onEnter();
    OwnManager* pOwn = OwnManager::getInstance();
    // The flag keeps a second onEnter without an onExit between them from registering the listener
    // twice.
    if (pOwn && isOwnCharacter() && !m_isListeningOwnStatus) {
        m_isListeningOwnStatus = true;
        pOwn->event[OwnManager::UpdateStatus].addEventListener(
            this, [this](engine::Ref* pEvent) { onUpdateCharacterStatus(pEvent); });
    }
    m_pAvatarView->startAnimation();
    m_pStatusPage->startAnimation();
}

void CharacterStatusWindow::onExit()
{
    // The listener is removed by its target, this window. The flag is cleared below even when the
    // manager is already gone, so that a later onEnter can register anew.
    if (OwnManager* pOwn = OwnManager::getInstance(); pOwn && m_isListeningOwnStatus) {
        pOwn->event[OwnManager::UpdateStatus].removeEventListener(this);
    }
    m_isListeningOwnStatus = false;
    // The equipment icons may have opened these.
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
    gui::WindowManager::executeCloseWindow<EquipmentSkillDetailWindow>();
    MenuContentWindow::onExit();
}

void CharacterStatusWindow::refresh()
{
    // Each view is given the record before its own refresh, which takes no data as an argument.
    m_pAvatarView->visitDetail(m_charInfo);
    m_pAvatarView->refresh();
    m_pStatusPage->visitDetail(m_charInfo);
    m_pStatusPage->refresh();
}

void CharacterStatusWindow::onSelectCloseButton(gui::Component*, gui::EventArgs*)
{
    // The window does not close itself but asks the HUD to do it; without a HUD the tap has no
    // effect.
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        pHud->closeCharacterStatus();
    }
}

void CharacterStatusWindow::onUpdateCharacterStatus(engine::Ref* pEvent)
{
    // The status comes in one of two capsule types, and the protocol one is converted first so
    // that both end in the same update. For another type, or a null event, both casts give null
    // and the record and views stay untouched.
    if (const auto* pStatus = dynamic_cast<const CCCapsule<common::gmcl::BasicStatus>*>(pEvent)) {
        m_charInfo.updateStatus(pStatus->getValue());
    } else if (const auto* pProtocol = dynamic_cast<const CCCapsule<GmClProto::t_GmBasicStatus>*>(pEvent)) {
        m_charInfo.updateStatus(common::gmcl::BasicStatus(pProtocol->getValue()));
    } else {
        return;
    }
    refresh();
}

} // namespace jqv
