/*
 * Checks how one tab-separated script line becomes an action object, and how its arguments are
 * read. The table test sends each line through create(), which hands it to the factory with the
 * fixture's player and reduces the result to a class name that can be compared as text. A player
 * has to be opened first, because the factory makes nothing without one. The remaining tests cover
 * emptying a list of actions and the integer and boolean parsing in ISkitAction.
 */
#include "skit/SkitActionFactory.h"

#include "SkitFixture.h"

#include "skit/ISkitAction.h"
#include "skit/action/SkitAct_DelImage.h"
#include "skit/action/SkitAct_DelText.h"
#include "skit/action/SkitAct_MovImage.h"
#include "skit/action/SkitAct_PlayBGM.h"
#include "skit/action/SkitAct_PlaySE.h"
#include "skit/action/SkitAct_PopEffect.h"
#include "skit/action/SkitAct_PopEffect_Loop.h"
#include "skit/action/SkitAct_PopSprite.h"
#include "skit/action/SkitAct_PopText.h"
#include "skit/action/SkitAct_ReopenBGM.h"
#include "skit/action/SkitAct_StopBGM.h"
#include "skit/action/SkitAct_StopLoop.h"
#include "skit/action/SkitAct_StopSE.h"
#include "skit/action/SkitAct_SyncAction.h"
#include "skit/action/SkitAct_SyncEffect.h"
#include "skit/action/SkitAct_WaitClick.h"
#include "skit/action/SkitAct_WaitTime.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace {

using jqv::ISkitAction;
using jqv::SkitActionFactory;

class SkitActionFactoryTest : public SkitFixture {
protected:
    // The created action's class, or "none".
    std::string create(const std::string& line)
    {
        // If openPlayer() has not run, the factory receives null and the answer is "none",
        // whatever the line says.
        const std::unique_ptr<ISkitAction> pAction =
            SkitActionFactory::createSkitAction(m_pPlayer.get(), line);
        if (!pAction) {
            return "none";
        }
        // typeid gives the object's real class when applied to a reference to a polymorphic type;
        // applied to the pointer it would name the pointer type for each row.
        const ISkitAction& action = *pAction;
        return typeid(action).name();
    }
    // The spelling of type names depends on the compiler, so the expected side is built with
    // typeid too and not written out.
    template <class T> static std::string name() { return typeid(T).name(); }
};

TEST_F(SkitActionFactoryTest, EachRowCreatesItsActionAndRefusesAMissingArgument)
{
    ASSERT_NE(nullptr, openPlayer());
    struct Case {
        std::string line;
        std::string created;
    };
    // An argument may be empty but its tab must be there: "POP_TEXT\t\t" passes with two empty
    // arguments, while "POP_TEXT\tname" has one and is refused. For POP_IMAGE the file extension
    // picks the class and is case-sensitive, so "a.PNG" gives nothing; POP_IMAGE_LOOP takes even a
    // .png as a looping effect. Command names must match exactly, without a leading space or lower
    // case.
    const Case cases[] = {
        {"POP_TEXT\tname\ttext", name<jqv::SkitAct_PopText>()},
        {"POP_TEXT\t\t", name<jqv::SkitAct_PopText>()},
        {"POP_TEXT\tname", "none"},
        {"DEL_TEXT\t", name<jqv::SkitAct_DelText>()},
        {"DEL_TEXT", "none"},
        {"POP_IMAGE\ta.png\t1\t2\t3\t4\t5", name<jqv::SkitAct_PopSprite>()},
        {"POP_IMAGE\ta.dds\t1\t2\t3\t4\t5", name<jqv::SkitAct_PopSprite>()},
        {"POP_IMAGE\ta.qxan\t1\t2\t3\t4\t5", name<jqv::SkitAct_PopEffect>()},
        {"POP_IMAGE\ta.PNG\t1\t2\t3\t4\t5", "none"},
        {"POP_IMAGE\ta.gif\t1\t2\t3\t4\t5", "none"},
        {"POP_IMAGE\ta\t1\t2\t3\t4\t5", "none"},
        {"POP_IMAGE\ta.png", "none"},
        {"POP_IMAGE\ta.png\t1\t2\t3\t4", "none"},
        {"POP_IMAGE_LOOP\ta.png\t1\t2\t3\t4\t5", name<jqv::SkitAct_PopEffect_Loop>()},
        {"DEL_IMAGE\t1\t0", name<jqv::SkitAct_DelImage>()},
        {"DEL_IMAGE\t1", "none"},
        {"MOV_IMAGE\t1\t2\t3\t4", name<jqv::SkitAct_MovImage>()},
        {"MOV_IMAGE\t1\t2\t3", "none"},
        {"STOP_LOOP\t1\t0", name<jqv::SkitAct_StopLoop>()},
        {"WAIT_CLICK\t", name<jqv::SkitAct_WaitClick>()},
        {"SYNC_ACTION\t", name<jqv::SkitAct_SyncAction>()},
        {"SYNC_ACTION", "none"},
        {"SYNC_EFFECT\t1", name<jqv::SkitAct_SyncEffect>()},
        {"WAIT_TIME\t100", name<jqv::SkitAct_WaitTime>()},
        {"WAIT_TIME\t", name<jqv::SkitAct_WaitTime>()},
        {"PLAY_SE\t100_001_00002\t1\tfalse", name<jqv::SkitAct_PlaySE>()},
        {"PLAY_SE\t100_001_00002\t1", "none"},
        {"STOP_SE\t1", name<jqv::SkitAct_StopSE>()},
        {"PLAY_BGM\t001_001_00001\ttrue", name<jqv::SkitAct_PlayBGM>()},
        {"STOP_BGM\t", name<jqv::SkitAct_StopBGM>()},
        {"REOPEN_BGM\t", name<jqv::SkitAct_ReopenBGM>()},
        {"wait_time\t100", "none"},
        {" WAIT_TIME\t100", "none"},
        {"", "none"},
        {"\t", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.created, create(c.line));
    }
    // The cases above use 16 different commands, so a row added to the factory fails here until it
    // is counted and given a case.
    EXPECT_EQ(16U, SkitActionFactory::rows().size());
}

