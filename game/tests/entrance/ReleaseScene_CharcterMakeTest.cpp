// Character creation: the background handed over from the account login, the gender carousel, the
// confirmation and the creation request on the wire; the character login stage it leads to.
#include "AccountLogInFixture.h"

#include "entrance/ReleaseScene_CharacterLogin.h"
#include "entrance/ReleaseScene_CharcterMake.h"
#include "entrance/character_make/CharacterGenderWindow.h"
#include "network/login/RpcCharCreateReq_Response.h"

#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using jqv::CharacterGenderSelection;
using jqv::CharacterGenderWindow;
using jqv::NotifyWindow;
using jqv::ReleaseScene_CharcterMake;

// Takes character creation from the opening of its scene to the request on the wire and the scene
// that follows. Scene tests start through the account login fixture, open the creation scene with
// openCharacterMake and answer its question with confirm; those that watch the wire log the game
// server in first. Creation answers are fed straight into the login's delegate. The gender window
// is also tested alone, added to the fixture's scene, where its angle, scales and drawing order
// are followed frame by frame.
constexpr std::uint32_t kCreateRequest = 0x1e6bde29;

class CharcterMakeTest : public AccountLogInFixture {
protected:
    // Changes to the scene directly, without passing through the account login. The scene manager
    // owns the result, so the pointer is good only while this scene is current.
    ReleaseScene_CharcterMake* openCharacterMake()
    {
        jqv::SceneManager::changeScene(ReleaseScene_CharcterMake::create(), nullptr);
        EXPECT_TRUE(runUntilScene<ReleaseScene_CharcterMake>());
        ReleaseScene_CharcterMake* pScene = current<ReleaseScene_CharcterMake>();
        // The plate, the gender window and the decide button after the background, then the fade-in.
        harness().runFor(2.25 + 0.9);
        return pScene;
    }

    // Taps decide and answers the question. The text check makes each call also prove that the
    // question appeared; a failed ASSERT returns from this helper only, not from the calling test.
    void confirm(ReleaseScene_CharcterMake* pScene, NotifyWindow::NotifyWindowButtonAction answer)
    {
        tap(pScene->getDecideButton());
        ASSERT_EQ(popUpText(NotifyWindow::kNotifyWindowType_Normal), "Is this you?");
        ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_Normal, answer));
    }

    // Built after the base fixture, whose harness it takes, and destroyed before it.
    testkit::LoggedInGame m_server{harness()};
};

TEST_F(CharcterMakeTest, YesSendsTheCreationWithTheChosenSexTheDefaultNameAndARandomHairAndEye)
{
    startAccountLogIn(true);
    // Comes before the scene opens: without a logged-in server, Yes sends nothing.
    m_server.login();
    ReleaseScene_CharcterMake* pScene = openCharacterMake();
    ASSERT_NE(pScene->getGenderWindow(), nullptr);
    EXPECT_NE(pScene->getChildByTag(ReleaseScene_CharcterMake::kTitlePlateTag), nullptr);
    EXPECT_EQ(pScene->getGenderWindow()->getCurrentGender(), jqv::kGenderMale);
    // Switches from male to female, so that the sex in the request proves the choice and not the
    // starting value.
    pScene->getGenderWindow()->callbackBtn(nullptr, nullptr);
    ASSERT_TRUE(pScene->getDecideButton()->isEnabled());

    // Draws the two numbers the scene will use, then seeds again so that it draws the same ones.
    // Another draw from this generator between the second seeding and the request would shift the
    // sequence and break the last two comparisons.
    srand48(12345);
    const long r1 = lrand48();
    const long r2 = lrand48();
    srand48(12345);
    confirm(pScene, NotifyWindow::kButtonAction_Yes);
    ASSERT_TRUE(m_server.awaitSent(kCreateRequest, 1));

    // Each read moves on through the message, so the checks below must keep the order of the
    // fields on the wire.
    testkit::GameProcedureReader request = m_server.sent(kCreateRequest).front();
    EXPECT_EQ(request.i32(), 0);
    EXPECT_EQ(request.text(), "Hunter");
    EXPECT_EQ(request.i32(), jqv::kGenderFemale);
    EXPECT_EQ(request.i32(), 1);
    EXPECT_EQ(request.i32(), 1);
    EXPECT_EQ(request.i32(), 1);
    // The remainder by 5 plus 1 keeps the value within 1 to 5: a draw of 12 gives 3.
    EXPECT_EQ(request.i32(), 1 + r1 % 5);
    EXPECT_EQ(request.i32(), 1 + r2 % 5);
    // Nothing may follow the eighth field.
    EXPECT_TRUE(request.atEnd());
    EXPECT_TRUE(pScene->getGenderWindow()->isConfirmed());
    // Decide is disabled after a Yes, which keeps a second tap from sending another creation.
    EXPECT_FALSE(pScene->getDecideButton()->isEnabled());
}

