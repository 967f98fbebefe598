// The basic commands, each played by a player on the manual clock.
#include "SkitFixture.h"

#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "skit/ISkitAction.h"
#include "skit/action/SkitAct_DelImage.h"
#include "skit/action/SkitAct_PopSprite.h"
#include "skit/node/SkitSprite.h"
#include "sprite/Sprite.h"

#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::SkitEventPlayer;

// Plays short scripts through a real player. The opening action has index 0, so the first command
// of a script has index 1, and the indices in these tests are counted from there. Most scripts end
// in WAIT_CLICK, which holds the player still while the result is inspected.
class SkitActionsTest : public SkitFixture {
protected:
    // Goes through m_pPlayer at each call, so it follows the player that the latest openPlayer()
    // left there.
    SkitEventPlayer::SkitEventUIParam& ui() { return m_pPlayer->getUIParam(); }

    // Loads "title\n" + the lines, plays, and runs until the first command runs.
    void play(const std::string& lines)
    {
        // The ASSERT macros need a void function, and a failing one leaves play() but not the test
        // that called it.
        ASSERT_NE(nullptr, openPlayer());
        ASSERT_TRUE(load("title\n" + lines));
        m_pPlayer->play();
        ASSERT_TRUE(settleUntil([this] { return m_pPlayer->getCurrentIndex() >= 1; }));
    }

    // Compares with >= because several commands can finish within one frame and carry the index
    // past the one asked for.
    bool reach(int index)
    {
        return settleUntil([this, index] { return m_pPlayer->getCurrentIndex() >= index; });
    }

    // Gives null when the child at that place is of another class.
    jqv::SkitSprite* picture(std::size_t index) const
    {
        return dynamic_cast<jqv::SkitSprite*>(m_pPlayer->getUIParam().pImages->getChildren().at(index));
    }
};

TEST_F(SkitActionsTest, APictureStandsOnItsPointAndMirrorsInTheRightHalf)
{
    struct Case {
        int x;
        int flip;
        bool mirrored;
    };
    // With flip 0 the position decides: 360, the middle of the 720 wide player, already mirrors,
    // while 359 does not. Flip 1 mirrors even at 10, flip 2 prevents it even at 700, and -1
    // mirrors at 700 just as 0 would.
    for (const Case& c : {Case{360, 0, true}, Case{359, 0, false}, Case{10, 1, true}, Case{700, 2, false},
                          Case{700, -1, true}}) {
        SCOPED_TRACE(std::to_string(c.x) + " flip " + std::to_string(c.flip));
        play("POP_IMAGE\tchara/guide.png\t3\t" + std::to_string(c.x) + "\t200\t1\t" + std::to_string(c.flip) +
             "\nWAIT_CLICK\t\n");
        ASSERT_TRUE(reach(2));
        jqv::SkitSprite* pSprite = picture(0);
        ASSERT_NE(nullptr, pSprite);
        // The script's id is both tag and z order: the tag lets later commands find the picture,
        // and a higher id is drawn in front.
        EXPECT_EQ(3, pSprite->getTag());
        EXPECT_EQ(3, pSprite->getLocalZOrder());
        EXPECT_FLOAT_EQ(static_cast<float>(c.x), pSprite->getPositionX());
        EXPECT_FLOAT_EQ(200.0F, pSprite->getPositionY());
        // The anchor is the middle of the lower edge, so the picture stands on the given point
        // instead of being centred on it.
        EXPECT_FLOAT_EQ(0.5F, pSprite->getSprite()->getAnchorPoint().x);
        EXPECT_FLOAT_EQ(0.0F, pSprite->getSprite()->getAnchorPoint().y);
        EXPECT_EQ(c.mirrored, pSprite->isFlippedX());
        EXPECT_EQ(255, pSprite->getOpacity()) << "no fade 1 shows it at once";
    }
}

TEST_F(SkitActionsTest, SyncActionWaitsForAFadeInOnlyWhenThePictureFades)
{
    struct Case {
        int noFade;
        bool waits;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.noFade);
        play("POP_IMAGE\tchara/guide.png\t1\t100\t0\t" + std::to_string(c.noFade) +
             "\t0\nSYNC_ACTION\t\nWAIT_CLICK\t\n");
        ASSERT_TRUE(reach(2));
        // Two frames are enough for SYNC_ACTION at index 2 to let go when nothing fades, which
        // puts the player at 3. With a fade it is still held at 2.
        harness().step(2);
        EXPECT_EQ(c.waits ? 2 : 3, m_pPlayer->getCurrentIndex());
        harness().runFor(0.55);
        EXPECT_EQ(3, m_pPlayer->getCurrentIndex());
    }
}

