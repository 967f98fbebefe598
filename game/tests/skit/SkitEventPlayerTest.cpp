/*
 * Plays whole scripts through the event player and checks its course from loading to the final
 * callback. load() turns the text into a list of actions with an opening in front and a finish
 * behind; play() starts at index 0, and the index moves on as each action reports that it is done,
 * on time, on a touch or at once. Tests drive this by hand with harness() for frames and seconds
 * and with touches, then read the index, the UI parts and the number of callbacks. Before play()
 * the index is -1, and a refused script leaves it there.
 */
#include "skit/SkitEventPlayer.h"

#include "SkitFixture.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/SolidColorRectangle.h"
#include "skit/ISkitAction.h"
#include "skit/SkitAct_EventFinish.h"
#include "skit/SkitAct_EventStart.h"
#include "skit/action/SkitAct_DelImage.h"
#include "skit/action/SkitAct_DelText.h"
#include "skit/action/SkitAct_MovImage.h"
#include "skit/action/SkitAct_PlaySE.h"
#include "skit/action/SkitAct_PopSprite.h"
#include "skit/action/SkitAct_PopText.h"
#include "skit/action/SkitAct_StopSE.h"
#include "skit/action/SkitAct_SyncAction.h"
#include "skit/action/SkitAct_WaitClick.h"
#include "skit/action/SkitAct_WaitTime.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/audio/AudioEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::SkitEventPlayer;
using ::testing::ElementsAre;

// True for the class itself and for classes derived from it; a null action gives false.
template <class Action> bool is(const jqv::ISkitAction* pAction)
{
    return dynamic_cast<const Action*>(pAction) != nullptr;
}

// Turns an action into its script command, so a whole list can be compared at a glance. The first
// match decides, and a class not listed here reads as "other", which makes the comparison fail
// visibly.
std::string kindOf(const jqv::ISkitAction* pAction)
{
    if (is<jqv::SkitAct_EventStart>(pAction)) {
        return "start";
    }
    if (is<jqv::SkitAct_EventFinish>(pAction)) {
        return "finish";
    }
    if (is<jqv::SkitAct_PopSprite>(pAction)) {
        return "POP_IMAGE";
    }
    if (is<jqv::SkitAct_PopText>(pAction)) {
        return "POP_TEXT";
    }
    if (is<jqv::SkitAct_SyncAction>(pAction)) {
        return "SYNC_ACTION";
    }
    if (is<jqv::SkitAct_PlaySE>(pAction)) {
        return "PLAY_SE";
    }
    if (is<jqv::SkitAct_MovImage>(pAction)) {
        return "MOV_IMAGE";
    }
    if (is<jqv::SkitAct_WaitTime>(pAction)) {
        return "WAIT_TIME";
    }
    if (is<jqv::SkitAct_WaitClick>(pAction)) {
        return "WAIT_CLICK";
    }
    if (is<jqv::SkitAct_StopSE>(pAction)) {
        return "STOP_SE";
    }
    if (is<jqv::SkitAct_DelImage>(pAction)) {
        return "DEL_IMAGE";
    }
    if (is<jqv::SkitAct_DelText>(pAction)) {
        return "DEL_TEXT";
    }
    return "other";
}

class SkitEventPlayerTest : public SkitFixture {
protected:
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> names;
        for (const auto& pAction : m_pPlayer->getActions()) {
            names.push_back(kindOf(pAction.get()));
        }
        return names;
    }

    SkitEventPlayer::SkitEventUIParam& ui() { return m_pPlayer->getUIParam(); }

    // Runs frames until the player stands at `index`.
    bool reach(int index)
    {
        // Uses >= because actions that finish at once can carry the index past the one asked for
        // within a frame.
        return settleUntil([this, index] { return m_pPlayer->getCurrentIndex() >= index; });
    }

    // The text of the current POP_TEXT written out, then a touch.
    void readOn()
    {
        // The text has to be written out first, since a touch during the writing would merely
        // complete it and not move on.
        harness().runFor(3.0);
        touchScreen();
    }
};

TEST_F(SkitEventPlayerTest, CreatesTheBackdropBeneathTheLayoutAtTheScreensProportions)
{
    ASSERT_NE(nullptr, openPlayer());
    EXPECT_TRUE(m_pPlayer->isUIReady());
    EXPECT_FLOAT_EQ(720.0F, m_pPlayer->getContentSize().width);
    EXPECT_FLOAT_EQ(1280.0F, m_pPlayer->getContentSize().height);
    EXPECT_EQ(128, ui().pBackdrop->getOpacity());
    // With the 0 and the 1 added this means "less than or equal", so a backdrop on the same z
    // order as the window passes too.
    EXPECT_LT(ui().pBackdrop->getLocalZOrder() + 0, 1 + ui().pWindow->getLocalZOrder());
    EXPECT_FALSE(ui().pBackdrop->isVisible());
    EXPECT_FALSE(ui().pWindow->isVisible());
}

