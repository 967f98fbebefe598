/*
 * Tests the animation that plays between a gacha draw and its result, together with the static
 * table that decides which capsules are filled. The window waits for its flash and, for a box
 * gacha, also for the list of item groups; then it creates the player, fades in, plays once, fades
 * out, waits for the close delay and calls its on-end callback. The tests follow this path through
 * getFlashPlayer(), isReady(), isEnding() and the window stack. Whatever ends the production, be
 * it the last frame, a failed load, the time limit or an early close, the callback has to come
 * exactly once, since it is the caller's signal to go on.
 */
#include "../GachaWindowFixture.h"

#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/resource/FlashResourceMovieClip.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/ImagePlacementLinkageTable.h"
#include "resource/resources/TextureResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace gachatest {
namespace {

using jqv::GachaProductionWindow;
using jqv::ImagePlacementLinkageTable;

TEST(ImagePlacementLinkageTable, PlacesTheCapsulesOfTheResultCountsRow)
{
    struct Case {
        unsigned count;
        std::vector<unsigned> capsules;
    };
    // Each row gives a result count and the capsules filled for it, in ascending order. The rows
    // are not simple extensions of each other: capsule 9 is filled for 8 results, left out for 9
    // and back for 10. A count of 0 is treated like 1, and counts above 10 use the row of 10, even
    // at 4000000000, which would be negative as a signed 32-bit integer.
    const Case cases[] = {
        {0, {9}},
        {1, {9}},
        {2, {0, 4}},
        {3, {0, 4, 9}},
        {4, {0, 2, 4, 6}},
        {5, {0, 2, 4, 6, 9}},
        {6, {0, 2, 4, 6, 8, 9}},
        {7, {0, 2, 3, 4, 6, 8, 9}},
        {8, {0, 2, 3, 4, 6, 7, 8, 9}},
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {4000000000U, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& test : cases) {
        // init() replaces the row chosen before, so no term() is needed between two cases.
        ImagePlacementLinkageTable::init(test.count);
        std::vector<std::string> expected;
        for (const unsigned capsule : test.capsules) {
            expected.push_back(ImagePlacementLinkageTable::getLinkageName(capsule));
        }
        EXPECT_EQ(ImagePlacementLinkageTable::getPlacedLinkages(), expected) << test.count;
    }
    // The names are written out here, unlike in the loop, so that a change of their format is
    // noticed. Capsules are numbered 00 to 09, which makes 10 the first name outside the table.
    EXPECT_TRUE(
        ImagePlacementLinkageTable::isPlacementTargetLinkage("vkrr.ui.window.gacha.capsule.result_09"));
    EXPECT_FALSE(
        ImagePlacementLinkageTable::isPlacementTargetLinkage("vkrr.ui.window.gacha.capsule.result_10"));
    // Still holds the row of the last case, in which all ten capsules are placed. After term() the
    // same name is no longer placed.
    EXPECT_TRUE(ImagePlacementLinkageTable::isPlacedLinkage("vkrr.ui.window.gacha.capsule.result_05"));
    ImagePlacementLinkageTable::term();
    EXPECT_FALSE(ImagePlacementLinkageTable::isPlacedLinkage("vkrr.ui.window.gacha.capsule.result_05"));
}

class GachaProductionWindowTest : public GachaWindowFixture {
protected:
    // Opens the production as a detail window would, counting the on-end calls.
    std::shared_ptr<GachaProductionWindow> open(const std::shared_ptr<jqv::GachaInfoOne>& pGacha,
                                                jqv::Gacha2LotResult_Response* pResult)
    {
        // The window is created from a raw pointer, so this reference keeps the result alive until
        // open() returns.
        engine::RefPtr<jqv::Gacha2LotResult_Response> pKept(pResult);
        std::shared_ptr<GachaProductionWindow> pWindow;
        // The on-end lambda holds its own copy of the shared counter, not the fixture, because it
        // may still be called while the fixture is being torn down.
        EXPECT_TRUE(jqv::gui::WindowManager::createWindow<GachaProductionWindow>(
            [&pWindow](const std::shared_ptr<GachaProductionWindow>& pMade) { pWindow = pMade; }, pGacha,
            static_cast<const jqv::Gacha2LotResult_Response*>(pResult), [pEnds = m_pEnds] { ++*pEnds; }));
        harness().runUntil([&] { return pWindow != nullptr; });
        return pWindow;
    }

    static std::string ball(int rarity) { return jqv::gacha::generateReplaceImagePath(rarity); }

    // Outlives the test: the fixture closes the windows left open after it.
    std::shared_ptr<int> m_pEnds = std::make_shared<int>(0);
    // Bound to the counter above, so it must stay declared after m_pEnds: members are initialised
    // in the order of their declaration.
    int& m_ends = *m_pEnds;
};

TEST_F(GachaProductionWindowTest, ShowsTheBallOfEachRarityInThePlacedCapsulesInOrder)
{
    startWindows();
    struct Case {
        std::vector<int> rarities;
        std::map<int, std::string> pictures;
    };
    // Results go into the placed capsules in the order they were drawn. Five results use the row
    // 0, 2, 4, 6, 9, so the fifth, of rarity 5, ends up in capsule 9. Of eleven results the last
    // has no capsule left and its ball is not shown. With no results capsule 9 is still placed but
    // gets no picture.
    const Case cases[] = {
        {{3}, {{9, ball(3)}}},
        {{1, 2, 3, 4, 5}, {{0, ball(1)}, {2, ball(2)}, {4, ball(3)}, {6, ball(4)}, {9, ball(5)}}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5},
         {{0, ball(1)},
          {1, ball(1)},
          {2, ball(1)},
          {3, ball(1)},
          {4, ball(1)},
          {5, ball(1)},
          {6, ball(1)},
          {7, ball(1)},
          {8, ball(1)},
          {9, ball(1)}}},
        {{}, {}},
    };
    for (const Case& test : cases) {
        std::vector<GmClProto::gacha_result> results;
        for (const int rarity : test.rarities) {
            results.push_back(drawn(0, rarity));
        }
        const auto pWindow = open(gachaOf(7), lotResult(7, results));
        ASSERT_NE(pWindow, nullptr);
        ASSERT_TRUE(harness().runUntil([&] { return pWindow->getFlashPlayer() != nullptr; }));
        EXPECT_EQ(capsulePictures(*pWindow), test.pictures) << test.rarities.size();
        // The backdrop, which no capsule owns, gets the player's own sprite.
        int backdrops = 0;
        for (jqv::FlashImageInstance* pInstance : pWindow->getFlashPlayer()->getImageInstances()) {
            const auto* pClip = pInstance->getClip() ? pInstance->getClip()->getResourceClip() : nullptr;
            // An empty linkage name marks an image that belongs to no exported clip, which is how
            // a backdrop is told from a capsule.
            if (pClip && pClip->getLinkageName().empty()) {
                backdrops += pInstance->getSprites().empty() ? 0 : 1;
            }
        }
        EXPECT_GE(backdrops, 1);
        // The placement table is static and so shared by all production windows; this one is
        // closed before the next case sets up its own row.
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

TEST_F(GachaProductionWindowTest, FadesInPlaysOnceFadesOutAndClosesBeforeItsOnEndCallback)
{
    startWindows();
    // Throws away the effects recorded so far, so that the check below sees just the one started
    // by this window.
    takePlayedEffects();
    const auto pWindow = open(gachaOf(7), lotResult(7, {drawn(0, 3)}));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getFlashPlayer() != nullptr; }));
    jqv::FlashPlayer* pPlayer = pWindow->getFlashPlayer();
    EXPECT_EQ(takePlayedEffects(),
              (std::vector<std::string>{effectPath(jqv::MultiID(std::string("100_000_00006")))}));
    // The player exists before it runs: it is held on its first picture, fully transparent, until
    // the fade-in is over.
    EXPECT_EQ(pPlayer->getState(), jqv::FlashPlayer::kStatePaused);
    EXPECT_EQ(pPlayer->getOpacity(), 0);

