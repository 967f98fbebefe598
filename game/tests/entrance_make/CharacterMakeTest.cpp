// The look change the server opens: the window from the server's window-open, the name check, the
// modification and the paid modification on the wire, the server window's answers, the part tabs and
// the choice of a part.
#include "../hud/FrontHudFiles.h"
#include "CharacterMakeFixture.h"

#include "base/object/CCCapsule.h"
#include "entrance_make/CharMakeInputDelegate.h"
#include "entrance_make/CharacterMakePartIcon.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "hud/DefaultFrontHUD.h"
#include "item_select/avatar/EquipmentAvatarView.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using jqv::CharacterMake;
using jqv::CharacterMakePartIcon;
using jqv::CharacterMakePaymentConfirm;
using jqv::NotifyWindow;
using testkit::GameProcedureReader;
using testkit::GameProcedureWriter;

class CharacterMakeTest : public CharacterMakeFixture {
protected:
    // Logs in before the window-open is served, so that the window's requests have a server to go
    // to. The returned pointer can be null after a failed check, as EXPECT doesn't stop the test.
    std::shared_ptr<CharacterMake> openLoggedIn(int windowID)
    {
        startMake();
        m_server.login();
        std::shared_ptr<CharacterMake> pWindow = serveWindowOpen(windowID);
        EXPECT_NE(pWindow, nullptr);
        return pWindow;
    }

    // Uses a real tap, so a disabled or covered button would not decide; the frame after it lets
    // the tap take effect.
    void decide(CharacterMake& window)
    {
        tapOn(window.getYesButton());
        harness().step();
    }