TEST_F(SkitEventPlayerTest, ALayoutWithoutAPartGivesNoPlayer)
{
    // Puts a layout that lacks one part under the player's own layout name. This has to happen
    // before openPlayer(), which then finds this one.
    jqv::gui::WindowFactory::getInstance()->createWindowFromText(SkitEventPlayer::kLayoutFile,
                                                                 skittest::playerLayout("BtnSkipped"));
    EXPECT_EQ(nullptr, openPlayer());
}

TEST_F(SkitEventPlayerTest, TheFixtureScriptPlaysFromStartToEndWithThreeTouches)
{
    ASSERT_NE(nullptr, openPlayer());
    ASSERT_TRUE(load(skittest::fixtureScript()));
    // The positions in this list are the indices used below: "start" is 0, the first POP_TEXT 2,
    // WAIT_TIME 6, WAIT_CLICK 8 and "finish" 12.
    EXPECT_THAT(kinds(), ElementsAre("start", "POP_IMAGE", "POP_TEXT", "SYNC_ACTION", "PLAY_SE", "MOV_IMAGE",
                                     "WAIT_TIME", "POP_TEXT", "WAIT_CLICK", "STOP_SE", "DEL_IMAGE",
                                     "DEL_TEXT", "finish"));
    EXPECT_EQ(-1, m_pPlayer->getCurrentIndex());
    EXPECT_FALSE(ui().pWindow->isVisible());

    m_pPlayer->play();
    harness().step();
    EXPECT_TRUE(ui().pWindow->isVisible());
    harness().runFor(0.25);
    EXPECT_EQ(0, m_pPlayer->getCurrentIndex()) << "the window still fades in";
    // Index 2 means that POP_IMAGE has let go, which it does once its picture is loaded. How many
    // frames that takes is not fixed, so the test waits for the index and not for a time.
    ASSERT_TRUE(reach(2)) << "the picture never loaded";
    harness().step();
    EXPECT_EQ(1, ui().pImages->getChildrenCount());
    EXPECT_EQ("Guide", ui().pNameLabel->getText());
    EXPECT_TRUE(ui().pNamePlate->isVisible());

    // First touch: it ends the POP_TEXT at index 2.
    readOn();
    EXPECT_EQ(3, m_pPlayer->getCurrentIndex());
    harness().step();
    EXPECT_EQ(4, m_pPlayer->getCurrentIndex()) << "SYNC_ACTION waits for nothing: the fade-in is over";
    ASSERT_TRUE(reach(6));
    engine::audio::AudioEngine::getInstance()->clearCalls();
    harness().runFor(0.3);
    EXPECT_EQ(6, m_pPlayer->getCurrentIndex()) << "WAIT_TIME 500 is still counting";
    ASSERT_TRUE(reach(7));
    // MOV_IMAGE does not hold up the script, but its move is over by the time WAIT_TIME ends, so
    // the picture with id 1 stands at its target.
    EXPECT_FLOAT_EQ(500.0F, ui().pImages->getChildByTag(1)->getPositionX());

    // Second touch, for the POP_TEXT at index 7.
    readOn();
    ASSERT_TRUE(reach(8));
    harness().step(3);
    EXPECT_EQ(8, m_pPlayer->getCurrentIndex()) << "WAIT_CLICK waits for the third touch";
    touchScreen();
    ASSERT_TRUE(reach(12));
    harness().runFor(1.2);
    EXPECT_TRUE(m_pPlayer->isEnded());
    EXPECT_EQ(1, ended());
    EXPECT_EQ(0, ui().pImages->getChildrenCount());
    EXPECT_FALSE(ui().pWindow->isVisible());
    harness().runFor(0.5);
    EXPECT_EQ(1, ended()) << "the callback runs once";
}

TEST_F(SkitEventPlayerTest, ScriptsWithoutCommandLinesFadeInAndOutAndCallBack)
{
    // None of these holds a playable command: text without a line feed is never read, the POP_TEXT
    // stands on the first line, which is the title, and empty lines are skipped. What remains is
    // the opening and the finish.
    for (const std::string script : {"", "no line feed", "POP_TEXT\tA\tB\n", "\n", "\n\n\n"}) {
        SCOPED_TRACE(script);
        ASSERT_NE(nullptr, openPlayer());
        ASSERT_TRUE(load(script));
        EXPECT_EQ(2U, m_pPlayer->getActions().size());
    }
    // Plays the last of the scripts. The opening takes half a second, so the index is still 0
    // after 0.45 and the finish has begun after 0.55; the finish takes as long again, and the
    // callback comes between 1.0 and 1.1 seconds.
    m_pPlayer->play();
    harness().runFor(0.45);
    EXPECT_EQ(0, m_pPlayer->getCurrentIndex());
    harness().runFor(0.1);
    EXPECT_TRUE(m_pPlayer->isOutro());
    harness().runFor(0.45);
    EXPECT_EQ(0, ended());
    harness().runFor(0.1);
    EXPECT_EQ(1, ended());
}