    harness().runFor(GachaProductionWindow::kFadeSeconds + 0.05);
    EXPECT_EQ(pPlayer->getOpacity(), 255);
    EXPECT_EQ(pPlayer->getState(), jqv::FlashPlayer::kStatePlaying);
    // A touch and the back key change nothing: the production plays to its end.
    tapOn(pWindow.get());
    jqv::KeypadEventDispatcher::EventInfo back{};
    pWindow->onKeypadClicked(&back);
    EXPECT_FALSE(pWindow->isEnding());

    ASSERT_TRUE(harness().runUntil([&] { return pWindow->isEnding(); }));
    EXPECT_EQ(pPlayer->getState(), jqv::FlashPlayer::kStatePaused);
    EXPECT_TRUE(jqv::gui::WindowManager::isOnStack(pWindow));
    // Stops 0.1 s short of the delay to show that the window stays on the stack, and the callback
    // uncalled, between the end of the animation and the close.
    harness().runFor(GachaProductionWindow::kCloseDelaySeconds - 0.1);
    EXPECT_TRUE(jqv::gui::WindowManager::isOnStack(pWindow));
    EXPECT_EQ(m_ends, 0);
    ASSERT_TRUE(harness().runUntil([&] { return !jqv::gui::WindowManager::isOnStack(pWindow); }));
    EXPECT_EQ(m_ends, 1);
    // Closing also resets the static placement table, so nothing of this draw is left for the next
    // one.
    EXPECT_TRUE(ImagePlacementLinkageTable::getPlacedLinkages().empty());
    // Another second of frames would reveal a second call.
    harness().runFor(1.0);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(GachaProductionWindowTest, MakesEachImagesSpriteOnceNotOnEveryFrame)
{
    startWindows();
    const auto pWindow = open(gachaOf(7), lotResult(7, {drawn(0, 1), drawn(0, 2), drawn(0, 3)}));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getFlashPlayer() != nullptr; }));
    jqv::FlashPlayer* pPlayer = pWindow->getFlashPlayer();
    // The first play made every sprite: the backdrops and the three placed capsules.
    std::map<const jqv::FlashImageInstance*, const jqv::FlashSprite*> made;
    for (jqv::FlashImageInstance* pInstance : pPlayer->getImageInstances()) {
        // Keeps the address of the first sprite, or null for an image without one. Comparing
        // addresses later shows whether a sprite was made anew, even if it has the same picture.
        made[pInstance] = pInstance->getSprites().empty() ? nullptr : pInstance->getSprites().front().get();
    }
    const std::size_t withSprite = static_cast<std::size_t>(
        std::count_if(made.begin(), made.end(), [](const auto& entry) { return entry.second != nullptr; }));
    // Two backdrops, plus capsules 0, 4 and 9 for three results.
    EXPECT_EQ(withSprite, 2u + 3u);
    const auto pictures = capsulePictures(*pWindow);
    // From here on every call of the creator is counted, and still made by the window.
    int laterCalls = 0;
    // The window owns the player and so outlives the creator.
    GachaProductionWindow* pProduction = pWindow.get();
    pPlayer->setSpriteCreator([&laterCalls, pProduction](jqv::FlashImageInstance& instance) {
        ++laterCalls;
        pProduction->createSpriteOfFlash(instance);
    });
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->isEnding(); }));
    std::map<const jqv::FlashImageInstance*, const jqv::FlashSprite*> atEnd;
    for (jqv::FlashImageInstance* pInstance : pPlayer->getImageInstances()) {
        atEnd[pInstance] = pInstance->getSprites().empty() ? nullptr : pInstance->getSprites().front().get();
    }
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(atEnd, made);
    EXPECT_EQ(capsulePictures(*pWindow), pictures);
    // The fade-out and the close must not ask for sprites either, so the count is checked again
    // after the callback.
    ASSERT_TRUE(harness().runUntil([&] { return m_ends == 1; }));
    EXPECT_EQ(laterCalls, 0);
}

