/*
 * Tests the window that shows the device's saved hand-over code and sends it by mail. The saved
 * code has to be stored before open() runs, because the page is checked right after opening.
 * Handlers are driven by a real tap or called directly, and the mails are read back from the
 * fixture's m_mails.
 */
#include "hud/handover/HandOverCodeConfirmBoard.h"

#include "HandOverFixture.h"

#include "hud/handover/HandOverCodeConfirmWindowS.h"

#include <gtest/gtest.h>

namespace {

using jqv::HandOverCodeConfirmBoard;
using jqv::gui::WindowManager;

class HandOverCodeConfirmBoardTest : public HandOverFixture {
protected:
    std::shared_ptr<HandOverCodeConfirmBoard> open()
    {
        WindowManager::createWindow<HandOverCodeConfirmBoard>(nullptr);
        harness().step(2);
        harness().runFor(0.5);
        // Callers get null when no board is open, so each of them asserts on the result before
        // using it.
        return WindowManager::searchWindow<HandOverCodeConfirmBoard>();
    }
};

TEST_F(HandOverCodeConfirmBoardTest, TheSavedCodeIsShownAndMailedOnTheTap)
{
    jqv::authentication::revcode::SaveRevCode(kCode);
    const std::shared_ptr<HandOverCodeConfirmBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);

    EXPECT_EQ(kCode, pBoard->getPage()->getTextInput()->getText());
    EXPECT_FALSE(pBoard->getPage()->getTextInput()->isTouchEnabled());
    EXPECT_TRUE(m_mails.empty());
    tapOn(pBoard->getPage()->getMailButton());
    harness().step();

    ASSERT_EQ(1U, m_mails.size());
    EXPECT_EQ("", m_mails[0].address);
    // The subject is the rev_code_subject entry of the rev_text table that the fixture adds.
    EXPECT_EQ("Hand-over code", m_mails[0].subject);
    EXPECT_EQ(kCode, m_mails[0].body);
    expectNoSecretsLogged();
}

TEST_F(HandOverCodeConfirmBoardTest, WithoutASavedCodeTheFieldIsEmptyAndTheMailButtonDoesNothing)
{
    const std::shared_ptr<HandOverCodeConfirmBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);

    EXPECT_EQ("", pBoard->getPage()->getTextInput()->getText());
    // Calling the handler directly shows that it sends nothing by itself, whatever state the
    // button is in.
    pBoard->onTapSendByMail(nullptr, nullptr);
    EXPECT_TRUE(m_mails.empty());
}

TEST_F(HandOverCodeConfirmBoardTest, TheBackKeyFadesTheBoardOutAndClosesIt)
{
    const std::shared_ptr<HandOverCodeConfirmBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);

    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pBoard->onKeypadClicked(&back);
    harness().runFor(0.5);

    // pBoard still holds the object here, so closing is judged by the window manager no longer
    // finding it.
    EXPECT_EQ(nullptr, WindowManager::searchWindow<HandOverCodeConfirmBoard>());
}

} // namespace