    // Switches to the part's tab first, because the icon list holds just the icons of the current
    // tab. The index counts from 1 and the list from 0, so hair 7 is taken from position 6.
    static void choose(CharacterMake& window, CharacterMake::PartType type, int index)
    {
        engine::RefPtr<jqv::gui::EventArgs> pTab(jqv::gui::EventArgs::create());
        pTab->pData = jqv::CCCapsule<CharacterMake::PartType>::create(type);
        window.callbackTabPart(nullptr, pTab.get());
        window.getPartIcons().at(index - 1)->getSelectButton()->notifyEventHandlers(
            jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // The server window's answer: the script UID, the control and the entered text.
    void expectWindowAnswer(int control, const std::string& name)
    {
        // Reads the first response of the test, so it fits tests in which the window answers once.
        // A failed ASSERT leaves this helper alone and the calling test goes on.
        ASSERT_TRUE(waitFor(kWindowOpenResponse));
        GameProcedureReader answer = received(kWindowOpenResponse).front();
        EXPECT_EQ(answer.i32(), kScriptHigh);
        EXPECT_EQ(answer.i32(), kScriptLow);
        EXPECT_EQ(answer.i32(), control);
        EXPECT_EQ(answer.text(), name);
        EXPECT_TRUE(answer.atEnd());
    }

    // The cuid, the name and the look numbers every modification request starts with.
    static void expectLook(GameProcedureReader& request, const std::string& name, int hair, int eye)
    {
        // The reader is taken by reference, so after these fields the caller can go on with what
        // follows: the end for the free change, the account fields for the paid one. Just name,
        // hair and eye vary; the other numbers are the own character's and must arrive unchanged.
        EXPECT_EQ(request.i32(), 5);
        EXPECT_EQ(request.i32(), 9);
        EXPECT_EQ(request.text(), name);
        EXPECT_EQ(request.i32(), 0) << "sex";
        EXPECT_EQ(request.i32(), 2) << "skin colour";
        EXPECT_EQ(request.i32(), 3) << "hair colour";
        EXPECT_EQ(request.i32(), 5) << "eye colour";
        EXPECT_EQ(request.i32(), hair);
        EXPECT_EQ(request.i32(), eye);
    }
};

TEST_F(CharacterMakeTest, TheServerOpensTheWindowOfEitherIdInItsStartingState)
{
    for (const int windowID : {CharacterMake::kNameCheckWindow, CharacterMake::kPaymentWindow}) {
        SCOPED_TRACE(windowID);
        // The game is started and logged in once, on the first pass; the second window opens in
        // the same session.
        if (windowID == CharacterMake::kNameCheckWindow) {
            startMake();
            m_server.login();
        }
        const std::shared_ptr<CharacterMake> pWindow = serveWindowOpen(windowID);
        ASSERT_NE(pWindow, nullptr);
        // The paid window can be cancelled and shows the own name locked, while the name check
        // window has no cancel button and waits for a name to be typed.
        const bool paid = windowID == CharacterMake::kPaymentWindow;
        EXPECT_EQ(pWindow->getWindowID(), windowID);
        const std::uint32_t bits = pWindow->getAttributes();
        EXPECT_EQ(bits & jqv::gui::kWindowAttribute_Opaque, 0u);
        EXPECT_NE(bits & jqv::gui::kWindowAttribute_BlackBackground, 0u);
        EXPECT_NE(bits & jqv::gui::kWindowAttribute_Exclusive, 0u);
        EXPECT_EQ(pWindow->getNoButton()->isVisible(), paid);
        EXPECT_EQ(pWindow->getNameInput()->getText(), paid ? "Aster" : "");
        EXPECT_EQ(pWindow->getNameInput()->isTouchEnabled(), !paid);
        EXPECT_EQ(pWindow->getTabBar()->getActivateTab(), pWindow->getTab(CharacterMake::kPartType_Hair));
        EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
        EXPECT_EQ(pWindow->getWorkingShape().getSites().at(0).getUpperID(), 0) << "head equipment off";
        EXPECT_EQ(pWindow->getWorkingShape().getSites().at(1).getUpperID(), 0) << "face equipment off";
        EXPECT_EQ(pWindow->getWorkingShape().getSites().at(2).getUpperID(), 103);
        ASSERT_NE(pWindow->getAvatarView(), nullptr);
        EXPECT_EQ(pWindow->getAvatarView()->getRoot()->getName(), "groupAvater");
        EXPECT_NE(pWindow->getInputDelegate(), nullptr);
        // Removes the window at once, so that the next serveWindowOpen can't find this one and
        // take it for the new one.
        jqv::gui::WindowManager::terminateAllWindowSync();
        harness().step();
    }
}

// Walks the free change from end to end: name check, the server's approval, the player's yes, the
// modification, then the answer to the server's window-open. Each step waits for the one before,
// so a request sent too early or with the wrong fields fails where it happens.
TEST_F(CharacterMakeTest, ARenameIsCheckedConfirmedSentAndAnsweredWith500)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kNameCheckWindow);
    choose(*pWindow, CharacterMake::kPartType_Hair, 7);
    choose(*pWindow, CharacterMake::kPartType_Face, 3);
    pWindow->getNameInput()->setText("Rin");
    decide(*pWindow);
    // The button is off from the decision on, which keeps a second tap from sending another check
    // while the first is under way.
    EXPECT_FALSE(pWindow->getYesButton()->isEnabled());
    ASSERT_TRUE(waitFor(kNameCheck));
    GameProcedureReader check = received(kNameCheck).front();
    EXPECT_EQ(check.text(), "Rin");
    EXPECT_TRUE(check.atEnd());

    // The name may be used and is found 0 times, the one combination that leads on to the
    // confirmation.
    serve(GameProcedureWriter(kNameCheckAnswer).boolean(true).text("Rin").i32(0));
    ASSERT_TRUE(harness().runUntil([] { return popUp() != nullptr; }));
    EXPECT_EQ(popUpText(), "Change to Rin?");
    ASSERT_TRUE(answerPopUp(NotifyWindow::kButtonAction_Yes));
    ASSERT_TRUE(waitFor(kModify));
    GameProcedureReader modify = received(kModify).front();
    expectLook(modify, "Rin", 7, 3);
    // The free request ends after the look; the open ID and token belong to the paid request
    // alone.
    EXPECT_TRUE(modify.atEnd());
    EXPECT_FALSE(pWindow->getYesButton()->isEnabled()) << "until the answer";