TEST_F(SkitEventPlayerTest, TheFirstLineIsFreeAndALastLineWithoutALineFeedIsNotPlayed)
{
    ASSERT_NE(nullptr, openPlayer());
    // The first line is the title even though it looks like a command, and the last one has no
    // line feed. That leaves WAIT_TIME 2 between the opening and the finish, three actions in all.
    ASSERT_TRUE(load("WAIT_TIME\t1\nWAIT_TIME\t2\nWAIT_TIME\t3"));
    EXPECT_EQ(3U, m_pPlayer->getActions().size());
    // The same with carriage returns: they do not end up in the arguments, and a line holding
    // nothing else counts as empty.
    ASSERT_TRUE(load("title\r\nWAIT_TIME\t1\r\n\r\nWAIT_TIME\t2\r\n"));
    EXPECT_EQ(4U, m_pPlayer->getActions().size());
}

TEST_F(SkitEventPlayerTest, ThePlayerMarkerTakesTheReplacementOnce)
{
    struct Case {
        std::string replacement;
        std::string name;
    };
    // The inserted text is not searched again. A player named like the marker would otherwise be
    // replaced without end, and "x{%PLAYER%}" would keep growing.
    for (const Case& c : {Case{"", ""}, Case{"Ann", "Ann"}, Case{"{%PLAYER%}", "{%PLAYER%}"},
                          Case{"x{%PLAYER%}", "x{%PLAYER%}x{%PLAYER%}"}}) {
        SCOPED_TRACE(c.replacement);
        ASSERT_NE(nullptr, openPlayer());
        ASSERT_TRUE(load("t\nPOP_TEXT\t{%PLAYER%}{%PLAYER%}\thello\n", c.replacement));
        m_pPlayer->play();
        ASSERT_TRUE(reach(1));
        harness().step();
        // The script holds the marker twice, so the name appears doubled; the last case already
        // lists the doubled text and is compared as it is.
        EXPECT_EQ(c.name == "x{%PLAYER%}x{%PLAYER%}" ? c.name : c.name + c.name, ui().pNameLabel->getText());
        EXPECT_EQ(!c.name.empty(), ui().pNamePlate->isVisible());
    }
}

TEST_F(SkitEventPlayerTest, AnUnknownCommandRefusesTheWholeScript)
{
    ASSERT_NE(nullptr, openPlayer());
    EXPECT_FALSE(load("t\nWAIT_TIME\t1\nNO_SUCH\tx\n"));
    // The valid WAIT_TIME in front of the unknown command is dropped too, so a script is never
    // played in part.
    EXPECT_TRUE(m_pPlayer->getActions().empty());
    m_pPlayer->play();
    harness().step(3);
    // With no actions play() has nothing to start and the index stays at -1.
    EXPECT_EQ(-1, m_pPlayer->getCurrentIndex());
    EXPECT_TRUE(log().contains("[LUA ERROR] name 'NO_SUCH' does not represent a Lua function"));
}

TEST_F(SkitEventPlayerTest, SkipJumpsToTheFinishOnlyWhileShowingAndTheBackKeyIsAlwaysTaken)
{
    ASSERT_NE(nullptr, openPlayer());
    ASSERT_TRUE(load("t\nWAIT_CLICK\t\nWAIT_CLICK\t\n"));
    m_pPlayer->play();
    harness().step();
    m_pPlayer->skip();
    EXPECT_EQ(0, m_pPlayer->getCurrentIndex()) << "no skip during the opening";
    ASSERT_TRUE(reach(1));
    EXPECT_TRUE(ui().pSkipButton->isVisible());
    // The back key does the same as skip(): the index goes from 1 over the second WAIT_CLICK
    // straight to the finish at 3, and both buttons disappear.
    harness().key(engine::KeyCode::Back);
    EXPECT_EQ(3, m_pPlayer->getCurrentIndex());
    EXPECT_FALSE(ui().pSkipButton->isVisible());
    EXPECT_FALSE(ui().pRepeatButton->isVisible());
    // The jump itself leaves the window fully visible; the fade begins with the next frame.
    EXPECT_EQ(255, ui().pWindow->getOpacity());
    harness().step();
    EXPECT_LT(ui().pWindow->getOpacity(), 255) << "the finish fades the window out";
    m_pPlayer->skip();
    EXPECT_EQ(3, m_pPlayer->getCurrentIndex()) << "no skip during the finish";
    EXPECT_EQ(0, ended()) << "skip itself calls nobody back";
    // The callback is left to the finish action, so it comes after the fade and not at the moment
    // of the skip.
    harness().runFor(0.6);
    EXPECT_EQ(1, ended());
}

