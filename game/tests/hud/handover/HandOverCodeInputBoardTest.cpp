/*
 * Drives the two-page window that checks a typed hand-over code, shows the account it belongs to
 * and then takes that account over. The local server answers by path: /api/c for the check, the
 * token path for the account and /api/u for the hand-over itself, and each answer must be set
 * before the handler that needs it runs. A successful check already switches the current host to
 * the code's world, before the player confirms anything.
 */
#include "hud/handover/HandOverCodeInputBoard.h"

#include "HandOverFixture.h"

#include "hud/handover/HandOverInputConfirmWindowS.h"
#include "hud/handover/HandOverInputWindowS.h"

#include <gtest/gtest.h>

namespace {

using jqv::HandOverCodeInputBoard;
using jqv::authentication::revcode::MessageCategory;
using jqv::authentication::revcode::RequestResult;
using jqv::gui::WindowManager;

class HandOverCodeInputBoardTest : public HandOverFixture {
protected:
    std::shared_ptr<HandOverCodeInputBoard> open()
    {
        WindowManager::createWindow<HandOverCodeInputBoard>(nullptr);
        harness().step(2);
        harness().runFor(0.5);
        return WindowManager::searchWindow<HandOverCodeInputBoard>();
    }

    // Runs one check from start to end. The board must be busy as soon as the handler returns, and
    // the end of that state means the account request that may follow the check is finished too. A
    // failing ASSERT ends only this helper, not the calling test.
    void confirm(HandOverCodeInputBoard& board, const std::string& code)
    {
        board.getInputPage()->getTextInput()->setText(code);
        board.onTapConfirmCode(nullptr, nullptr);
        ASSERT_TRUE(board.isBusy());
        ASSERT_TRUE(runUntil([&] { return !board.isBusy(); }));
    }
};

TEST_F(HandOverCodeInputBoardTest, AnExistingCodeShowsItsOwnerOnTheConfirmPageOfItsWorld)
{
    answerExistingCode();
    const std::shared_ptr<HandOverCodeInputBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);

    confirm(*pBoard, kCode);

    ASSERT_NE(nullptr, pBoard->getConfirmPage());
    EXPECT_TRUE(pBoard->getConfirmPage()->isVisible());
    EXPECT_FALSE(pBoard->getInputPage()->isVisible());
    EXPECT_EQ("Aria", pBoard->getConfirmPage()->getNameText());
    // The account has rank 12 and level 40, but the first check on a board shows only the rank,
    // with the HR. prefix. The next test covers a later check.
    EXPECT_EQ("HR.12", pBoard->getConfirmPage()->getRankText());
    EXPECT_EQ("w2", jqv::HostEntry::getCurrentHostName());
    ASSERT_EQ(2U, m_web.requestCount());
    // Request 0 is the check and request 1 the account. The token's "/", "+" and "=" arrive as
    // %2F, %2B and %3D, so it stays a single path segment.
    EXPECT_EQ(kTokenPath, m_web.requests()[1].path());
    // The logged address stops after /api/, which keeps the token that follows it out of the log.
    EXPECT_TRUE(log().contains("Request: { RequestType::GET " + m_web.url("/api/") + " }"));
    expectNoSecretsLogged();
}

TEST_F(HandOverCodeInputBoardTest, ACheckedSecondCodeShowsTheRankAndTheLevelApart)
{
    answerExistingCode();
    const std::shared_ptr<HandOverCodeInputBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);
    confirm(*pBoard, kCode);
    pBoard->onTapReturnToInput(nullptr, nullptr);
    // Going back to the input page takes time, and the board must be idle again before confirm()
    // can start the second check.
    harness().runFor(0.6);
    ASSERT_FALSE(pBoard->isBusy());
    EXPECT_TRUE(pBoard->getInputPage()->isVisible());

    // The check route still gives the same token whatever code is typed, so a new answer on the
    // token path is enough to give the second code another owner.
    answer(kTokenPath, 200, R"([{"name":"Bram","hunter_rank":"30","level":"77"}])");
    confirm(*pBoard, "SECOND-CODE");
    EXPECT_EQ("Bram", pBoard->getConfirmPage()->getNameText());
    EXPECT_EQ("30   77", pBoard->getConfirmPage()->getRankText());
}