    serve(GameProcedureWriter(kModifyAnswer).i32(CharacterMake::kModifyResult_Success));
    expectWindowAnswer(CharacterMake::kAnswerSuccess, "Rin");
    EXPECT_TRUE(harness().runUntil([] { return window() == nullptr; }, 200));
    EXPECT_TRUE(received(kPaymentModify).empty());
}

TEST_F(CharacterMakeTest, TheNameCheckRefusalsAndAnEmptyNameShowTheirMessagesAndGiveTheButtonsBack)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kNameCheckWindow);
    // A name that may not be used gives the ban message whatever the count is, as the rows with 0
    // and 2 show. The count matters just for an allowed name, where 1 means that it is taken.
    const std::tuple<bool, int, const char*> answers[] = {
        {false, 0, "Rin is not allowed."},
        {false, 2, "Rin is not allowed."},
        {true, 1, "Rin is taken."},
    };
    std::size_t checks = 0;
    for (const auto& [canUse, count, text] : answers) {
        SCOPED_TRACE(text);
        pWindow->getNameInput()->setText("Rin");
        decide(*pWindow);
        // The count rises with each round, since waitFor counts from the start of the test;
        // waiting for 1 would pass at once in the second round.
        ASSERT_TRUE(waitFor(kNameCheck, ++checks));
        serve(GameProcedureWriter(kNameCheckAnswer).boolean(canUse).text("").i32(count));
        ASSERT_TRUE(harness().runUntil([] { return popUp() != nullptr; }));
        EXPECT_EQ(popUpText(), text);
        // The button stays off while the message stands and comes back when the message is closed.
        EXPECT_FALSE(pWindow->getYesButton()->isEnabled());
        ASSERT_TRUE(answerPopUp(NotifyWindow::kButtonAction_Close));
        EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
    }
    // An empty name is refused by the window itself: the message shows without a check being sent,
    // and the number of checks stays at 3.
    pWindow->getNameInput()->setText("");
    decide(*pWindow);
    EXPECT_EQ(popUpText(), "Enter a name.");
    ASSERT_TRUE(answerPopUp(NotifyWindow::kButtonAction_Close));
    // Gives a request that should not exist time to arrive before the counts are read.
    harness().runFor(0.2);
    EXPECT_EQ(received(kNameCheck).size(), checks);
    EXPECT_TRUE(received(kModify).empty());
}

TEST_F(CharacterMakeTest, APaidChangeSkipsTheNameCheckConfirmsThePriceAndSendsThePaymentRequest)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kPaymentWindow);
    choose(*pWindow, CharacterMake::kPartType_Hair, 12);
    decide(*pWindow);
    // The confirmation is opened by the decision and gets one more frame before it is searched
    // for.
    harness().step();
    const std::shared_ptr<CharacterMakePaymentConfirm> pConfirm = confirmWindow();
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_EQ(pConfirm->getPriceLabel()->getText(), " 300 ");
    // The own character's 100 and 250 points are added, and 350 covers the price of 300, so yes is
    // offered.
    EXPECT_EQ(pConfirm->getCountLabel()->getText(), "350");
    EXPECT_EQ(pConfirm->getConfirmLabel()->getText(), "Pay for the change?");
    EXPECT_EQ(pConfirm->getName(), "Aster");
    EXPECT_TRUE(pConfirm->getYesButton()->isEnabled());
    EXPECT_FALSE(pWindow->getYesButton()->isEnabled());

    // Yes is called twice on purpose: the confirmation is still there while it closes, and the
    // second call must not send a second payment. The count of 1 is checked after the window has
    // gone.
    pConfirm->onTapYes(nullptr, nullptr);
    pConfirm->onTapYes(nullptr, nullptr);
    ASSERT_TRUE(waitFor(kPaymentModify));
    EXPECT_TRUE(log().contains("[Network][Debug] C_GMCL_TW_PAYMENT_CHAR_MODIFY_REQ calling"));
    GameProcedureReader request = received(kPaymentModify).front();
    expectLook(request, "Aster", 12, kOwnEye);
    // After the shared look fields the paid request carries the open ID, the platform number and
    // the access token, in this order.
    EXPECT_EQ(request.text(), queldaWrapper::GetOpenID());
    EXPECT_EQ(request.i32(), 2) << "Android";
    EXPECT_EQ(request.text(), queldaWrapper::GetAccessToken());
    EXPECT_TRUE(request.atEnd());
    EXPECT_TRUE(received(kNameCheck).empty());
    EXPECT_TRUE(harness().runUntil([] { return confirmWindow() == nullptr; }, 200));
    EXPECT_EQ(received(kPaymentModify).size(), 1u) << "one answer per opening";

    serve(GameProcedureWriter(kPaymentModifyAnswer).i32(CharacterMake::kModifyResult_Success));
    expectWindowAnswer(CharacterMake::kAnswerSuccess, "Aster");
    EXPECT_TRUE(harness().runUntil([] { return window() == nullptr; }, 200));
}