TEST_F(CharcterMakeTest, NoLeavesEverythingAsItWasAndDecideAsksAgain)
{
    startAccountLogIn(true);
    m_server.login();
    ReleaseScene_CharcterMake* pScene = openCharacterMake();
    confirm(pScene, NotifyWindow::kButtonAction_No);
    // Gives a wrongly sent request time to reach the server before the list is found empty.
    harness().runFor(0.5);
    EXPECT_TRUE(m_server.sent(kCreateRequest).empty());
    EXPECT_FALSE(pScene->getGenderWindow()->isConfirmed());
    EXPECT_TRUE(pScene->getDecideButton()->isEnabled());
    // The second round is a check in itself, as confirm fails if the question does not come up
    // again.
    confirm(pScene, NotifyWindow::kButtonAction_No);
}

TEST_F(CharcterMakeTest, AnEmptyConfirmationTextMakesDecideDoNothing)
{
    // The texts are replaced before the start, so that the scene opens with them.
    m_characterMakeTexts = R"({"character_sex_confirm": "", "default_character_name": "Hunter"})";
    startAccountLogIn(true);
    ReleaseScene_CharcterMake* pScene = openCharacterMake();
    tap(pScene->getDecideButton());
    harness().runFor(0.5);
    EXPECT_EQ(popUp(NotifyWindow::kNotifyWindowType_Normal), nullptr);
}

TEST_F(CharcterMakeTest, WithoutAGameServerYesSendsNothingAndTheSceneWaits)
{
    startAccountLogIn(true);
    ReleaseScene_CharcterMake* pScene = openCharacterMake();
    confirm(pScene, NotifyWindow::kButtonAction_Yes);
    harness().runFor(0.5);
    EXPECT_EQ(current<ReleaseScene_CharcterMake>(), pScene);
    // The choice counts as confirmed even though nothing could be sent.
    EXPECT_TRUE(pScene->getGenderWindow()->isConfirmed());
}

TEST_F(CharcterMakeTest, ASuccessfulCreationLeadsToTheCharacterLoginAndAnErrorOnlyLogs)
{
    startAccountLogIn(true);
    ReleaseScene_CharcterMake* pScene = openCharacterMake();
    engine::RefPtr<jqv::RpcCharCreateReq_Response> pAnswer(jqv::RpcCharCreateReq_Response::create());
    pAnswer->eResult.value = GmClProto::e_GmClCharCreateResult::E_GMCL_CHAR_CREATE_RESULT_DUPLICATION;
    jqv::login::characterCreateDelegate()(pAnswer.get());
    // A missing answer must be logged like an error result, without ending the scene.
    jqv::login::characterCreateDelegate()(nullptr);
    harness().runFor(0.5);
    EXPECT_EQ(current<ReleaseScene_CharcterMake>(), pScene);
    EXPECT_TRUE(log().contains("[Scene][Error] C_GMCL_CHAR_CREATE_REQ_Response: error "
                               "result(E_GMCL_CHAR_CREATE_RESULT_DUPLICATION)"));
    EXPECT_TRUE(log().contains("[Scene][Error] [ReleaseScene_CharcterMake] Wrong response type."));

    // The same answer object is reused, so the result value alone makes the difference between
    // staying and moving on.
    pAnswer->eResult.value = GmClProto::e_GmClCharCreateResult::E_GMCL_CHAR_CREATE_RESULT_SUCCESS;
    jqv::login::characterCreateDelegate()(pAnswer.get());
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_CharacterLogin>());
}

