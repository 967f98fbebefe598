/*
 * Loads the main tab's layout, wires its gift and information buttons, its ranking part and its
 * banner, and attaches the result to the parent. The visitDetail overloads only store what they
 * are given, and refresh later brings the stored values to the screen, so a visit needs a refresh
 * after it to be seen. Banner presses and event-version notices arrive through a reference-counted
 * handler that holds the page weakly. Two flags record which registrations were made, and the
 * destructor undoes just those.
 */
#include "community/character/detail/CharacterDetailMainPage.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/StringUtility.h"
#include "community/character/detail/CharacterDetailGiftNotifyIcon.h"
#include "community/character/detail/CharacterDetailInfomationNotifyIcon.h"
#include "community/character/detail/CharacterDetailMainPageRanking.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "hud/information/InformationEventInfo.h"
#include "item/ItemText.h"
#include "network/shop/GiftUpdateInfo.h"
#include "sprite/Sprite.h"

#include <utility>

namespace jqv {

namespace {

constexpr int kRootAnchor = 16;

InformationEventInfo& information()
{
    return *InformationEventInfo::getInstance();
}

} // namespace

CharacterDetailMainPage::EventHandlerImpl::EventHandlerImpl(std::weak_ptr<CharacterDetailMainPage> pWeakPage)
    : m_pWeakPage(std::move(pWeakPage))
{
}

void CharacterDetailMainPage::EventHandlerImpl::onSelectBanner(gui::Component* /*pSender*/,
                                                               gui::EventArgs* /*pArgs*/)
{
    // The lock gives an empty pointer once the page is gone, so a late press is dropped. While the
    // handler runs, the locked pointer keeps the page alive.
    if (auto pPage = m_pWeakPage.lock()) {
        pPage->onSelectBanner();
    }
}

void CharacterDetailMainPage::EventHandlerImpl::onUpdateInformationEventVersion(engine::Ref* /*pEvent*/)
{
    if (auto pPage = m_pWeakPage.lock()) {
        pPage->onUpdateInformationEventVersion();
    }
}

void CharacterDetailMainPage::EventHandlerImpl::attachBanner(gui::Button* pButton)
{
    JQV_GUI_ADD_EVENT_HANDLERS(EventHandlerImpl::onSelectBanner, pButton, gui::kEvent_TouchUpInside);
}

void CharacterDetailMainPage::EventHandlerImpl::detachBanner(gui::Button* pButton)
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(EventHandlerImpl::onSelectBanner, pButton, gui::kEvent_TouchUpInside);
}

std::shared_ptr<CharacterDetailMainPage>
CharacterDetailMainPage::create(const std::shared_ptr<gui::Component>& pParent)
{
    // The page must be owned by a shared pointer before init runs, because init calls
    // weak_from_this for the handler; without an owner that weak pointer would be empty and events
    // would be dropped.
    std::shared_ptr<CharacterDetailMainPage> pPage(new CharacterDetailMainPage());
    if (!pPage->init(pParent)) {
        return nullptr;
    }
    return pPage;
}

CharacterDetailMainPage::~CharacterDetailMainPage()
{
    // Also runs after a failed init, so each step checks what was really set up. The listener is
    // removed by the same handler pointer it was added with.
    if (m_isListening) {
        information().getEventDispatcher().removeEventListener(m_pEventHandler.get());
    }
    if (m_isBannerPressable) {
        m_pEventHandler->detachBanner(m_pButtonBanner);
    }
    if (m_pRoot) {
        m_pRoot->removeFromParent();
    }
}

bool CharacterDetailMainPage::init(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return false;
    }
    m_pEventHandler = engine::RefPtr<EventHandlerImpl>::adopt(new EventHandlerImpl(weak_from_this()));
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!m_pRoot) {
        log::push(log::Community, log::Error, "[CharacterDetailMainPage] Failed to create Gui.");
        return false;
    }
    m_pLabelOverall = m_pRoot->findChildComponentByName<gui::Label>("allover_status_value");
    m_pButtonBanner = m_pRoot->findChildComponentByName<gui::Button>("buttonBanner");
    m_pGiftIcon =
        CharacterDetailGiftNotifyIcon::create(cc_make_shared(m_pRoot->findChildComponentByName("gift")));
    m_pInformationIcon = CharacterDetailInfomationNotifyIcon::create(
        cc_make_shared(m_pRoot->findChildComponentByName("infomation")));
    // Either icon is empty when its container or one of the named children is missing from the
    // layout, and the whole page then fails. A missing overall label or banner button is tolerated
    // instead.
    if (!m_pGiftIcon || !m_pInformationIcon) {
        return false;
    }
    setupInformationIcon();
    m_pRanking = CharacterDetailMainPageRanking::create(m_pRoot);
    if (!m_pRanking) {
        return false;
    }
    setupBanner();
    // The callback captures this counted reference by value, so the handler lives as long as the
    // dispatcher keeps the callback, even if the page goes first.
    const engine::RefPtr<EventHandlerImpl> pHandler = m_pEventHandler;
    information().getEventDispatcher().addEventListener(pHandler.get(), [pHandler](engine::Ref* pEvent) {
        pHandler->onUpdateInformationEventVersion(pEvent);
    });
    m_isListening = true;
    m_pRoot->setAnchor(kRootAnchor);
    // Attached last, so a failure in an earlier step leaves the parent without a half-built page.
    pParent->addChildComponent(m_pRoot.get());
    return true;
}