TEST_F(CharacterMakeTest, NoOnThePaymentConfirmationGivesTheButtonsBackAndSendsNothing)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kPaymentWindow);
    decide(*pWindow);
    harness().step();
    ASSERT_NE(confirmWindow(), nullptr);
    // No gives the make window its button back at once, without waiting for the confirmation's
    // closing animation.
    confirmWindow()->onTapNo(nullptr, nullptr);
    EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
    EXPECT_TRUE(harness().runUntil([] { return confirmWindow() == nullptr; }, 200));
    harness().runFor(0.2);
    EXPECT_TRUE(received(kPaymentModify).empty());
    // The make window is still the same one, so the player can change the look and decide again.
    EXPECT_EQ(window(), pWindow);
}

// A confirmation left behind would answer to a window that no longer exists, so it has to go with
// its owner. Closing this way sends neither a payment nor a response to the server's window-open.
TEST_F(CharacterMakeTest, ClosingTheWindowClosesItsOpenPaymentConfirmation)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kPaymentWindow);
    decide(*pWindow);
    harness().step();
    ASSERT_NE(confirmWindow(), nullptr);
    jqv::gui::WindowManager::closeWindow(pWindow);
    EXPECT_TRUE(harness().runUntil([] { return window() == nullptr && confirmWindow() == nullptr; }, 120));
    EXPECT_TRUE(received(kPaymentModify).empty());
    EXPECT_TRUE(received(kWindowOpenResponse).empty());
}

TEST_F(CharacterMakeTest, CancelAnswers300AndClosesOnlyThePaidWindow)
{
    startMake();
    m_server.login();
    // The name check window comes first, while no response has been sent yet; that is what makes
    // the empty check in its branch meaningful.
    for (const int windowID : {CharacterMake::kNameCheckWindow, CharacterMake::kPaymentWindow}) {
        SCOPED_TRACE(windowID);
        const std::shared_ptr<CharacterMake> pWindow = serveWindowOpen(windowID);
        ASSERT_NE(pWindow, nullptr);
        // Calls the handler directly, because the name check window hides its cancel button and
        // could not be tapped there.
        pWindow->callbackBtnNo(nullptr, nullptr);
        harness().runFor(0.2);
        if (windowID == CharacterMake::kNameCheckWindow) {
            EXPECT_EQ(window(), pWindow);
            EXPECT_TRUE(received(kWindowOpenResponse).empty());
            // The name check window ignored the cancel and is still open, so it is removed by hand
            // before the paid one is served.
            jqv::gui::WindowManager::terminateAllWindowSync();
            harness().step();
        } else {
            expectWindowAnswer(CharacterMake::kAnswerCancel, "Aster");
            EXPECT_EQ(window(), nullptr);
        }
    }
}