TEST_F(HandOverCodeInputBoardTest, ARefusedCheckShowsItsMessageAndTheBoardStaysUsable)
{
    const std::pair<int, RequestResult> cases[] = {{404, RequestResult::NotFound},
                                                   {400, RequestResult::BadRequest},
                                                   {403, RequestResult::Forbidden},
                                                   {500, RequestResult::UnknownError}};
    // One board goes through all the statuses, so each round also shows that the refusal before it
    // left the board usable.
    const std::shared_ptr<HandOverCodeInputBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);
    for (const auto& [status, result] : cases) {
        SCOPED_TRACE(status);
        answer("/api/c", status, "");
        confirm(*pBoard, kCode);
        harness().step();
        EXPECT_EQ(resultText(MessageCategory::ExistenceCheck, result), systemPopUpText());
        EXPECT_EQ(nullptr, pBoard->getConfirmPage());
        // The world number comes only with a successful check, so a refused one leaves the host
        // alone.
        EXPECT_EQ("w1", jqv::HostEntry::getCurrentHostName());
        // Without this a round that shows no pop-up would read the text of the round before.
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_System);
    }
}

TEST_F(HandOverCodeInputBoardTest, AnAccountAnswerThatCannotBeUsedLeavesTheInputPage)
{
    const struct {
        const char* what;
        int status;
        const char* body;
        // True where the answer arrives with status 200 but cannot be parsed or has the wrong
        // shape; an empty list and an error status are not logged. The rank has to be a string, so
        // "12" is accepted and 12 is not.
        bool logged;
    } cases[] = {
        {"an empty list", 200, "[]", false},
        {"not JSON", 200, "{oops", true},
        {"not a list", 200, R"({"name":"Aria"})", true},
        {"a rank that is a number", 200, R"([{"name":"Aria","hunter_rank":12,"level":"40"}])", true},
        {"an error status", 500, "", false},
    };
    answerExistingCode();
    const std::shared_ptr<HandOverCodeInputBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round looks for the same message, so lines of an earlier round must not remain.
        log().clear();
        answer(kTokenPath, c.status, c.body);
        confirm(*pBoard, kCode);
        EXPECT_EQ(nullptr, pBoard->getConfirmPage());
        EXPECT_TRUE(pBoard->getInputPage()->isVisible());
        EXPECT_EQ(c.logged, log().contains("Failed to HandOverCodeInputBoard::onReceiveAccountInfo."));
    }
    expectNoSecretsLogged();
}

TEST_F(HandOverCodeInputBoardTest, HandingOverSavesTheWorldAndRestartsAtTheHostSelectorAfterTheNotice)
{
    answerExistingCode();
    answer("/api/u", 200, "NEW-ACCOUNT-TOKEN");
    const std::shared_ptr<HandOverCodeInputBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);
    confirm(*pBoard, kCode);

    pBoard->onTapConfirmToHandOver(nullptr, nullptr);
    ASSERT_TRUE(runUntil([] { return systemPopUp() != nullptr; }));
    EXPECT_EQ(resultText(MessageCategory::UseRevCode, RequestResult::Ok), systemPopUpText());
    // The new world is saved while the notice is still up, but the host selector waits for the OK
    // button.
    EXPECT_EQ(2, jqv::authentication::GetSavedWorldID());
    EXPECT_EQ(0, m_hostSelectors);
    pressSystemOK();

    EXPECT_EQ(1, m_hostSelectors);
    // The check, the account and the hand-over make three requests; pressing OK adds none.
    EXPECT_EQ(3U, m_web.requestCount());
    expectNoSecretsLogged();
}

TEST_F(HandOverCodeInputBoardTest, ARefusedHandOverKeepsTheConfirmPageUsable)
{
    answerExistingCode();
    answer("/api/u", 403, "");
    const std::shared_ptr<HandOverCodeInputBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);
    confirm(*pBoard, kCode);

    pBoard->onTapConfirmToHandOver(nullptr, nullptr);
    ASSERT_TRUE(runUntil([&] { return !pBoard->isBusy(); }));
    harness().step();
    EXPECT_EQ(resultText(MessageCategory::UseRevCode, RequestResult::Forbidden), systemPopUpText());
    pressSystemOK();
    // The notice of a refusal only closes, where the notice of a success leads on to the host
    // selector.
    EXPECT_EQ(0, m_hostSelectors);
    EXPECT_TRUE(pBoard->getConfirmPage()->isVisible());
}

TEST_F(HandOverCodeInputBoardTest, CancelFadesTheBoardOutAndClosesIt)
{
    const std::shared_ptr<HandOverCodeInputBoard> pBoard = open();
    ASSERT_NE(nullptr, pBoard);

    pBoard->onTapCancel(nullptr, nullptr);
    EXPECT_TRUE(pBoard->isBusy());
    harness().runFor(0.5);

    EXPECT_EQ(nullptr, WindowManager::searchWindow<HandOverCodeInputBoard>());
}

} // namespace
