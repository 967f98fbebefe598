/*
 * Covers the main and status pages of the character detail and the notify icons with their news
 * marker. The pages take in data through visitDetail(), from an own update, another character's
 * record or gift counts, and the main page shows it once refresh() runs. Information events and
 * changed layouts are put in place before the detail is started and the page created, because the
 * page reads them while it is built. Button presses are simulated by notifying the button's
 * handlers, and the port that opens windows is replaced so that a test can see what was asked for.
 */
#include "DetailFixture.h"

#include "base/object/CCMakeShared.h"
#include "community/character/detail/CharacterDetailGiftNotifyIcon.h"
#include "community/character/detail/CharacterDetailInfomationNotifyIcon.h"
#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "hud/port/FeatureWindowsPort.h"
#include "network/shop/GiftUpdateInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::CharacterDetailMainPage;

class CharacterDetailMainPageTest : public chardetailtest::DetailFixture {
protected:
    std::shared_ptr<CharacterDetailMainPage> createPage()
    {
        startDetail();
        return CharacterDetailMainPage::create(m_pParent);
    }

    static std::string overallText(const CharacterDetailMainPage& page)
    {
        return page.getOverallLabel()->getText();
    }
};

TEST_F(CharacterDetailMainPageTest, TheOverallLabelShowsTheVisitedPowerAndKeepsItsTextForZero)
{
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    // Nothing has been visited yet, so the label still carries the text that its layout gives it.
    pPage->refresh();
    EXPECT_EQ(overallText(*pPage), "layout");
    jqv::ICharacterDetailVisitor::CharacterUpdateInfo own = ownUpdate();
    pPage->visitDetail(own);
    pPage->refresh();
    ASSERT_NE(own.status.calcOverallPower(), 0);
    EXPECT_EQ(overallText(*pPage), std::to_string(own.status.calcOverallPower()));
    jqv::CommunityCharInfo other;
    other.m_bodyInfo.m_overallPower = 4321;
    pPage->visitDetail(other);
    pPage->refresh();
    EXPECT_EQ(overallText(*pPage), "4321");
    // A power of 0 is not written to the label, so the 4321 of the visit before stays.
    other.m_bodyInfo.m_overallPower = 0;
    pPage->visitDetail(other);
    pPage->refresh();
    EXPECT_EQ(overallText(*pPage), "4321");
}

TEST_F(CharacterDetailMainPageTest, GiftCountsSetTheGiftMarker)
{
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    // Either count above 0 is enough to set the marker. The rows run against one page, so the last
    // one also checks that the marker goes away again once both counts are back at 0.
    const struct {
        int gifts;
        int characterGifts;
        bool news;
    } cases[] = {{0, 0, false}, {0, 1, true}, {2, 0, true}, {0, 0, false}};
    for (const auto& item : cases) {
        pPage->visitDetail(jqv::GiftUpdateInfo(item.gifts, item.characterGifts));
        pPage->refresh();
        EXPECT_EQ(pPage->getGiftIcon()->hasNews(), item.news) << item.gifts << " " << item.characterGifts;
        EXPECT_EQ(pPage->getGiftIcon()->getUpdateIcon()->isVisible(), item.news);
    }
    // The last row left no gifts, yet the button stays usable: the counts drive the marker, not
    // the button.
    EXPECT_TRUE(pPage->getGiftIcon()->getButton()->isEnabled());
}

TEST_F(CharacterDetailMainPageTest, WithoutInformationEventsTheInformationButtonStaysDisabled)
{
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    EXPECT_FALSE(pPage->getInformationIcon()->getButton()->isEnabled());
    EXPECT_FALSE(pPage->getInformationIcon()->hasNews());
    EXPECT_FALSE(pPage->isBannerPressable());
}

TEST_F(CharacterDetailMainPageTest, AnUnseenEventMarksTheInformationButtonUntilItIsSeen)
{
    addInformationEvents({{"gui/menu/top/test/banner.png", 400}});
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    EXPECT_TRUE(pPage->getInformationIcon()->getButton()->isEnabled());
    EXPECT_TRUE(pPage->getInformationIcon()->hasNews());
    // No refresh() follows: marking the events as seen reaches the page through its listener,
    // which clears the flag and hides the marker.
    jqv::InformationEventInfo::getInstance()->saveSawInformation();
    EXPECT_FALSE(pPage->getInformationIcon()->hasNews());
    EXPECT_FALSE(pPage->getInformationIcon()->getUpdateIcon()->isVisible());
}