void CharacterDetailMainPage::setupInformationIcon()
{
    m_pGiftIcon->setEnabled(true);
    // Disabled first and enabled again only when there is an event, so without events the button
    // cannot be tapped and its news flag stays unset.
    m_pInformationIcon->setEnabled(false);
    if (information().isExistEvent()) {
        m_pInformationIcon->setEnabled(true);
        m_pInformationIcon->setNews(!information().isSawInformation());
    }
}

void CharacterDetailMainPage::setupBanner()
{
    information().lotMenuEvent();
    const InformationEventInfoOne* pEvent = information().getMenuBannerEvent();
    // The handler is attached only when the picture could be set; otherwise the banner has no
    // press action and the flag stays false for the destructor.
    if (pEvent && setupBannerImage(pEvent->bannerImage)) {
        m_pEventHandler->attachBanner(m_pButtonBanner);
        m_isBannerPressable = true;
    }
}

bool CharacterDetailMainPage::setupBannerImage(const std::string& path)
{
    auto* pNormal =
        m_pButtonBanner ? dynamic_cast<gui::Image*>(m_pButtonBanner->getNormalComponent()) : nullptr;
    auto* pHighlighted =
        m_pButtonBanner ? dynamic_cast<gui::Image*>(m_pButtonBanner->getHighlightedComponent()) : nullptr;
    // The casts give null when a look is not an image. Everything is checked before either sprite
    // is replaced, so a refusal leaves the button as it was.
    if (!pNormal || !pHighlighted || !item::isRelativeResourcePath(path)) {
        return false;
    }
    pNormal->setSprite(Sprite::create(path));
    pHighlighted->setSprite(Sprite::create(path));
    // Read after the new sprite is set, and from the normal look only; the highlighted one is not
    // measured.
    const float width = pNormal->getContentSize().width;
    // Shrinks a wide picture but does not enlarge a narrow one: with the limit of 580, a width of
    // 1160 gives a scale of 0.5, and a width of 400 gives 1.0.
    m_pButtonBanner->setScale(width > kMaxBannerWidth ? kMaxBannerWidth / width : 1.0f);
    return true;
}

void CharacterDetailMainPage::onSelectBanner()
{
    CharacterDetailInfomationNotifyIcon::openInformationWindow(true);
}

void CharacterDetailMainPage::onUpdateInformationEventVersion()
{
    // Only the marker follows the new version; the button's enabled state and the banner stay as
    // init left them.
    m_pInformationIcon->setNews(!information().isSawInformation());
    m_pInformationIcon->refresh();
}

void CharacterDetailMainPage::visitDetail(const CharacterUpdateInfo& info)
{
    m_overallPower = info.status.calcOverallPower();
}

void CharacterDetailMainPage::visitDetail(const CommunityCharInfo& info)
{
    m_overallPower = info.m_bodyInfo.m_overallPower;
}

void CharacterDetailMainPage::visitDetail(const GiftUpdateInfo& info)
{
    // One gift in either count is enough to raise the marker, and it appears at the next refresh.
    m_pGiftIcon->setNews(info.iGiftNum >= 1 || info.iCharacterGiftNum >= 1);
}

void CharacterDetailMainPage::setVisible(bool visible)
{
    m_pRoot->setVisible(visible);
}

void CharacterDetailMainPage::refresh()
{
    // Zero is the value before any visit, so the label keeps its layout text until a power is
    // known.
    if (m_overallPower != 0 && m_pLabelOverall) {
        std::string text;
        m_pLabelOverall->setText(convertS32ToString(m_overallPower, text, 1));
    }
    m_pRanking->refresh();
    m_pGiftIcon->refresh();
    m_pInformationIcon->refresh();
}

} // namespace jqv
