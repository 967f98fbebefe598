/*
 * Checks the world selection from the host entry document to the saved world: which cards appear,
 * what a tap asks, and what Yes and No leave behind. The fixture loads four hosts, and open() runs
 * the scene until its cards have settled, after which the tests tap cards by index and answer the
 * pop-up. The hand-over button is observed through a counting port. The last tests call the static
 * text, font size and picture helpers without any scene.
 */
#include "EntranceSceneFixture.h"

#include "entrance/HandOverButton.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "entrance/WorldView.h"
#include "entrance/port/HandOverBoardPort.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

using jqv::NotifyWindow;
using jqv::ReleaseScene_WorldSelector;
using jqv::WorldView;

// Counts the requests to open the board instead of opening one. The count lives outside because
// the port owns this object, so the referenced int must outlive it.
class CountingBoards : public jqv::HandOverBoardPort {
public:
    explicit CountingBoards(int& opened) : m_opened(opened) {}
    void openCodeInputBoard() override { ++m_opened; }

private:
    int& m_opened;
};

class ReleaseScene_WorldSelectorTest : public EntranceSceneFixture {
protected:
    ReleaseScene_WorldSelectorTest()
    {
        startScenes();
        // World w2 is the one closed to new accounts. The current host starts as w1, so a later
        // switch to w3 can be seen, and the world ID is reset so that no earlier choice counts as
        // saved.
        const std::string document =
            hostEntry("running", {{"default", 9, true}, {"w1", 1, true}, {"w2", 2, false}, {"w3", 3, true}});
        jqv::HostEntry::loadHostEntryFromText(document, "w1");
        jqv::authentication::ResetWorldID();
    }

    ReleaseScene_WorldSelector* open()
    {
        jqv::SceneManager::changeScene(ReleaseScene_WorldSelector::create(), nullptr);
        // Two seconds let the cards finish opening. Tapping or reading them earlier could meet
        // cards that do not take touches yet.
        harness().runFor(2.0);
        return current<ReleaseScene_WorldSelector>();
    }

    // Reads the numbers from the views, so the result also shows the order of the cards.
    static std::vector<int> numbers(const ReleaseScene_WorldSelector& scene)
    {
        std::vector<int> result;
        for (const auto& pView : scene.getWorldViews()) {
            result.push_back(pView->getWorldInfo()->worldNumber);
        }
        return result;
    }

    static std::vector<bool> buttonsEnabled(const ReleaseScene_WorldSelector& scene)
    {
        std::vector<bool> result;
        for (const auto& pView : scene.getWorldViews()) {
            // A card without a button counts as disabled, the same as one whose button is switched
            // off.
            result.push_back(pView->getButton() && pView->getButton()->isEnabled());
        }
        return result;
    }

    // A player's tap on the card's button.
    void choose(const ReleaseScene_WorldSelector& scene, std::size_t card)
    {
        // An index past the last card throws from at(). The half second afterwards gives the
        // pop-up time to appear.
        tapOn(scene.getWorldViews().at(card)->getButton());
        harness().runFor(0.5);
    }

    // Must stay declared before m_boards: members are built in order and destroyed in reverse, so
    // the counter exists for as long as the port refers to it. Both are ready before the
    // constructor body starts the scenes.
    int m_boardsOpened = 0;
    testkit::ScopedPort<jqv::HandOverBoardPort> m_boards{std::make_unique<CountingBoards>(m_boardsOpened)};
};

TEST_F(ReleaseScene_WorldSelectorTest, EveryWorldButTheDefaultHostGetsACardThatOpensTouchable)
{
    ReleaseScene_WorldSelector* pScene = open();
    ASSERT_NE(pScene, nullptr);

    // The default host with number 9 is left out, and the other three keep the order of the
    // document.
    EXPECT_EQ(numbers(*pScene), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(buttonsEnabled(*pScene), (std::vector<bool>{true, false, true}));
    for (const auto& pView : pScene->getWorldViews()) {
        EXPECT_TRUE(pView->isVisible());
        EXPECT_TRUE(pView->isTouchEnabled());
    }
    EXPECT_EQ(pScene->getWorldViews()[1]->getWorldInfo()->title, "Title w2");
    EXPECT_FALSE(pScene->getWorldViews()[1]->getWorldInfo()->canCreateNewAccount);
}

TEST_F(ReleaseScene_WorldSelectorTest, NoKeepsTheWorldAndEnablesTheCardsAgain)
{
    ReleaseScene_WorldSelector* pScene = open();
    ASSERT_NE(pScene, nullptr);

    // Index 2 is the third card, world 3. While the question is open no card can be chosen, so a
    // second tap cannot ask about another world.
    choose(*pScene, 2);
    EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_Normal), "Enter Title w3?");
    EXPECT_EQ(buttonsEnabled(*pScene), (std::vector<bool>{false, false, false}));

    ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_Normal, NotifyWindow::kButtonAction_No));
    // The buttons return to their earlier states instead of all being enabled: w2 stays closed.
    EXPECT_EQ(buttonsEnabled(*pScene), (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(jqv::authentication::IsValidWorldID());
    EXPECT_EQ(current<ReleaseScene_WorldSelector>(), pScene);
}

TEST_F(ReleaseScene_WorldSelectorTest, YesSavesTheWorldAndOpensTheAccountLoginOnItsHost)
{
    ReleaseScene_WorldSelector* pScene = open();
    ASSERT_NE(pScene, nullptr);

    choose(*pScene, 2);
    ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_Normal, NotifyWindow::kButtonAction_Yes));

    ASSERT_TRUE(runUntilScene<AccountLoginStandIn>(3.0));
    // The saved number and the current host must change together, as world 3 belongs to host w3.
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), 3);
    EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), "w3");
}