class GenderWindowTest : public AccountLogInFixture {};

TEST_F(GenderWindowTest, TheImagePathsCarryTheGenderNumberAndTheImageNumber)
{
    // Gender 0 gives 01 and 1 gives 02; 7, which is no valid gender, also ends at 02. The image
    // number is used as it is, in two digits.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 1, "gui/characreate/charaselect_01_01.png"},
        {1, 3, "gui/characreate/charaselect_02_03.png"},
        {7, 2, "gui/characreate/charaselect_02_02.png"},
    };
    for (const auto& [gender, image, path] : cases) {
        EXPECT_EQ(CharacterGenderSelection::getImagePath(gender, image), path);
    }
}

TEST_F(GenderWindowTest, TheCarouselClosesOnTheTargetsOfTheChosenGenderAndOfTheConfirmation)
{
    startAccountLogIn(true);
    engine::RefPtr<CharacterGenderWindow> pWindow(CharacterGenderWindow::create());
    ASSERT_TRUE(pWindow);
    // Before it enters a scene the window reports female; the switch to male comes with the start
    // that follows.
    EXPECT_EQ(pWindow->getCurrentGender(), jqv::kGenderFemale);
    scene().addChild(pWindow.get());
    harness().runFor(0.6);
    // The start shows gender 0 first.
    EXPECT_EQ(pWindow->getCurrentGender(), jqv::kGenderMale);
    EXPECT_TRUE(pWindow->getButton(true)->isVisible());

    // The steps build on each other: the window settles at -150 for male, turns to -30 for female
    // and goes to 0 on confirmation.
    const struct {
        bool switchGender;
        bool confirm;
        float angle;
        float chosenScale;
    } steps[] = {{false, false, -150.0f, 1.0f}, {true, false, -30.0f, 1.0f}, {false, true, 0.0f, 1.0f}};
    for (const auto& step : steps) {
        if (step.switchGender) {
            pWindow->callbackBtn(nullptr, nullptr);
        }
        if (step.confirm) {
            pWindow->onConfirmGenderSelection();
        }
        // With 17.5 percent of the way closed per frame, 120 frames leave about a ten-billionth of
        // it, far below the tolerance.
        harness().step(120);
        EXPECT_NEAR(pWindow->getAngle(), step.angle, 0.01f);
        CharacterGenderSelection* pChosen = pWindow->getSelection(pWindow->getCurrentGender());
        // The two genders are 0 and 1, so subtracting from 1 gives the other one.
        CharacterGenderSelection* pOther = pWindow->getSelection(1 - pWindow->getCurrentGender());
        EXPECT_NEAR(pChosen->getScaleX(), step.chosenScale, 0.001f);
        EXPECT_NEAR(pOther->getScaleX(), 0.65f, 0.001f);
        EXPECT_GT(pChosen->getLocalZOrder(), pOther->getLocalZOrder());
    }
    EXPECT_FALSE(pWindow->getButton(false)->isTouchEnabled());
    pWindow->removeFromParent();
}

TEST_F(GenderWindowTest, OneFrameClosesSeventeenAndAHalfPercentOfTheWay)
{
    startAccountLogIn(true);
    engine::RefPtr<CharacterGenderWindow> pWindow(CharacterGenderWindow::create());
    scene().addChild(pWindow.get());
    // Started by hand so that the frames can be counted from the first update.
    pWindow->startActive();
    // The elapsed time is 0 and the angle still moves: the easing goes by calls of update, not by
    // time.
    pWindow->update(0.0f);
    EXPECT_NEAR(pWindow->getAngle(), -150.0f * 0.175f, 0.001f);
    pWindow->update(0.0f);
    // The first call goes from 0 to -26.25; the second closes 17.5 percent of the remaining
    // -123.75 and reaches about -47.906.
    EXPECT_NEAR(pWindow->getAngle(), -150.0f * 0.175f + (-150.0f + 150.0f * 0.175f) * 0.175f, 0.001f);
    pWindow->removeFromParent();
}

} // namespace
