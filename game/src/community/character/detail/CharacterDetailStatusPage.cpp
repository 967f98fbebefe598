/*
 * Builds the status tab from its layout and hands each request on to two child views, one for the
 * base values and one for the elements. Character data arrives through visitDetail, which the
 * views only store, so refresh has to come next to make it visible, and startAnimation plays the
 * bars and the chart.
 */
#include "community/character/detail/CharacterDetailStatusPage.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"
#include "gui/Component.h"
#include "gui/WindowFactory.h"

namespace jqv {

namespace {

constexpr int kRootAnchor = 16;

} // namespace

std::shared_ptr<CharacterDetailStatusPage>
CharacterDetailStatusPage::create(const std::shared_ptr<gui::Component>& pParent)
{
    std::shared_ptr<CharacterDetailStatusPage> pPage(new CharacterDetailStatusPage());
    if (!pPage->init(pParent)) {
        return nullptr;
    }
    return pPage;
}

CharacterDetailStatusPage::~CharacterDetailStatusPage()
{
    // The parent also has the root as a child, so releasing m_pRoot alone would not take the tab
    // off the screen. It is null when init failed before the layout was built.
    if (m_pRoot) {
        m_pRoot->removeFromParent();
    }
}

bool CharacterDetailStatusPage::init(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    if (!m_pRoot) {
        // The status page shares the main page's line.
        log::push(log::Community, log::Error, "[CharacterDetailMainPage] Failed to create Gui.");
        return false;
    }
    m_pRoot->setAnchor(kRootAnchor);
    pParent->addChildComponent(m_pRoot.get());
    m_pParamView = CharacterDetailStatusParamView::create(
        cc_make_shared(m_pRoot->findChildComponentByName("base_status")));
    // The result is not treated as a failure: an empty view is skipped by eachView, and the page
    // still counts as created.
    m_pElementView = CharacterDetailStatusElementView::create(
        cc_make_shared(m_pRoot->findChildComponentByName("element_status")));
    return true;
}

// The two views are called by their concrete types, so a visit has to accept both; callers pass
// lambdas taking auto&. The parameter view goes first.
template <class Visit> void CharacterDetailStatusPage::eachView(const Visit& visit) const
{
    if (m_pParamView) {
        visit(*m_pParamView);
    }
    if (m_pElementView) {
        visit(*m_pElementView);
    }
}

void CharacterDetailStatusPage::visitDetail(const CharacterUpdateInfo& info)
{
    eachView([&info](auto& view) { view.visitDetail(info); });
}

void CharacterDetailStatusPage::visitDetail(const CommunityCharInfo& info)
{
    eachView([&info](auto& view) { view.visitDetail(info); });
}

void CharacterDetailStatusPage::setVisible(bool visible)
{
    // Uses the root without a check, since create gives out a page only when init has built one.
    m_pRoot->setVisible(visible);
}

void CharacterDetailStatusPage::refresh()
{
    eachView([](auto& view) { view.refresh(); });
}

void CharacterDetailStatusPage::startAnimation()
{
    eachView([](auto& view) { view.startAnimation(); });
}

} // namespace jqv
