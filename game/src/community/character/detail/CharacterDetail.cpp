/*
 * Assembles a character panel from a layout and switches it between three pages that share one
 * avatar view. Building runs in a fixed order: layout, avatar view, pages, tabs, then the optional
 * telop, and only then is the panel attached to the parent and the main page shown. A tab event
 * reaches the inner handler, which calls changePage; that stores the page state and runs refresh,
 * which hides everything and shows what the state asks for. Character data takes a separate path:
 * the visits pass it on to the pages and the avatar view, and it is drawn when a page is shown.
 * The methods after a successful init use the pages unchecked, because init fails unless they all
 * exist.
 */
#include "community/character/detail/CharacterDetail.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "community/character/detail/CharacterDetailAvatarView.h"
#include "community/character/detail/CharacterDetailMainPage.h"
#include "community/character/detail/CharacterDetailRankingPage.h"
#include "community/character/detail/CharacterDetailStatusPage.h"
#include "gui/Component.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/WindowFactory.h"
#include "hud/telop/TelopWindow.h"

namespace jqv {

namespace {

constexpr int kTelopAnchor = 48;

void logFailure()
{
    log::push(log::Community, log::Error, "[CharacterDetail] Failed to create Gui.");
}

} // namespace

// Takes tabs that initTabs has already checked for null. The detail and the tabs are held without
// ownership, so this handler must not outlive them.
CharacterDetail::TabEventHandler::TabEventHandler(CharacterDetail& detail, gui::Tab* pMainTab,
                                                  gui::Tab* pStatusTab, gui::Tab* pRankingTab)
    : m_detail(detail), m_pMainTab(pMainTab), m_pStatusTab(pStatusTab), m_pRankingTab(pRankingTab)
{
    JQV_GUI_ADD_EVENT_HANDLERS(TabEventHandler::onSelectSwitchTab, m_pMainTab, gui::kEvent_TabSwitched);
    JQV_GUI_ADD_EVENT_HANDLERS(TabEventHandler::onSelectSwitchTab, m_pStatusTab, gui::kEvent_TabSwitched);
    JQV_GUI_ADD_EVENT_HANDLERS(TabEventHandler::onSelectSwitchTab, m_pRankingTab, gui::kEvent_TabSwitched);
}

// Mirrors the constructor's registrations one for one; a tab added there needs its removal here.
// The tabs are still used at this point. The owner declares this handler after m_pRoot, so its
// reference is dropped first, while the root is still held.
CharacterDetail::TabEventHandler::~TabEventHandler()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(TabEventHandler::onSelectSwitchTab, m_pMainTab, gui::kEvent_TabSwitched);
    JQV_GUI_REMOVE_EVENT_HANDLERS(TabEventHandler::onSelectSwitchTab, m_pStatusTab, gui::kEvent_TabSwitched);
    JQV_GUI_REMOVE_EVENT_HANDLERS(TabEventHandler::onSelectSwitchTab, m_pRankingTab, gui::kEvent_TabSwitched);
}

// The sender alone decides the page, since the three tabs share this one handler. A sender that is
// none of them changes nothing.
void CharacterDetail::TabEventHandler::onSelectSwitchTab(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    if (pSender == m_pMainTab) {
        m_detail.changePage(kPageState_Main);
    } else if (pSender == m_pStatusTab) {
        m_detail.changePage(kPageState_Status);
    } else if (pSender == m_pRankingTab) {
        m_detail.changePage(kPageState_Ranking);
    }
}

std::shared_ptr<CharacterDetail> CharacterDetail::create(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return nullptr;
    }
    // The constructor is protected, so std::make_shared cannot be used here. If init fails, the
    // destructor runs on a half-built object.
    std::shared_ptr<CharacterDetail> pDetail(new CharacterDetail());
    if (!pDetail->init(pParent)) {
        return nullptr;
    }
    return pDetail;
}

CharacterDetail::~CharacterDetail()
{
    // Both checks are needed because init can fail before the root or the ranking page exists.
    if (m_pRoot) {
        m_pRoot->removeFromParent();
    }
    if (m_pRankingPage) {
        m_pRankingPage->terminate();
    }
}

bool CharacterDetail::init(const std::shared_ptr<gui::Component>& pParent)
{
    // The factory must exist before the next two steps: the avatar view's own init calls
    // getInstance without asking first.
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    m_pAvatarView = CharacterDetailAvatarView::create(true);
    // The order of these tests matters: createPages and initTabs search inside m_pRoot, so they
    // may run only once it is known to exist. Whichever part fails, one message is logged.
    if (!m_pRoot || !m_pAvatarView || !createPages() || !initTabs()) {
        logFailure();
        return false;
    }
    createTelop();
    pParent->addChildComponent(m_pRoot.get());
    m_pPageLayout->addChildComponent(m_pAvatarView->getRoot().get(), kAvatarZOrder);
    // Comes last because refresh uses the pages, the avatar view and m_pPageLayout without checks.
    changePage(kPageState_Main);
    return true;
}