TEST_F(CharacterDetailMainPageTest, TheBannerIsScaledToAtMost580Wide)
{
    // A wide banner is shrunk to 580, so 1160 gives 580 / 1160 = 0.5; 400 is under the limit and
    // keeps 1.0, as it is not enlarged.
    const struct {
        const char* path;
        int width;
        float scale;
    } cases[] = {{"gui/menu/top/test/wide.png", 1160, 0.5F}, {"gui/menu/top/test/narrow.png", 400, 1.0F}};
    addInformationEvents({{cases[0].path, cases[0].width}, {cases[1].path, cases[1].width}});
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    EXPECT_TRUE(pPage->isBannerPressable());
    for (const auto& item : cases) {
        ASSERT_TRUE(pPage->setupBannerImage(item.path));
        EXPECT_FLOAT_EQ(pPage->getBannerButton()->getScale(), item.scale) << item.path;
    }
}

TEST_F(CharacterDetailMainPageTest, ABannerPathOutsideTheResourcesLeavesTheBannerUnpressable)
{
    addInformationEvents({{"../banner.png", 400}});
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    EXPECT_FALSE(pPage->isBannerPressable());
    // Refused are an absolute path, a URL, a parent step in the middle of a path, a backslash and
    // a line break; the scale checked at the end stays at 1 because no image was set.
    for (const char* pPath :
         {"/abs/banner.png", "http://host/banner.png", "a/../b.png", "a\\b.png", "a\nb.png"}) {
        EXPECT_FALSE(pPage->setupBannerImage(pPath)) << pPath;
    }
    EXPECT_FLOAT_EQ(pPage->getBannerButton()->getScale(), 1.0F);
}

TEST_F(CharacterDetailMainPageTest, DestructionRemovesTheRootAndTheListener)
{
    addInformationEvents({{"gui/menu/top/test/banner.png", 400}});
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    pPage.reset();
    EXPECT_TRUE(m_pParent->getChildren().empty());
    // The version event reaches no page any more.
    jqv::InformationEventInfo::getInstance()->saveSawInformation();
}

// Records the windows asked for.
class RecordedWindows : public jqv::FeatureWindowsPort {
public:
    bool createWindow(jqv::FeatureWindow window, const engine::Rect&, engine::Ref*) override
    {
        // Reports success without opening anything, so the caller goes on as if the window had
        // come up.
        created.push_back(window);
        return true;
    }

    std::vector<jqv::FeatureWindow> created;
};

TEST_F(CharacterDetailMainPageTest, TheGiftButtonAsksForTheGiftBox)
{
    // The port takes over the object, and this plain pointer is kept to read the record; it is
    // valid as long as `windows` lives.
    auto* pWindows = new RecordedWindows();
    testkit::ScopedPort<jqv::FeatureWindowsPort> windows{std::unique_ptr<jqv::FeatureWindowsPort>(pWindows)};
    std::shared_ptr<CharacterDetailMainPage> pPage = createPage();
    ASSERT_TRUE(pPage);
    pPage->getGiftIcon()->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(pWindows->created, std::vector<jqv::FeatureWindow>{jqv::FeatureWindow::GiftPageWindow});
}

class CharacterDetailStatusPageTest : public chardetailtest::DetailFixture {};

TEST_F(CharacterDetailStatusPageTest, VisitsReachBothStatusViews)
{
    startDetail();
    std::shared_ptr<jqv::CharacterDetailStatusPage> pPage = jqv::CharacterDetailStatusPage::create(m_pParent);
    ASSERT_TRUE(pPage);
    ASSERT_TRUE(pPage->getParamView());
    ASSERT_TRUE(pPage->getElementView());
    // Own data and another character's record arrive through different overloads of visitDetail(),
    // so both are tried; the second visit must replace the attack of 300 with 77.
    jqv::ICharacterDetailVisitor::CharacterUpdateInfo own = ownUpdate();
    own.status.fireAttack = 40;
    pPage->visitDetail(own);
    EXPECT_EQ(pPage->getParamView()->getStatusParam().attack, 300);
    EXPECT_EQ(pPage->getElementView()
                  ->getElementParam()
                  .values[jqv::CharacterDetailStatusElementView::ElementParam::kFire],
              40);
    jqv::CommunityCharInfo other;
    other.m_bodyInfo.m_status.attack = 77;
    pPage->visitDetail(other);
    EXPECT_EQ(pPage->getParamView()->getStatusParam().attack, 77);
    pPage->refresh();
    pPage->startAnimation();
    pPage.reset();
    EXPECT_TRUE(m_pParent->getChildren().empty());
}

