/*
 * Draws the ranking page from scripted web answers on the software device and compares the result
 * with a stored golden image. The fixture turns pixels on before the ranking starts, and the test
 * scripts both answers before the page asks for them. Nothing is compared until the page and its
 * list area are idle and the cards have had time to enter.
 */
#include "RankingFixture.h"

#include "community/character/detail/CharacterDetailRankingRecordList.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

using jqv::CharacterDetailRankingPage;
using rankingtest::answer;
using rankingtest::answered;
using rankingtest::entry;
using rankingtest::kListPath;
using rankingtest::kOwnCUID;
using rankingtest::kSummaryPath;

class CharacterDetailRankingPagePictureTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override
    {
        harness().usePixels();
        m_frameColor = engine::Color4B(50, 50, 70, 255);
        startRanking();
    }
};

TEST_F(CharacterDetailRankingPagePictureTest, TheRankingPageIsDrawnOnTheSoftwareDevice)
{
    m_web.answer(kSummaryPath,
                 answered(200, answer({entry(1, 10, 900, "ranktop"), entry(40, 20, 500, "rookie"),
                                       entry(3, kOwnCUID, 700, "myself")})));
    m_web.answer(kListPath,
                 answered(200, answer({entry(1, 10, 900), entry(2, 11, 800), entry(3, kOwnCUID, 700),
                                       entry(4, 12, 600), entry(5, 13, 500)})));
    // The render root covers the screen, as the game's does.
    const std::shared_ptr<jqv::gui::Component> pRenderRoot = jqv::cc_make_shared(addRoot(2));
    pRenderRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    pRenderRoot->setContentSize(engine::Size(720.0F, 1280.0F));
    engine::RefPtr<CharacterDetailRankingPage> pPage = CharacterDetailRankingPage::create(pRenderRoot);
    ASSERT_TRUE(pPage);
    // The layouts' roots sit centred on their parents' corners: place them on the screen, the cards side
    // by side.
    pPage->getRoot()->setPosition(engine::Vec2(360.0F, 640.0F));
    pPage->getListArea()->setPosition(engine::Vec2(720.0F, 820.0F));
    // The cards stand 230 apart on the 720 wide screen, at 20, 250 and 480.
    const float cardX[] = {20.0F, 250.0F, 480.0F};
    for (int type = 0; type < 3; ++type) {
        pPage->getCards()[type]->getRoot()->setPosition(engine::Vec2(cardX[type], 0.0F));
    }
    pPage->refresh();
    pPage->startAnimation();
    // The summary and the list are two requests with separate states, so both have to be finished.
    ASSERT_TRUE(runUntil([&] {
        return !pPage->isBusy() && pPage->getListArea()->getRequestState() ==
                                       jqv::CharacterDetailRankingRecordListArea::kRequestState_Idle;
    }));
    // Cards start at opacity 0 and enter over time, so a sample taken right after the answers
    // could hit a half-faded card.
    harness().runFor(1.0);
    EXPECT_EQ(pPage->getListArea()->getList()->getScroller()->getRows().size(), 5u);

    // Each sample checks one channel of one pixel and names the background it belongs to; the
    // golden image then covers the rest.
    const engine::Color4B top = harness().pixels()->screenPixel(30, 870);
    EXPECT_EQ(top.r, 230) << "the top card on the first three's background";
    const engine::Color4B own = harness().pixels()->screenPixel(490, 870);
    EXPECT_EQ(own.g, 160) << "the own card on the own background";
    const engine::Color4B first = harness().pixels()->screenPixel(70, 640);
    EXPECT_EQ(first.g, 190) << "the list's first row on the first rank's background";
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/ranking_page.png")));
    // The page is terminated while its parent still stands, and the root leaves the stage after
    // it.
    pPage->terminate();
    pRenderRoot->removeFromParent();
}

} // namespace