TEST_F(ReleaseScene_WorldSelectorTest, ATapOnAWorldClosedToNewAccountsAsksNothing)
{
    ReleaseScene_WorldSelector* pScene = open();
    ASSERT_NE(pScene, nullptr);

    // Index 1 is w2, whose button is disabled, so the tap must leave both the pop-up and the other
    // cards untouched.
    choose(*pScene, 1);
    EXPECT_EQ(popUp(NotifyWindow::kNotifyWindowType_Normal), nullptr);
    EXPECT_EQ(buttonsEnabled(*pScene), (std::vector<bool>{true, false, true}));
}

TEST_F(ReleaseScene_WorldSelectorTest, TheHandOverButtonShowsAndATapOpensTheCodeInputBoard)
{
    ReleaseScene_WorldSelector* pScene = open();
    ASSERT_NE(pScene, nullptr);
    jqv::HandOverButton* pHandOver = pScene->getHandOverButton();
    ASSERT_NE(pHandOver, nullptr);
    ASSERT_NE(pHandOver->getButton(), nullptr);
    EXPECT_TRUE(pHandOver->isVisible());
    EXPECT_EQ(pHandOver->getOpacity(), 255);

    tapOn(pHandOver->getButton());
    EXPECT_EQ(m_boardsOpened, 1);
}

TEST_F(ReleaseScene_WorldSelectorTest, AWindowOverTheSceneHoldsItsControlsUntilItCloses)
{
    ReleaseScene_WorldSelector* pScene = open();
    ASSERT_NE(pScene, nullptr);
    ASSERT_NE(pScene->getHandOverButton(), nullptr);
    // The handlers are called directly with empty arguments, so no real window covers the scene.
    // The list and the hand-over button have to be held and released together.
    auto pArgs = std::make_shared<jqv::gui::WindowManager::EventArgs>();

    pScene->onCreateWindowNotify(pArgs);
    EXPECT_FALSE(pScene->getCardList()->isTouchEnabled());
    EXPECT_FALSE(pScene->getHandOverButton()->isTouchEnabled());
    pScene->onCloseWindowNotify(pArgs);
    EXPECT_TRUE(pScene->getCardList()->isTouchEnabled());
    EXPECT_TRUE(pScene->getHandOverButton()->isTouchEnabled());
}

TEST_F(ReleaseScene_WorldSelectorTest, TheOpenedCardsOnTheSoftwareDevice)
{
    // In the cache before the scene asks, so a slow load cannot shift the cards' animation.
    for (const char* picture :
         {"gui/title/world_select01.png", "gui/title/world_select02.png", "gui/title/world_select03.png",
          "gui/title/world_select04.png", "gui/common_base/button_slice.png",
          jqv::HandOverButton::kNormalImage, jqv::HandOverButton::kHighlightedImage}) {
        ASSERT_NE(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(picture), nullptr) << picture;
    }
    ASSERT_NE(open(), nullptr);
    // Only the settled screen is drawn in pixels.
    engine::gfx::SoftwareDevice& pixels = harness().usePixels();
    // One step draws the settled scene into the device that was just switched on. Without it there
    // would be no frame to compare.
    harness().step();

    EXPECT_TRUE(
        engine::testing::matchesGolden(pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/world_selector.png")));
}

// The first conversion is replaced whatever its letter, so "%d %n %s" becomes "Alpha %n %s" and
// the rest stays as plain text. A doubled percent sign gives one and does not use up the title,
// while a lone one at the end takes it.
TEST(WorldSelectorText, OnlyTheOneTitleIsFilledIn)
{
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"Enter %s?", "Enter Alpha?"}, {"100%% sure of %s?", "100% sure of Alpha?"},
        {"%s and %s", "Alpha and %s"}, {"%d %n %s", "Alpha %n %s"},
        {"no title", "no title"},      {"trailing %", "trailing Alpha"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReleaseScene_WorldSelector::formatWithTitle(c.format, "Alpha"), c.text) << c.format;
    }
}

// The size starts at 96 and shrinks by the tighter of the two ratios, never growing. A caption of
// 800x400 in a box of 400x100 has the ratios 0.5 and 0.25, which gives 24. A box with a negative
// width leaves 96, and the result stops at 1, where the last row would otherwise give 0.00096.
TEST(WorldViewCaption, ALongCaptionShrinksToItsBoxAndAnEmptyBoxKeepsTheSize)
{
    const struct {
        engine::Size measured;
        engine::Size box;
        float size;
    } cases[] = {
        {{200, 90}, {400, 100}, 96.0f},  {{800, 90}, {400, 100}, 48.0f},  {{300, 200}, {400, 100}, 48.0f},
        {{800, 400}, {400, 100}, 24.0f}, {{800, 90}, {-390, 100}, 96.0f}, {{100000, 90}, {1, 100}, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(WorldView::fitCaptionFontSize(c.measured, c.box), c.size)
            << c.measured.width << "x" << c.measured.height << " in " << c.box.width;
    }
}

// The remainder by three picks the picture, so world 3 takes index 0 and gets select02, while
// worlds 1 and 2 get select03 and select04. The strings are compared by content, not by pointer.
TEST(WorldViewPicture, TheCardPictureFollowsTheWorldNumber)
{
    EXPECT_STREQ(WorldView::s_basePath[1 % 3], "gui/title/world_select03.png");
    EXPECT_STREQ(WorldView::s_basePath[2 % 3], "gui/title/world_select04.png");
    EXPECT_STREQ(WorldView::s_basePath[3 % 3], "gui/title/world_select02.png");
}

} // namespace