TEST_F(SkitActionsTest, APictureRemovedDuringItsFadeStillReleasesTheWait)
{
    play("POP_IMAGE\tchara/guide.png\t1\t100\t0\t0\t0\nSYNC_ACTION\t\nWAIT_CLICK\t\n");
    ASSERT_TRUE(reach(2));
    // The fade can no longer finish on a removed picture, so the wait has to notice that it is
    // gone; otherwise the script would hang at index 2.
    picture(0)->removeFromParent();
    harness().step(2);
    EXPECT_EQ(3, m_pPlayer->getCurrentIndex());
}

TEST_F(SkitActionsTest, DelImageRemovesTheNewestPictureOfTheIdFirst)
{
    // Both pictures carry id 1. The first DEL_IMAGE removes the one at 300 at once. After the
    // touch the next one starts fading the picture at 100, and the last finds just that fading
    // picture and leaves it alone, so the player arrives at index 7 with one child.
    play("POP_IMAGE\tchara/guide.png\t1\t100\t0\t1\t0\nPOP_IMAGE\tchara/guide.png\t1\t300\t0\t1\t0\n"
         "DEL_IMAGE\t1\t1\nWAIT_CLICK\t\nDEL_IMAGE\t1\t0\nDEL_IMAGE\t1\t0\nWAIT_CLICK\t\n");
    ASSERT_TRUE(reach(4));
    ASSERT_EQ(1U, ui().pImages->getChildrenCount());
    EXPECT_FLOAT_EQ(100.0F, picture(0)->getPositionX()) << "the later one went first";
    touchScreen();
    ASSERT_TRUE(reach(7));
    EXPECT_EQ(1U, ui().pImages->getChildrenCount())
        << "the second DEL_IMAGE finds nothing but the fading one";
    EXPECT_NE(nullptr, picture(0)->getActionByTag(jqv::SkitAct_DelImage::kFadeOutActionTag));
    // Lets the fade-out run to its end, which also takes the picture out of the group.
    harness().runFor(0.6);
    EXPECT_EQ(0U, ui().pImages->getChildrenCount());
}

TEST_F(SkitActionsTest, MovImageMovesOverItsTimeAndAtOnceForZeroOrLess)
{
    struct Case {
        std::string duration;
        bool atOnce;
    };
    // The time is in milliseconds, so 400 is over within the 0.5 seconds run below. Zero and
    // negative times put the picture at its target without an animation.
    for (const Case& c : {Case{"400", false}, Case{"0", true}, Case{"-50", true}}) {
        SCOPED_TRACE(c.duration);
        play("POP_IMAGE\tchara/guide.png\t1\t100\t0\t1\t0\nMOV_IMAGE\t1\t500\t40\t" + c.duration +
             "\nWAIT_CLICK\t\n");
        ASSERT_TRUE(reach(3));
        EXPECT_EQ(c.atOnce, picture(0)->getPositionX() == 500.0F);
        harness().runFor(0.5);
        EXPECT_FLOAT_EQ(500.0F, picture(0)->getPositionX());
        EXPECT_FLOAT_EQ(40.0F, picture(0)->getPositionY());
    }
}

TEST_F(SkitActionsTest, WaitTimeCountsOnTheEngineClock)
{
    play("WAIT_TIME\t1500\nWAIT_CLICK\t\n");
    // 1500 ms are not over after 1.4 seconds but are after 1.6. The clock is stepped by hand, so
    // the result does not depend on the speed of the machine.
    harness().runFor(1.4);
    EXPECT_EQ(1, m_pPlayer->getCurrentIndex());
    harness().runFor(0.2);
    EXPECT_EQ(2, m_pPlayer->getCurrentIndex());
    play("WAIT_TIME\t0\nWAIT_CLICK\t\n");
    harness().step();
    EXPECT_EQ(2, m_pPlayer->getCurrentIndex());
}

TEST_F(SkitActionsTest, SoundsAreRecordedUnderTheirKeyAndStoppedByIt)
{
    // Both sounds are started under key 1, so one entry remains. STOP_SE 5 names a key that was
    // never played and passes without holding up the script. The split literals join into a plain
    // "STOP_SE\t5".
    play("PLAY_SE\t100_001_00002\t1\tfalse\nPLAY_SE\t100_001_00003\t1\tTRUE\nWAIT_CLICK\t\nSTOP_SE\t1\nSTOP_"
         "SE\t"
         "5\nWAIT_CLICK\t\n");
    ASSERT_TRUE(reach(3));
    EXPECT_EQ(1U, m_pPlayer->getCommonData().playingSounds.size()) << "the second handle replaced the first";
    touchScreen();
    ASSERT_TRUE(reach(6));
    EXPECT_TRUE(m_pPlayer->getCommonData().playingSounds.empty());
}

