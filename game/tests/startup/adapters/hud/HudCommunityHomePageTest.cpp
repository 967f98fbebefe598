/*
 * Runs the real home page over the adapters for its features and for the own character, using the
 * character detail's fixture layouts. enterHomePage starts the fixture, names the own character
 * and puts the page on the stage, in that order. Later changes to the own character reach the
 * detail view at the page's timed update, not at once, so the tests let kUpdateInterval pass
 * before they look. Web answers have to be registered before the page is entered.
 */
#include "../../../community/character/detail/DetailFixture.h"

#include "startup/adapters/hud/HudFusionHomePage.h"
#include "startup/adapters/hud/HudOwnCharacter.h"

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
class HudCommunityHomePageTest : public chardetailtest::DetailFixture {
protected:
    // The page is null when a test never entered it, as in the last test here. Otherwise it leaves
    // the stage while the ports it uses are still installed.
    ~HudCommunityHomePageTest() override
    {
        if (m_pPage) {
            m_pPage->removeFromParent();
        }
    }

    void enterHomePage()
    {
        startDetail();
        // The name is set before the page exists, so the page's first update already finds it.
        jqv::OwnManager::getInstance()->setName("Own");
        m_pPage = jqv::HomeMenuTopPage::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        ASSERT_TRUE(m_pPage);
        m_pStage->addChild(m_pPage.get());
        harness().step(2);
    }

    // Gives null when the page's detail part is not the HomeCharacterDetail that the real adapter
    // is expected to create.
    jqv::CharacterDetail* detail() const
    {
        auto* pPart = dynamic_cast<jqv::HomeCharacterDetail*>(m_pPage->getCharacterDetail());
        return pPart ? pPart->getDetail() : nullptr;
    }

    testkit::ScopedPort<jqv::HomePagePort> m_homePage{std::make_unique<jqv::HudFusionHomePage>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownCharacter{std::make_unique<jqv::HudOwnCharacter>()};
    // Declared after both ports, so this reference is released before they are removed.
    engine::RefPtr<jqv::HomeMenuTopPage> m_pPage;
};

TEST_F(HudCommunityHomePageTest, TheHomePageHoldsTheDetailViewAndFeedsItTheOwnCharacter)
{
    enterHomePage();
    // The page's own Debug line shows that Debug lines are captured.
    EXPECT_TRUE(log().contains("HomeMenuTopPage updateView"));
    EXPECT_FALSE(log().contains("HomePagePort::createCharacterDetail not wired"));
    jqv::CharacterDetail* pDetail = detail();
    ASSERT_TRUE(pDetail);
    // The page passes on the detail view's own ranking button, the same object and not a second
    // one.
    EXPECT_EQ(m_pPage->getRankingBtn(), pDetail->getRankingBtn());
    const jqv::gui::Component* pAvatar = pDetail->getAvatarView()->getRoot().get();
    EXPECT_EQ(rankingtest::RankingFixture::text(pAvatar, "char_name"), "Own");

    // The gift information is stored at once, but the icon learns of it at the page's next update.
    // It therefore still shows no news here and does so after the interval, where the extra 0.1
    // keeps the wait clear of the exact border.
    jqv::OwnManager::getInstance()->receiveGiftUpdateInfo(jqv::GiftUpdateInfo(0, 1));
    EXPECT_FALSE(pDetail->getMainPage()->getGiftIcon()->hasNews());
    harness().runFor(jqv::HomeMenuTopPage::kUpdateInterval + 0.1);
    EXPECT_TRUE(pDetail->getMainPage()->getGiftIcon()->hasNews());
    EXPECT_TRUE(pDetail->getMainPage()->getGiftIcon()->getUpdateIcon()->isVisible());
}

TEST_F(HudCommunityHomePageTest, TheOwnRecordGivesTheDetailViewThePlayerCode)
{
    // Registered first because the page sends its community request once it is entered.
    m_web.answer(
        "/api/char_detail",
        communitytest::answered(200, R"({"header":{"target":"7","owner":"7"},"body":{"detail":{"cuid":"7",
                     "level":45,"job":3,"name":"Own","hunterrank":9,"rank":4,"profile":"hello","system_number":1,
                     "playercode":123456789,"party":{"skill":"","leader_cuid":"0","uid":"0","size":0},
                     "status":{"overall":1234}},"extra":{"clan_name":"","friend":null,"quest":[]}}})"));
    enterHomePage();
    // The request must be finished before the interval is run, so that the update which follows
    // works with the answered record.
    ASSERT_TRUE(runUntil([this] { return !m_pPage->isCommunityRequestPending(); }));
    harness().runFor(jqv::HomeMenuTopPage::kUpdateInterval + 0.1);
    // The hunter ID is made from two fields of the answer, system_number 1 and playercode
    // 123456789.
    EXPECT_EQ(jqv::OwnManager::getInstance()->getHunterID(), jqv::HunterID(1, 123456789));
    const jqv::gui::Component* pAvatar = detail()->getAvatarView()->getRoot().get();
    EXPECT_EQ(rankingtest::RankingFixture::text(pAvatar, "player_code"),
              jqv::HunterID(1, 123456789).toStringPlayerCode());
}

TEST_F(HudCommunityHomePageTest, AnAnswerThatIsNoRecordIsRefused)
{
    jqv::HudFusionHomePage homePage;
    std::string error;
    // The header is a number instead of an object and there is no body. The update returns false
    // and puts a reason into the error text.
    EXPECT_FALSE(homePage.updateCommunityCharInfo(json11::Json::object{{"header", 5}}, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