// There is no login here, so no request can get through. The window must not wait for an answer
// that can't come: deciding and confirming both leave the button usable, and cancelling the paid
// window still closes it.
TEST_F(CharacterMakeTest, WithoutAGameServerCancelStillClosesAndDecideGivesTheButtonsBack)
{
    startMake();
    const std::shared_ptr<CharacterMake> pWindow = jqv::gui::WindowManager::createWindowDirect<CharacterMake>(
        engine::Rect(), GmClProto::t_ScriptUID(1, 2), 120);
    ASSERT_NE(pWindow, nullptr);
    pWindow->getNameInput()->setText("Rin");
    pWindow->callbackBtnYes(nullptr, nullptr);
    EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
    // Stands in for the yes of the name confirmation, the second place where a request would be
    // sent.
    pWindow->callbackBtnPopMessageConfirm(NotifyWindow::kButtonAction_Yes);
    EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
    jqv::gui::WindowManager::terminateAllWindowSync();
    const std::shared_ptr<CharacterMake> pPaid = jqv::gui::WindowManager::createWindowDirect<CharacterMake>(
        engine::Rect(), GmClProto::t_ScriptUID(1, 2), 121);
    ASSERT_NE(pPaid, nullptr);
    pPaid->callbackBtnNo(nullptr, nullptr);
    EXPECT_TRUE(harness().runUntil([] { return window() == nullptr; }, 60));
}

TEST_F(CharacterMakeTest, EachFailedModificationShowsItsMessageAndAnUnknownResultNothing)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kNameCheckWindow);
    pWindow->getNameInput()->setText("Rin");
    // The typed name fills the messages that have a %s, and "The name is taken." has none. Result
    // 5 has no message, so the empty text means that no pop-up opened.
    const std::pair<int, const char*> results[] = {
        {0, "Failed for Rin."},
        {2, "Bad look for Rin."},
        {3, "Rin looks the same."},
        {4, "The name is taken."},
        {5, ""},
    };
    for (const auto& [result, text] : results) {
        SCOPED_TRACE(result);
        // Switched off by hand, as if a request were under way, so that the button's return marks
        // the moment the answer was handled.
        pWindow->buttonEnabled(false);
        // Even results come as the free answer and odd ones as the paid answer, which shows that
        // both answers lead to the same messages whichever window is open.
        serve(GameProcedureWriter(result % 2 == 0 ? kModifyAnswer : kPaymentModifyAnswer).i32(result));
        ASSERT_TRUE(harness().runUntil([&] { return pWindow->getYesButton()->isEnabled(); }));
        EXPECT_EQ(popUpText(), text);
        if (popUp()) {
            answerPopUp(NotifyWindow::kButtonAction_Close);
        }
    }
    EXPECT_EQ(window(), pWindow);
    EXPECT_TRUE(received(kWindowOpenResponse).empty());
}

TEST_F(CharacterMakeTest, AMessageTextWithOtherConversionsIsShownAsWritten)
{
    // Has to be set before openLoggedIn, which loads the texts. Used as a printf format with just
    // the name, this text would read arguments that were not passed.
    m_texts = R"({"charactermake_message": {"ban": "%s %n%d%s refused"}})";
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kNameCheckWindow);
    pWindow->getNameInput()->setText("Rin");
    decide(*pWindow);
    ASSERT_TRUE(waitFor(kNameCheck));
    serve(GameProcedureWriter(kNameCheckAnswer).boolean(false).text("").i32(0));
    ASSERT_TRUE(harness().runUntil([] { return popUp() != nullptr; }));
    // The name takes the first conversion; the others stay as written.
    EXPECT_EQ(popUpText(), "Rin %n%d%s refused");
    // The text holds a second %s and other conversions, so it is reported in the log but still
    // shown.
    EXPECT_TRUE(log().contains("charactermake_message.ban is not a text with one %s"));
}

