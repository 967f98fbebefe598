// The continue screen: its countdown on the bout's sequence clock, its layout while counting, and
// the one paid continue request a tap sends to the scripted game server.
#include "../CommandFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleSystem.h"
#include "battle/ui/ContinueScreen.h"
#include "character/OwnManager.h"
#include "engine/text/TextLabel.h"
#include "game/testing/login/LoggedInGame.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::ContinueScreen;
using jqv::gui::WindowManager;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Runs the continue screen under a window manager linked to the scene, in a bout with the party
// present and a scripted game server logged in. The tests open the screen through the manager,
// start its countdown with an end time on the bout's clock, and step frames to follow its digits,
// layout and closing. A tap travels through the button to the server, whose record of sent
// procedures gives the number of requests and their fields. This function adds the four pictures;
// one fixture leaves them out to see creation fail.
void continueFiles(resourcetest::StorageContents& files)
{
    for (const char* pPath : {ContinueScreen::kTitlePath, ContinueScreen::kMessagePath,
                              ContinueScreen::kPriceIconPath, ContinueScreen::kButtonPath}) {
        files.file(pPath, avatartest::png(40, 40, {200, 200, 200, 255}));
    }
}

// The high half comes first, and each call moves the reader on, so calls must follow the order of
// the fields. Casting each half to unsigned before widening prevents sign extension: a low half
// read as -1 would otherwise set all the upper bits too.
std::uint64_t pairOf(testkit::GameProcedureReader& reader)
{
    const auto high = static_cast<std::uint32_t>(reader.i32());
    const auto low = static_cast<std::uint32_t>(reader.i32());
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

class ContinueScreenTest : public battletest::CommandFixture {
protected:
    explicit ContinueScreenTest(const AddFiles& files = &continueFiles) : CommandFixture(nullptr, files)
    {
        // The manager starts before a root window is linked to it, and the root is on the scene by
        // then. The root takes the visible size so that screens are laid out against the full
        // view.
        WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindows->setContentSize(m_harness.director().getVisibleSize());
        m_harness.scene().addChild(m_pWindows.get(), 2);
        WindowManager::linkToRender(m_pWindows);
        m_server.login();
        appearParty();
        EXPECT_TRUE(waitForBout());
        addItem(0x10, 0, 1, {skill(11, 1, 0, 600000)});
    }

    ~ContinueScreenTest() override
    {
        // Windows are closed while the manager still has its root. The root is then unlinked and
        // removed, and the manager ends last.
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        WindowManager::terminate();
    }

    // The new window is not handed back by the call that makes it, so it is searched for while
    // frames run. If it does not turn up within the limit the result is null, which callers must
    // check.
    std::shared_ptr<ContinueScreen> open()
    {
        WindowManager::createWindow<ContinueScreen>({});
        std::shared_ptr<ContinueScreen> pScreen;
        m_harness.runUntil(
            [&pScreen] {
                pScreen = WindowManager::searchWindow<ContinueScreen>();
                return pScreen != nullptr;
            },
            10);
        return pScreen;
    }

    // The digit lit most, or -1 when none is.
    static int brightest(const ContinueScreen& screen)
    {
        int found = -1;
        int best = 0;
        for (int index = 0; index < ContinueScreen::kDigitCount; ++index) {
            const int opacity = screen.getDigit(index)->getOpacity();
            // Starting from 0 with a strict comparison means a fully transparent digit is never
            // chosen, and of two equally lit digits the lower index is kept.
            if (opacity > best) {
                best = opacity;
                found = index;
            }
        }
        return found;
    }

    // Counts what was sent over the whole test, not since the last call; the second request
    // therefore brings the count to 2.
    std::size_t continueRequests() const
    {
        return m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ).size();
    }

    void tapButton(const ContinueScreen& screen)
    {
        const jqv::gui::Button& button = *screen.getButton();
        const engine::Size size = button.getContentSize();
        // The centre is converted from the button's own space at the moment of the tap, so it
        // stays right after the layout has moved the button.
        m_harness.tap(button.convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }

    // Built on the harness of the base fixture, which is complete before this member starts, and
    // destroyed after the root window declared below it.
    testkit::LoggedInGame m_server{m_harness};
    std::shared_ptr<jqv::gui::Window> m_pWindows;
};

class ContinueScreenWithoutButtonTest : public ContinueScreenTest {
protected:
    // A null function adds no pictures, so the button's picture is not in the package.
    ContinueScreenWithoutButtonTest() : ContinueScreenTest(nullptr) {}
};

TEST_F(ContinueScreenTest, ATenSecondCountdownShowsNineToZeroOneDigitASecond)
{
    const std::shared_ptr<ContinueScreen> pScreen = open();
    ASSERT_NE(pScreen, nullptr);
    const std::uint64_t start = now();
    pScreen->startCountdown(start + 10000);
    EXPECT_TRUE(pScreen->getNumberWindow()->isVisible());
    // The list starts with the current step and grows when the step changes, so a skipped or
    // repeated digit would show in the comparison.
    std::vector<int> steps{pScreen->getStepIndex()};
    while (now() < start + 10000 && !pScreen->isFadingOut()) {
        m_harness.step();
        if (pScreen->getStepIndex() != steps.back()) {
            steps.push_back(pScreen->getStepIndex());
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    m_harness.runFor(0.5);
    // The index is the step, not the digit shown: step 0 shows 9 and step 9 shows 0, so the digit
    // is 9 minus the index.
    EXPECT_EQ(brightest(*pScreen), 9) << "digit 0";

    // The end time passing closes the screen without the server's word.
    ASSERT_TRUE(m_harness.runUntil([&pScreen] { return pScreen->isFadingOut(); }, 200));
    EXPECT_TRUE(
        m_harness.runUntil([] { return WindowManager::searchWindow<ContinueScreen>() == nullptr; }, 60));
}

TEST_F(ContinueScreenTest, ALateFrameSkipsDigitsAndAfterTheTenthStepNoDigitIsLit)
{
    const std::shared_ptr<ContinueScreen> pScreen = open();
    ASSERT_NE(pScreen, nullptr);
    // An end time a minute away keeps the screen open after the ten digits have run out; with 10 s
    // it would close during the checks below.
    pScreen->startCountdown(now() + 60000);
    ASSERT_TRUE(m_harness.runUntil([&pScreen] { return pScreen->getStepIndex() == 1; }, 120));
    // The next frame comes 2.5 s after the next digit was due.
    m_harness.clock().advance(3.5);
    m_harness.step();
    // Step 1 has just begun, so steps 2, 3 and 4 fall due after 1, 2 and 3 s. A single frame 3.5 s
    // later must take all three.
    EXPECT_EQ(pScreen->getStepIndex(), 4) << "a frame 2.5 s late advances three digits";

    // Step 4 began about half a second ago, so the six steps left to 10 need about 5.5 s, and 7 s
    // covers them.
    m_harness.runFor(7.0);
    EXPECT_EQ(pScreen->getStepIndex(), ContinueScreen::kDigitCount);
    // The last digit needs time to go dark after the final step, so the brightness is read a
    // second later.
    m_harness.runFor(1.0);
    EXPECT_EQ(brightest(*pScreen), -1);
    const float rest = pScreen->getNumberWindow()->getPositionY();
    m_harness.runFor(1.0);
    EXPECT_EQ(pScreen->getNumberWindow()->getPositionY(), rest) << "the strip stops";

    pScreen->stopCountdown();
    EXPECT_FALSE(pScreen->getNumberWindow()->isVisible());
    EXPECT_EQ(pScreen->getStepIndex(), -1);
    pScreen->startCountdown(now() + 10000);
    EXPECT_EQ(pScreen->getStepIndex(), 0) << "a restart begins at 9";
}

TEST_F(ContinueScreenTest, CountingEasesThePanelIntoTheCompactLayout)
{
    const std::shared_ptr<ContinueScreen> pScreen = open();
    ASSERT_NE(pScreen, nullptr);
    const float height = pScreen->getVisibleHeight();
    // Lets the opening movement settle first, so that the later positions can be put down to the
    // countdown alone.
    m_harness.runFor(3.0);
    EXPECT_NEAR(pScreen->getTitle()->getPositionY(), 0.3f * height, 0.5f);
    EXPECT_NEAR(pScreen->getPanel()->getPositionY(), 0.0f, 0.5f);
    pScreen->startCountdown(now() + 60000);
    m_harness.runFor(1.0);
    // For a visible height of 1000 the title goes from 300 to 350 and the panel from 0 to -250.
    // The half-unit tolerance accepts a value that has eased close to its target without meeting
    // it exactly.
    EXPECT_NEAR(pScreen->getTitle()->getPositionY(), 0.35f * height, 0.5f);
    EXPECT_NEAR(pScreen->getPanel()->getPositionY(), -0.25f * height, 0.5f);
    EXPECT_NEAR(pScreen->getMessage()->getAnchorRect().top, -75.0f, 0.5f);
    EXPECT_NEAR(pScreen->getButton()->getAnchorRect().top, 75.0f, 0.5f);
    EXPECT_LT(pScreen->getPanel()->getScaledSize().height, pScreen->getPanel()->getOriginSize().height)
        << "the panel halves its height";
}

TEST_F(ContinueScreenTest, ATapSendsOnePaidRequestAndASecondTapSendsNothing)
{
    jqv::OwnManager::initialize();
    // The two amounts are shown as one sum, 120 + 30 = 150.
    jqv::OwnManager::getInstance()->setPaymentPoint(120, 30);
    m_pBout->setContinuePrice(50);
    const std::shared_ptr<ContinueScreen> pScreen = open();
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->getPoints(), 150);
    EXPECT_EQ(pScreen->getPointsLabel()->getTextLabel()->getString(), "150");
    // The balance is emptied after the screen has opened; the label still reading 150 later proves
    // that it was taken at opening.
    jqv::OwnManager::getInstance()->setPaymentPoint(0, 0);
    pScreen->startCountdown(now() + 60000);

    m_harness.runFor(2.0);
    EXPECT_FALSE(pScreen->getButton()->isTouchEnabled()) << "the button waits for its fade-in";
    ASSERT_TRUE(m_harness.runUntil([&pScreen] { return pScreen->isOperating(); }, 60));
    EXPECT_EQ(pScreen->getPointsLabel()->getTextLabel()->getString(), "150") << "a snapshot";

    tapButton(*pScreen);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ, 1));
    tapButton(*pScreen);
    // Calling the handler directly goes past the button's touch state, so the limit of one request
    // must hold in the handler too and not just through a disabled button.
    pScreen->callbackResurrectionButton(nullptr, nullptr);
    m_harness.runFor(1.0);
    EXPECT_EQ(continueRequests(), 1u) << "a second tap in the same window sends nothing";

    testkit::GameProcedureReader reader =
        m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ).front();
    // Three 64-bit values come first, then two 32-bit ones. The end check after them catches an
    // added field.
    EXPECT_EQ(pairOf(reader), 0u) << "battle";
    EXPECT_EQ(pairOf(reader), kBoutUid);
    EXPECT_EQ(pairOf(reader), kHero);
    EXPECT_EQ(reader.i32(), 50) << "price";
    EXPECT_EQ(reader.i32(), 1) << "request index";
    EXPECT_TRUE(reader.atEnd());

    // A countdown the server starts again opens a new window for one more request.
    pScreen->stopCountdown();
    pScreen->startCountdown(now() + 60000);
    // The restart enables the button at once, without the wait that the first opening needed.
    EXPECT_TRUE(pScreen->getButton()->isTouchEnabled());
    pScreen->callbackResurrectionButton(nullptr, nullptr);
    pScreen->callbackResurrectionButton(nullptr, nullptr);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ, 2));
    // Waiting for two requests would not notice a third, so half a second passes before they are
    // counted.
    m_harness.runFor(0.5);
    EXPECT_EQ(continueRequests(), 2u);
    // With the half second above this makes at least 2.5 s since the tap, beyond the 2 s rest.
    m_harness.runFor(2.0);
    EXPECT_TRUE(pScreen->getButton()->isTouchEnabled()) << "the rest after a tap lasts 2 s";
    jqv::OwnManager::terminate();
}

TEST_F(ContinueScreenWithoutButtonTest, IsNotMadeWithoutItsButtonPicture)
{
    EXPECT_EQ(ContinueScreen::create(), nullptr);
}

} // namespace