TEST_F(GachaProductionWindowTest, FillsTheBoxCapsulesWithTheGroupIconsInEitherArrivalOrder)
{
    startWindows();
    logIn();
    const std::string grpA = "gui/gacha/boxgacha/group/grp_a.png";
    const std::string grpB = "gui/gacha/boxgacha/group/grp_b.png";
    // Hands the answer straight to the operation, with no server involved, so that each part of
    // the test picks the moment of its arrival.
    const auto answerList = [] {
        operation().receiveBoxGachaItemList(
            boxAnswer(groups({group(2, 5, 5, 1), group(4, 3, 3, 2), group(6, 1, 1, 3)})));
    };
    // Uncached, the list after the flash: the player waits for the pictures.
    auto pWindow = open(gachaOf(9, true), lotResult(9, {drawn(2), drawn(9), drawn(4), drawn(6)}));
    ASSERT_NE(pWindow, nullptr);
    // Long enough for the flash to load, so that the list is the one thing still awaited.
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getFlashPlayer(), nullptr);
    EXPECT_FALSE(pWindow->isReady());
    answerList();
    // No frame is run in between: the arrival of the list itself has to create the player.
    ASSERT_NE(pWindow->getFlashPlayer(), nullptr);
    // Index 9 names no group and category 3 has no icon: the later capsules take the next categories.
    EXPECT_EQ(capsulePictures(*pWindow), (std::map<int, std::string>{{0, grpA}, {2, grpB}}));
    jqv::gui::WindowManager::terminateAllWindowSync();

    // Cached: the production starts as soon as the flash is there.
    pWindow = open(gachaOf(9, true), lotResult(9, {drawn(4)}));
    EXPECT_TRUE(pWindow->isReady());
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getFlashPlayer() != nullptr; }));
    EXPECT_EQ(capsulePictures(*pWindow), (std::map<int, std::string>{{9, grpB}}));
    jqv::gui::WindowManager::terminateAllWindowSync();

    // Uncached, the list before the flash.
    jqv::BoxGachaItemGroupListTable::reset();
    // The cache was emptied just before, so this window has to wait for the list again. It is
    // ready once the list is in, although the player comes later with the flash.
    pWindow = open(gachaOf(9, true), lotResult(9, {drawn(2)}));
    answerList();
    EXPECT_TRUE(pWindow->isReady());
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getFlashPlayer() != nullptr; }));
    EXPECT_EQ(capsulePictures(*pWindow), (std::map<int, std::string>{{9, grpA}}));
}