TEST_F(CharacterMakeTest, EachTabListsItsIconsInRowsOfFiveWithTheCurrentPartSelected)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kNameCheckWindow);
    // Rows are the icons divided by five, rounded up: 30 give 6, 10 give 2 and 3 give 1. Just the
    // hair tab's six rows bring the scroll bar. Icon numbers start at 1, so selected 0 means that
    // no icon of a colour tab is marked.
    const struct {
        CharacterMake::PartType type;
        std::size_t icons;
        std::size_t rows;
        unsigned bar;
        int selected;
        bool picture;
    } tabs[] = {
        {CharacterMake::kPartType_Hair, 30, 6, jqv::gui::ScrollArea::kScrollBar_Visible, kOwnHair, true},
        {CharacterMake::kPartType_HairColor, 10, 2, jqv::gui::ScrollArea::kScrollBar_Invisible, 0, false},
        {CharacterMake::kPartType_Face, 10, 2, jqv::gui::ScrollArea::kScrollBar_Invisible, kOwnEye, true},
        {CharacterMake::kPartType_EyeColor, 10, 2, jqv::gui::ScrollArea::kScrollBar_Invisible, 0, false},
        {CharacterMake::kPartType_BodyColor, 3, 1, jqv::gui::ScrollArea::kScrollBar_Invisible, 0, false},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.type);
        engine::RefPtr<jqv::gui::EventArgs> pArgs(jqv::gui::EventArgs::create());
        pArgs->pData = jqv::CCCapsule<CharacterMake::PartType>::create(tab.type);
        pWindow->callbackTabPart(nullptr, pArgs.get());
        EXPECT_EQ(pWindow->getPartType(), tab.type);
        ASSERT_EQ(pWindow->getPartIcons().size(), tab.icons);
        EXPECT_EQ(pWindow->getPartIconList()->getChildComponents()->size(), tab.rows);
        EXPECT_EQ(pWindow->getPartIconList()->getScrollBarType(), tab.bar);
        for (const auto& pIcon : pWindow->getPartIcons()) {
            // Compares each icon's own number with the expected one, so a second marked icon fails
            // as well as a missing mark.
            EXPECT_EQ(pIcon->isSelected(), pIcon->getIndex() == tab.selected) << pIcon->getIndex();
            EXPECT_EQ(pIcon->getImagePart()->isVisible(), tab.picture);
            EXPECT_EQ(pIcon->getColorPalette()->isVisible(), !tab.picture);
        }
        const auto& pLast = pWindow->getPartIcons().back();
        EXPECT_EQ(pLast->getIndex(), static_cast<int>(tab.icons));
        // The last icon has to hang in the last row, which shows that the rows were filled in
        // order.
        EXPECT_EQ(pLast->getLayout()->getParent(),
                  pWindow->getPartIconList()->getChildComponents()->back().get())
            << "the last row";
    }
    // The capsule holds an int and not a PartType, so the callback can't take a type from it and
    // the last chosen tab stays.
    engine::RefPtr<jqv::gui::EventArgs> pBad(jqv::gui::EventArgs::create());
    pBad->pData = jqv::CCCapsule<int>::create(7);
    pWindow->callbackTabPart(nullptr, pBad.get());
    EXPECT_EQ(pWindow->getPartType(), CharacterMake::kPartType_BodyColor);
}