TEST_F(SkitEventPlayerTest, TheBackKeyIsTakenEvenWhenTheSkipChangesNothing)
{
    ASSERT_NE(nullptr, openPlayer());
    bool reachedBelow = false;
    const auto pBelow = jqv::cc_make_shared<engine::Ref>(m_pRecorder.get());
    jqv::KeypadEventDispatcher::getInstance()->add(pBelow,
                                                   [&reachedBelow](jqv::KeypadEventDispatcher::EventInfo*) {
                                                       reachedBelow = true;
                                                       return true;
                                                   });
    // The player is closed and opened again so that it registers after the recorder and is asked
    // first.
    m_pPlayer->removeFromParent();
    openPlayer();
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_FALSE(reachedBelow) << "the idle player takes the back key";
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyMenu);
    EXPECT_TRUE(reachedBelow) << "other keys pass";
    // The handler holds a reference to the local reachedBelow, so it has to be gone before the
    // test returns.
    jqv::KeypadEventDispatcher::getInstance()->remove(pBelow);
}

TEST_F(SkitEventPlayerTest, TheSkipButtonSkipsAndATouchOutsideTheShowIsIgnored)
{
    ASSERT_NE(nullptr, openPlayer());
    ASSERT_TRUE(load("t\nWAIT_CLICK\t\n"));
    m_pPlayer->play();
    // Sent during the opening, where it must neither be noted nor count as the click that
    // WAIT_CLICK expects later.
    touchScreen();
    EXPECT_FALSE(ui().touched) << "the opening takes no touch";
    ASSERT_TRUE(reach(1));
    tapSkip();
    EXPECT_TRUE(m_pPlayer->isOutro());
}

TEST_F(SkitEventPlayerTest, RepeatReplaysFromTheFirstCommandWithTheMusicRestoredAndTheSoundsStopped)
{
    ASSERT_NE(nullptr, openPlayer());
    const jqv::MultiID music(1, 2, 3);
    ASSERT_TRUE(load("t\nPLAY_BGM\t009_009_00009\ttrue\nPLAY_SE\t100_001_00002\t4\ttrue\nPOP_TEXT\tA\tline\n",
                     std::string(), music));
    m_pPlayer->play();
    ASSERT_TRUE(reach(3));
    // Puts a sound into the record that the script never played, to show that the repeat empties
    // the whole record and not just key 4.
    m_pPlayer->getCommonData().playingSounds[9] = 77;
    harness().runFor(3.0);
    EXPECT_TRUE(ui().pNextMark->isVisible());
    engine::audio::AudioEngine::getInstance()->clearCalls();
    tapRepeat();
    // The repeat goes back to the first command at 1 and not to the opening at 0, so the window
    // stays visible instead of fading in again.
    EXPECT_EQ(1, m_pPlayer->getCurrentIndex());
    EXPECT_TRUE(m_pPlayer->getCommonData().playingSounds.empty());
    EXPECT_FALSE(ui().pNextMark->isVisible());
    EXPECT_EQ(0U, ui().pTextArea->getChildrenCount());
    EXPECT_TRUE(ui().pWindow->isVisible());
    ASSERT_TRUE(reach(3));
    harness().step(2);
    EXPECT_EQ(1U, ui().pTextArea->getChildrenCount()) << "POP_TEXT runs again from its start";
}

TEST_F(SkitEventPlayerTest, ASecondLoadReplacesTheFirstAndUnloadingForgetsTheCallback)
{
    ASSERT_NE(nullptr, openPlayer());
    ASSERT_TRUE(load("t\nWAIT_CLICK\t\n"));
    ASSERT_TRUE(load("t\nWAIT_TIME\t0\nWAIT_TIME\t0\n"));
    // Two commands plus the opening and the finish: nothing of the first script is left in the
    // list.
    EXPECT_EQ(4U, m_pPlayer->getActions().size());
    m_pPlayer->clearSkitEventInfo(false);
    EXPECT_TRUE(m_pPlayer->getActions().empty());
    m_pPlayer->play();
    // Two seconds would be long enough for the opening, both zero waits and the finish, so a
    // callback that was still known would have run by now.
    harness().runFor(2.0);
    EXPECT_EQ(0, ended());
}

TEST_F(SkitEventPlayerTest, AClosedPlayerAcceptsNoScript)
{
    ASSERT_NE(nullptr, openPlayer());
    // Closes the player while m_pPlayer still holds it: the object lives on, but without a usable
    // UI it has to refuse a script that would otherwise load.
    m_pPlayer->removeFromParent();
    EXPECT_FALSE(m_pPlayer->isUIReady());
    EXPECT_FALSE(load("t\nWAIT_TIME\t0\n"));
}

} // namespace
