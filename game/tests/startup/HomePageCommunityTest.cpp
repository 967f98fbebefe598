/*
 * Puts a home menu page on the stage with the home-page and own-character ports installed, and
 * checks that the character detail inside it shows the own character's name and picks up gift
 * news. A test calls enterHomePage first, then reaches the detail through the page.
 */
#include "../community/character/detail/DetailFixture.h"

#include "startup/HomePageFusion.h"
#include "startup/HudOwnCharacter.h"

#include "character/OwnManager.h"
#include "community/character/detail/CharacterDetailGiftNotifyIcon.h"
#include "community/character/detail/HomeCharacterDetail.h"
#include "gui/Label.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/port/HomePagePort.h"
#include "hud/port/OwnCharacterPort.h"
#include "network/shop/GiftUpdateInfo.h"

#include <gtest/gtest.h>

namespace {

// The real home page over the installed home-page features and the own character, with the character
// detail's fixture layouts.
class HomePageCommunityTest : public chardetailtest::DetailFixture {
protected:
    // The page is null if a test stopped before creating it. This body runs before the members are
    // destroyed, so the page leaves the stage while the ports are still installed.
    ~HomePageCommunityTest() override
    {
        if (m_pPage) {
            m_pPage->removeFromParent();
        }
    }

    void enterHomePage()
    {
        startDetail();
        // The name is set before the page is created, so the avatar view has it to show.
        jqv::OwnManager::getInstance()->setName("Own");
        m_pPage = jqv::HomeMenuTopPage::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        ASSERT_TRUE(m_pPage);
        m_pStage->addChild(m_pPage.get());
        harness().step(2);
    }

    jqv::CharacterDetail* detail() const
    {
        // Gives null when the page's part is missing or is of another type, so callers check the
        // result.
        auto* pPart = dynamic_cast<jqv::HomeCharacterDetail*>(m_pPage->getCharacterDetail());
        return pPart ? pPart->getDetail() : nullptr;
    }

    testkit::ScopedPort<jqv::HomePagePort> m_homePage{std::make_unique<jqv::HomePageFusion>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownCharacter{std::make_unique<jqv::HudOwnCharacter>()};
    engine::RefPtr<jqv::HomeMenuTopPage> m_pPage;
};

TEST_F(HomePageCommunityTest, TheHomePageHoldsTheDetailViewAndFeedsItTheOwnCharacter)
{
    enterHomePage();
    EXPECT_FALSE(log().contains("createCharacterDetail"));
    jqv::CharacterDetail* pDetail = detail();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(m_pPage->getRankingBtn(), pDetail->getRankingBtn());
    const jqv::gui::Component* pAvatar = pDetail->getAvatarView()->getRoot().get();
    EXPECT_EQ(rankingtest::RankingFixture::text(pAvatar, "char_name"), "Own");

    // The news does not reach the icon at once: it still shows none right after this call, and
    // running 0.1 past the update interval lets the page's periodic update carry it over.
    jqv::OwnManager::getInstance()->receiveGiftUpdateInfo(jqv::GiftUpdateInfo(0, 1));
    EXPECT_FALSE(pDetail->getMainPage()->getGiftIcon()->hasNews());
    harness().runFor(jqv::HomeMenuTopPage::kUpdateInterval + 0.1);
    EXPECT_TRUE(pDetail->getMainPage()->getGiftIcon()->hasNews());
    EXPECT_TRUE(pDetail->getMainPage()->getGiftIcon()->getUpdateIcon()->isVisible());
}

} // namespace