TEST_F(CharacterMakeTest, ChoosingAPartSelectsOnlyItAndChangesOnlyThatPartOfTheWorkingShape)
{
    const std::shared_ptr<CharacterMake> pWindow = openLoggedIn(CharacterMake::kNameCheckWindow);
    choose(*pWindow, CharacterMake::kPartType_Hair, 9);
    for (const auto& pIcon : pWindow->getPartIcons()) {
        EXPECT_EQ(pIcon->isSelected(), pIcon->getIndex() == 9) << pIcon->getIndex();
    }
    const jqv::ShapeInfo& shape = pWindow->getWorkingShape();
    EXPECT_EQ(shape.getHair().getID(), 9);
    // The second hair number keeps the own character's 6, and the eye keeps its 2: a choice
    // replaces one number and leaves its neighbours alone.
    EXPECT_EQ(shape.getHair2().getID(), 6);
    EXPECT_EQ(shape.getEye().getID(), kOwnEye);
    // The working shape is drawn larger than the character: 1.25 * 1.5 = 1.875.
    EXPECT_FLOAT_EQ(shape.getScale(), 1.25f * 1.5f);
    EXPECT_EQ(shape.getSites().at(0).getUpperID(), 0);
    // A second tap on the chosen icon keeps it chosen.
    pWindow->getPartIcons().at(8)->getSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                                                          nullptr);
    EXPECT_TRUE(pWindow->getPartIcons().at(8)->isSelected());
    choose(*pWindow, CharacterMake::kPartType_Face, 5);
    // The face tab changes the shape's eye number, while the second eye number stays 8 and the
    // hair chosen before stays 9.
    EXPECT_EQ(pWindow->getWorkingShape().getEye().getID(), 5);
    EXPECT_EQ(pWindow->getWorkingShape().getEye2().getID(), 8);
    EXPECT_EQ(pWindow->getWorkingShape().getHair().getID(), 9);
    choose(*pWindow, CharacterMake::kPartType_HairColor, 4);
    EXPECT_EQ(pWindow->getWorkingShape().getHairColor().getID(), 3) << "colours are listed, not applied";
}

// The window in the field, where the front HUD stands: made on the window's first use of it.
class CharacterMakeInTheFieldTest : public CharacterMakeTest {
protected:
    // Runs before the fixture's destructor, so the windows have to be removed here already: they
    // take their place from the front HUD, which is ended next.
    ~CharacterMakeInTheFieldTest() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::DefaultFrontHUD::terminate();
    }
};

TEST_F(CharacterMakeInTheFieldTest, TheServersEmptyRectangleBecomesTheFrontHudsContentArea)
{
    // The front HUD's layouts: the window asks for the HUD, which is made on first use.
    hudfiles::addFrontHud(package());
    startMake();
    m_server.login();
    for (const int windowID : {CharacterMake::kNameCheckWindow, CharacterMake::kPaymentWindow}) {
        SCOPED_TRACE(windowID);
        const std::shared_ptr<CharacterMake> pWindow = serveWindowOpen(windowID);
        ASSERT_NE(pWindow, nullptr);
        // The window's opening is what made the front HUD, so this has to be checked after
        // serveWindowOpen.
        ASSERT_TRUE(jqv::DefaultFrontHUD::isInitialize());
        const engine::Rect content = jqv::DefaultFrontHUD::getInstance()->getTargetRect();
        // Without these two checks an empty content area would equal an empty window rectangle and
        // the comparison would prove nothing.
        EXPECT_GT(content.size.width, 0.0f);
        EXPECT_GT(content.size.height, 0.0f);
        EXPECT_TRUE(pWindow->getLayoutRect().equals(content));
        // Its bottom edge stands at the content area's top.
        EXPECT_FLOAT_EQ(pWindow->getAnchorRect().bottom, content.getMaxY());
        // Clears the first window but leaves the front HUD, so the second pass also covers a HUD
        // that already exists.
        jqv::gui::WindowManager::terminateAllWindowSync();
        harness().step();
    }
}

// A make window can't show the look without the avatar's group, so creation gives null. The same
// has to hold when the server asks for the window: nothing opens, and the wait in serveWindowOpen
// runs through its 30 frames.
TEST_F(CharacterMakeTest, ALayoutWithoutTheAvatarPartOpensNoWindow)
{
    startMake("groupAvater");
    m_server.login();
    EXPECT_EQ(CharacterMake::create(engine::Rect(), GmClProto::t_ScriptUID(), 120), nullptr);
    EXPECT_EQ(serveWindowOpen(CharacterMake::kNameCheckWindow), nullptr);
}

} // namespace