bool CharacterDetail::createPages()
{
    const std::shared_ptr<gui::Component> pFrame =
        cc_make_shared(m_pRoot->findChildComponentByName("content_frame"));
    if (!pFrame) {
        return false;
    }
    m_pMainPage = CharacterDetailMainPage::create(pFrame);
    m_pStatusPage = CharacterDetailStatusPage::create(pFrame);
    m_pRankingPage = CharacterDetailRankingPage::create(pFrame);
    // One missing page fails the whole init, which is what lets refresh and the visits skip null
    // checks.
    return m_pMainPage && m_pStatusPage && m_pRankingPage;
}

bool CharacterDetail::initTabs()
{
    m_pPageLayout = m_pRoot->findChildComponentByName<gui::Group>("page_layout");
    m_pSwitchTabBar = m_pRoot->findChildComponentByName<gui::TabBar>("SwitchTabBar");
    auto* pMainTab = m_pRoot->findChildComponentByName<gui::Tab>("MainTab");
    auto* pStatusTab = m_pRoot->findChildComponentByName<gui::Tab>("StatusTab");
    auto* pRankingTab = m_pRoot->findChildComponentByName<gui::Tab>("RankingTab");
    if (!m_pPageLayout || !m_pSwitchTabBar || !pMainTab || !pStatusTab || !pRankingTab) {
        return false;
    }
    // Enabled from code, whatever state the layout gives this tab.
    pRankingTab->setEnabled(true);
    m_pTabEventHandler =
        engine::RefPtr<TabEventHandler>::adopt(new TabEventHandler(*this, pMainTab, pStatusTab, pRankingTab));
    return true;
}

// The telop is optional: without its frame in the layout no window is created, and init succeeds
// all the same.
void CharacterDetail::createTelop()
{
    gui::Component* pFrame = m_pRoot->findChildComponentByName("telop_frame");
    TelopWindow* pTelop = pFrame ? TelopWindow::create() : nullptr;
    if (!pTelop) {
        return;
    }
    pTelop->setContentSize(pFrame->getContentSize());
    pTelop->setAnchor(kTelopAnchor);
    pFrame->addChildComponent(pTelop);
}

void CharacterDetail::visitDetail(const CharacterUpdateInfo& info)
{
    m_pMainPage->visitDetail(info);
    m_pStatusPage->visitDetail(info);
    m_pAvatarView->visitDetail(info);
}

void CharacterDetail::visitDetail(const CommunityCharInfo& info)
{
    m_pMainPage->visitDetail(info);
    m_pStatusPage->visitDetail(info);
    m_pAvatarView->visitDetail(info);
}

// Gift data concerns the main page alone; the status page and the avatar view are not told.
void CharacterDetail::visitDetail(const GiftUpdateInfo& info)
{
    m_pMainPage->visitDetail(info);
}

void CharacterDetail::setVisible(bool visible)
{
    m_pRoot->setVisible(visible);
}

void CharacterDetail::changePage(PageState page)
{
    m_pageState = page;
    refresh(true);
}

// Hides all four parts first, so each show method needs to name only what it wants visible. The
// alignment runs after the switch, when the visibility of the parts is settled.
void CharacterDetail::refresh(bool animate)
{
    m_pMainPage->setVisible(false);
    m_pStatusPage->setVisible(false);
    m_pAvatarView->setVisible(false);
    m_pRankingPage->setVisible(false);
    switch (m_pageState) {
    case kPageState_Main:
        showMainPage(animate);
        break;
    case kPageState_Status:
        showStatusPage(animate);
        break;
    case kPageState_Ranking:
        showRankingPage(animate);
        break;
    }
    m_pPageLayout->setupAlign();
}

void CharacterDetail::showMainPage(bool animate)
{
    m_pMainPage->setVisible(true);
    m_pAvatarView->setVisible(true);
    m_pMainPage->refresh();
    // Must come before the avatar view's refresh. Hidden equipment icons return from their refresh
    // at once, so the main page sends no equipment request.
    m_pAvatarView->setVisibleEquipmentIcon(false);
    m_pAvatarView->setVisibleProfileComment(false);
    m_pAvatarView->refresh();
    if (animate) {
        m_pAvatarView->startAnimation();
    }
}

void CharacterDetail::showStatusPage(bool animate)
{
    m_pStatusPage->setVisible(true);
    m_pAvatarView->setVisible(true);
    m_pStatusPage->refresh();
    // The icons must be visible before the refresh below, or they would skip loading the
    // equipment. The animation follows the refresh so that it plays on the new contents.
    m_pAvatarView->setVisibleEquipmentIcon(true);
    m_pAvatarView->setVisibleProfileComment(true);
    m_pAvatarView->refresh();
    if (animate) {
        m_pAvatarView->startAnimation();
        m_pStatusPage->startAnimation();
    }
}

void CharacterDetail::showRankingPage(bool animate)
{
    m_pRankingPage->setVisible(true);
    // changePage passes true, so choosing the tab reloads the ranking; a plain refresh(false) only
    // keeps the page visible with what it already has.
    if (animate) {
        m_pRankingPage->refresh();
        m_pRankingPage->startAnimation();
    }
}

gui::Component* CharacterDetail::getRankingBtn() const
{
    return m_pRoot ? m_pRoot->findChildComponentByName("RankingTab") : nullptr;
}

} // namespace jqv