TEST_F(SkitActionsTest, AnEmptyPopTextClearsTheBoxWithoutATouch)
{
    play("POP_TEXT\tGuide\tHello\nDEL_TEXT\t\nPOP_TEXT\t\t\nWAIT_CLICK\t\n");
    harness().step();
    EXPECT_TRUE(ui().pNamePlate->isVisible());
    EXPECT_EQ(1U, ui().pTextArea->getChildrenCount());
    harness().runFor(3.0);
    EXPECT_TRUE(ui().pNextMark->isVisible()) << "written out: the next mark shows";
    touchScreen();
    // One touch is enough to get from index 1 to 4: it ends the first text, and then DEL_TEXT and
    // the empty POP_TEXT finish by themselves.
    ASSERT_TRUE(reach(4));
    EXPECT_EQ(0U, ui().pTextArea->getChildrenCount());
    EXPECT_FALSE(ui().pNamePlate->isVisible());
    EXPECT_EQ("", ui().pNameLabel->getText());
}

TEST_F(SkitActionsTest, ATouchWhileWritingCompletesTheTextAndTheNextGoesOn)
{
    play("POP_TEXT\tGuide\tA rather long line that takes a while to write itself out\nWAIT_CLICK\t\n");
    harness().step();
    // Comes while the text is still being written, so it completes the text and the index stays at
    // 1; it takes the second touch to move on.
    touchScreen();
    EXPECT_EQ(1, m_pPlayer->getCurrentIndex());
    EXPECT_TRUE(ui().pNextMark->isVisible());
    touchScreen();
    EXPECT_EQ(2, m_pPlayer->getCurrentIndex());
    EXPECT_TRUE(ui().pRepeatButton->isVisible());
}

TEST_F(SkitActionsTest, SyncEffectOnAMissingEffectLogsAndGoesOn)
{
    play("SYNC_EFFECT\t9\nWAIT_CLICK\t\n");
    harness().step();
    EXPECT_EQ(2, m_pPlayer->getCurrentIndex());
    // The blank before the closing quote belongs to the logged text.
    EXPECT_TRUE(log().contains("[SkitAction][SYNC_EFFECT] not found View by EffectID(9) "));
}

TEST_F(SkitActionsTest, APictureThatCannotLoadOrLeavesTheResourcesIsSkipped)
{
    // One name that does not exist and three that point outside the resources or use a backslash.
    // In each case the command has to finish without a picture, or the script would stop at index
    // 1.
    for (const std::string name : {"chara/missing.png", "../outside.png", "/etc/x.png", "a\\b.png"}) {
        SCOPED_TRACE(name);
        play("POP_IMAGE\t" + name + "\t1\t100\t0\t0\t0\nWAIT_CLICK\t\n");
        ASSERT_TRUE(reach(2));
        EXPECT_EQ(0U, ui().pImages->getChildrenCount());
    }
    EXPECT_TRUE(log().contains("[SkitNode] refused the picture name \"../outside.png\""));
}

TEST_F(SkitActionsTest, MusicCommandsChangeTheMusicAfterAFade)
{
    play("PLAY_BGM\t001_002_00003\tfalse\nWAIT_CLICK\t\nSTOP_BGM\t\nWAIT_CLICK\t\n");
    harness().step();
    // The id's text 001_002_00003 and MultiID(1, 2, 3) are the same value, so the music is
    // compared by number.
    EXPECT_EQ(jqv::MultiID(1, 2, 3).getValue(), jqv::SoundManager::getCurrentPlayingBGM().getValue());
    touchScreen();
    harness().step();
    // One frame after the touch the player is already at the last WAIT_CLICK: STOP_BGM does not
    // wait for the music to fade.
    EXPECT_EQ(4, m_pPlayer->getCurrentIndex());
}

TEST(SkitFadeTimeTest, NegativeFadeTimesAreStoredAsZero)
{
    jqv::SkitAct_DelImage::setImgaeFadeOutTime(-1.0F);
    EXPECT_FLOAT_EQ(0.0F, jqv::SkitAct_DelImage::getImageFadeOutTime());
    // The fade times are static and shared by all players, so each is set to half a second after
    // its check; left at 0 it would take the fades out of tests that run later.
    jqv::SkitAct_DelImage::setImgaeFadeOutTime(0.5F);
    jqv::SkitAct_PopImage::setImgaeFadeInTime(-2.0F);
    EXPECT_FLOAT_EQ(0.0F, jqv::SkitAct_PopImage::getImageFadeInTime());
    jqv::SkitAct_PopImage::setImgaeFadeInTime(0.5F);
}

} // namespace