TEST_F(SkitActionFactoryTest, NothingIsCreatedWithoutAPlayer)
{
    EXPECT_EQ(nullptr, SkitActionFactory::createSkitAction(nullptr, "WAIT_TIME\t1"));
}

TEST_F(SkitActionFactoryTest, RemovingEmptiesTheListAndIgnoresAMissingOne)
{
    ASSERT_NE(nullptr, openPlayer());
    std::vector<std::unique_ptr<ISkitAction>> actions;
    actions.push_back(SkitActionFactory::createSkitAction(m_pPlayer.get(), "WAIT_TIME\t1"));
    // A null entry may stand in the list, since that is what the factory returns for a refused
    // line.
    actions.push_back(nullptr);
    SkitActionFactory::removeSkitActions(&actions);
    EXPECT_TRUE(actions.empty());
    SkitActionFactory::removeSkitActions(nullptr);
}

TEST(SkitArgumentTest, IntegersReadAsAStreamExtractionWouldAndEmptyOnesKeepTheDefault)
{
    struct Case {
        std::string text;
        int expected;
    };
    // The value starts at -5 to tell "left alone" from "read as 0": empty text keeps -5, while
    // "ab" is a failed read and stores 0. Reading stops at the first character that is no digit,
    // so "12ab" gives 12, and numbers too large for an int stop at its limits.
    for (const Case& c :
         {Case{"12", 12}, Case{"12ab", 12}, Case{"ab", 0}, Case{"", -5}, Case{" 7", 7}, Case{"+12", 12},
          Case{"-0", 0}, Case{"-3x", -3}, Case{"1234567890123456789012345678901234567890", 2147483647},
          Case{"-99999999999", -2147483648}}) {
        SCOPED_TRACE(c.text);
        int value = -5;
        ISkitAction::parseToInt(value, c.text, 0, c.text.size());
        EXPECT_EQ(c.expected, value);
    }
}

TEST(SkitArgumentTest, ALoopIsTrueOnlyForTrueInAnyCase)
{
    EXPECT_TRUE(ISkitAction::readBool("true"));
    EXPECT_TRUE(ISkitAction::readBool("TRUE"));
    EXPECT_TRUE(ISkitAction::readBool("tRuE"));
    EXPECT_FALSE(ISkitAction::readBool("1"));
    // The text is not trimmed, so a trailing space is enough to make it false.
    EXPECT_FALSE(ISkitAction::readBool("true "));
    EXPECT_FALSE(ISkitAction::readBool(""));
}

} // namespace