TEST_F(GachaProductionWindowTest, StartsWithEmptyCapsulesWhenTheBoxListCannotBeHad)
{
    startWindows();
    const auto pWindow = open(gachaOf(9, true), lotResult(9, {drawn(2), drawn(4)}));
    ASSERT_NE(pWindow, nullptr);
    // Without logIn() the list cannot be asked for. The window counts as ready at once instead of
    // waiting for the time limit, and plays to its normal end with bare capsules.
    EXPECT_TRUE(pWindow->isReady());
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getFlashPlayer() != nullptr; }));
    EXPECT_TRUE(capsulePictures(*pWindow).empty());
    ASSERT_TRUE(harness().runUntil([&] { return m_ends == 1; }));
}

TEST_F(GachaProductionWindowTest, EndsAtOnceWhenTheFlashCannotBeLoaded)
{
    startWindows(false);
    const auto pWindow = open(gachaOf(7), lotResult(7, {drawn(0, 3)}));
    ASSERT_NE(pWindow, nullptr);
    // A failed load does not fail the creation. The window opens already ending, stays for the
    // usual close delay and then calls back, so the caller needs no separate error path.
    EXPECT_TRUE(pWindow->isEnding());
    EXPECT_TRUE(
        log().contains("[gacha production] flash cannot be loaded: gui/gacha/production/normal.qxan"));
    harness().runFor(GachaProductionWindow::kCloseDelaySeconds + 0.1);
    EXPECT_FALSE(jqv::gui::WindowManager::isOnStack(pWindow));
    EXPECT_EQ(m_ends, 1);
}

TEST_F(GachaProductionWindowTest, EndsAProductionThatHasNotEndedAfterThirtySeconds)
{
    startWindows();
    // A box list that never comes keeps the production from starting.
    logIn();
    const auto pWindow = open(gachaOf(9, true), lotResult(9, {drawn(2)}));
    ASSERT_NE(pWindow, nullptr);
    // Checks both sides of the limit, at about 29 s and 30.5 s. The limit also covers the time
    // spent waiting for data, since this production never starts playing.
    harness().runFor(GachaProductionWindow::kProductionLimitSeconds - 1.0);
    EXPECT_FALSE(pWindow->isEnding());
    harness().runFor(1.5);
    EXPECT_TRUE(pWindow->isEnding());
    EXPECT_TRUE(log().contains("no end after 30 s"));
    ASSERT_TRUE(harness().runUntil([&] { return m_ends == 1; }));
}

TEST_F(GachaProductionWindowTest, CallsItsOnEndCallbackOnceWhenClosedEarly)
{
    startWindows();
    const auto pWindow = open(gachaOf(7), lotResult(7, {drawn(0, 2)}));
    ASSERT_NE(pWindow, nullptr);
    // Closed right after its creation, without waiting for a player, so the callback cannot depend
    // on the animation having run.
    jqv::gui::WindowManager::executeCloseWindow<GachaProductionWindow>();
    ASSERT_TRUE(harness().runUntil([&] { return m_ends == 1; }));
    harness().runFor(2.0);
    EXPECT_EQ(m_ends, 1);
}

} // namespace
} // namespace gachatest