TEST_F(CharacterDetailStatusPageTest, MissingViewsLeaveThePageWithoutThem)
{
    // Each view is built from its own layout, so dropping the two before the start makes their
    // creation fail while the page itself is still made.
    m_layouts.erase(jqv::CharacterDetailStatusParamView::kLayoutPath);
    m_layouts.erase(jqv::CharacterDetailStatusElementView::kLayoutPath);
    startDetail();
    std::shared_ptr<jqv::CharacterDetailStatusPage> pPage = jqv::CharacterDetailStatusPage::create(m_pParent);
    ASSERT_TRUE(pPage);
    EXPECT_FALSE(pPage->getParamView());
    EXPECT_FALSE(pPage->getElementView());
    // With both views missing, the page has to cope without them in each call it would pass on.
    pPage->visitDetail(ownUpdate());
    pPage->refresh();
    pPage->startAnimation();
}

class CharacterDetailNotifyIconTest : public chardetailtest::DetailFixture {
protected:
    // Builds an icon's container from generated layout text; `without` names the parts to leave
    // out. The returned pointer holds the container for an icon made from it.
    std::shared_ptr<jqv::gui::Component> container(const std::vector<std::string>& without = {})
    {
        const std::string text =
            chardetailtest::layouts::script(chardetailtest::iconContainer("icon", without));
        auto pContainer = jqv::cc_make_shared(
            jqv::gui::WindowFactory::getInstance()->createWindowFromText("icon.lua", text));
        // On the stage, so that the marker's actions run.
        m_pParent->addChildComponent(pContainer.get());
        return pContainer;
    }
};

TEST_F(CharacterDetailNotifyIconTest, AContainerWithoutButtonOrMarkerMakesNoIcon)
{
    startDetail();
    EXPECT_TRUE(jqv::CharacterDetailGiftNotifyIcon::create(container()));
    EXPECT_FALSE(jqv::CharacterDetailGiftNotifyIcon::create(container({"button"})));
    EXPECT_FALSE(jqv::CharacterDetailInfomationNotifyIcon::create(container({"new_arrival"})));
    EXPECT_FALSE(jqv::CharacterDetailNotifyIcon::create(nullptr));
}

TEST_F(CharacterDetailNotifyIconTest, SettingTheFlagAgainDoesNotReplayTheShownMarker)
{
    startDetail();
    std::shared_ptr<jqv::CharacterDetailNotifyIcon> pIcon =
        jqv::CharacterDetailNotifyIcon::create(container());
    ASSERT_TRUE(pIcon);
    jqv::gui::Image* pBadge = pIcon->getUpdateIcon()->getBadge();
    ASSERT_TRUE(pBadge);
    EXPECT_FALSE(pIcon->getUpdateIcon()->isVisible());
    pIcon->setNews(true);
    pIcon->refresh();
    EXPECT_TRUE(pIcon->getUpdateIcon()->isVisible());
    // Showing the marker starts its badge at scale 0, from which it grows over the next frames.
    EXPECT_FLOAT_EQ(pBadge->getScale(), 0.0F);
    harness().runFor(0.4);
    const float grown = pBadge->getScale();
    EXPECT_GT(grown, 0.5F);
    // A replay would put the badge back to 0 here; since no frame runs between the two reads, an
    // untouched animation leaves exactly the grown scale.
    pIcon->setNews(true);
    pIcon->refresh();
    EXPECT_FLOAT_EQ(pBadge->getScale(), grown);
    pIcon->setNews(false);
    pIcon->refresh();
    EXPECT_FALSE(pIcon->getUpdateIcon()->isVisible());
}

} // namespace
