/*
 * Exercises notify pop-ups from opening to closing: their size, their buttons and the back key,
 * closing by the program, sounds, layers and the cases in which nothing may show. The popUp helper
 * opens one with a callback that appends the action to m_actions and lets it finish opening; the
 * test then closes it and compares the recorded actions. Closing by button or key takes time, so
 * the harness runs for 0.3 seconds before the results are checked. A second, bare fixture leaves
 * start to the test, which can then change a layout beforehand.
 */
#include "NotifyFixture.h"

#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/SolidColorRectangle.h"
#include "hud/PopUpWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::KeypadEventDispatcher;
using jqv::NotifyWindow;
using ::testing::ElementsAre;

using Action = NotifyWindow::NotifyWindowButtonAction;

class NotifyWindowTest : public NotifyFixture {
protected:
    NotifyWindowTest() { start(); }

    NotifyWindow::Handle popUp(NotifyWindow::NotifyWindowButtonType buttonType,
                               const std::string& text = "Notice", const engine::Size& size = engine::Size())
    {
        NotifyWindow::Parameter setting = parameter(buttonType);
        setting.size = size;
        NotifyWindow::Handle pHandle =
            NotifyWindow::PopUpMessage(text, setting, [this](Action action) { m_actions.push_back(action); });
        harness().runFor(0.5);
        return pHandle;
    }

    static void backKey()
    {
        KeypadEventDispatcher::getInstance()->dispatchEvent(KeypadEventDispatcher::kKeyBack);
    }

    // Layer 0 takes the normal pop-ups, layer 1 the system ones. Its touch flag is on while a
    // pop-up is open and blocks what lies below.
    static jqv::gui::Button* normalLayer() { return NotifyWindow::getAddTargetLayer(0); }

    std::vector<Action> m_actions;
};

// The requested size goes into the parameter, where 0 by 0 leaves the size to the text.
struct GeometryCase {
    const char* name;
    std::string text;
    engine::Size requested;
    engine::Size expected;
};

TEST_F(NotifyWindowTest, ThePopUpIsSizedToItsTextBetween450And650Points)
{
    // Width and height are clamped separately to 450..650: a request of 800 by 200 becomes 650 by
    // 450, and forty line breaks push only the height to 650.
    const std::vector<GeometryCase> cases{
        {"a short text at the smallest size", "0123456789", engine::Size(0, 0), engine::Size(450, 450)},
        {"a wide and low request", "0123456789", engine::Size(800, 200), engine::Size(650, 450)},
        {"a text taller than the largest size", std::string(40, '\n') + "end", engine::Size(0, 0),
         engine::Size(450, 650)},
        {"a request inside the bounds", "0123456789", engine::Size(500, 520), engine::Size(500, 520)},
        {"a square larger than the mark", "0123456789", engine::Size(600, 600), engine::Size(600, 600)},
    };
    for (const GeometryCase& geometry : cases) {
        const NotifyWindow::Handle pHandle =
            popUp(NotifyWindow::kButtonType_OK, geometry.text, geometry.requested);
        ASSERT_NE(pHandle, nullptr) << geometry.name;
        auto* pBase = partOf<jqv::gui::Image9Slice>(pHandle, "Img9BaseBG");
        auto* pLabel = partOf<jqv::gui::LabelTTF>(pHandle, "LabelMsg");
        auto* pLine = partOf<jqv::gui::Image9Slice>(pHandle, "Img9Line");
        auto* pMark = partOf<jqv::gui::Image>(pHandle, "ImgMarkBG");

        EXPECT_EQ(pBase->getScaledSize(), geometry.expected) << geometry.name;
        // The margin is the label's x (30), the top the margin and the button group's height (80).
        EXPECT_EQ(pLabel->getDimensions(),
                  engine::Size(geometry.expected.width - 60, geometry.expected.height - 110))
            << geometry.name;
        EXPECT_EQ(pLine->getScaledSize().width, geometry.expected.width - 30) << geometry.name;
        // The mark picture is 500 points square and follows the shorter side, but is never
        // enlarged: 650 by 450 gives 450 / 500 = 0.9, and 600 by 600 stays at 1.
        const float side = std::min(geometry.expected.width, geometry.expected.height);
        EXPECT_FLOAT_EQ(pMark->getScale(), std::min(1.0f, side / 500.0f)) << geometry.name;
        // Each case has to leave the layer empty for the next one.
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    }
}

// The pairs join a part name in the layout to the action it reports, and backKey is the action the
// back key must give for the set.
struct ButtonSetCase {
    NotifyWindow::NotifyWindowButtonType buttonType;
    std::vector<std::pair<const char*, Action>> buttons;
    Action backKey;
};

// In the sets with two answers the back key gives the refusing one, No or Disagreement; in the
// others it gives the same action as the button. The kButtonType_None set closes through either of
// two parts, both with OK.
const std::vector<ButtonSetCase> kButtonSetCases{
    {NotifyWindow::kButtonType_None,
     {{"BtnTouch", NotifyWindow::kButtonAction_OK}, {"BtnBG", NotifyWindow::kButtonAction_OK}},
     NotifyWindow::kButtonAction_OK},
    {NotifyWindow::kButtonType_OK,
     {{"BtnClose", NotifyWindow::kButtonAction_OK}},
     NotifyWindow::kButtonAction_OK},
    {NotifyWindow::kButtonType_YesNo,
     {{"BtnYes", NotifyWindow::kButtonAction_Yes}, {"BtnNo", NotifyWindow::kButtonAction_No}},
     NotifyWindow::kButtonAction_No},
    {NotifyWindow::kButtonType_ConsentDisagreement,
     {{"BtnConsent", NotifyWindow::kButtonAction_Consent},
      {"BtnDisagreement", NotifyWindow::kButtonAction_Disagreement}},
     NotifyWindow::kButtonAction_Disagreement},
    {NotifyWindow::kButtonType_Update,
     {{"BtnUpdate", NotifyWindow::kButtonAction_Update}},
     NotifyWindow::kButtonAction_Update},
};

TEST_F(NotifyWindowTest, EachButtonOfEachSetClosesThePopUpWithItsAction)
{
    for (const ButtonSetCase& set : kButtonSetCases) {
        for (const auto& [name, action] : set.buttons) {
            // Each button needs a pop-up of its own, because pressing it closes the pop-up.
            m_actions.clear();
            const NotifyWindow::Handle pHandle = popUp(set.buttonType);
            ASSERT_NE(pHandle, nullptr) << name;
            auto* pButton = partOf<jqv::gui::Button>(pHandle, name);
            ASSERT_NE(pButton, nullptr) << name;

            if (std::string(name) == "BtnTouch") {
                harness().tap(engine::Vec2(200, 800));
            } else {
                tapOn(pButton);
            }
            harness().runFor(0.3);

            EXPECT_THAT(m_actions, ElementsAre(action)) << name;
            EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal))
                << name;
        }
    }
}

TEST_F(NotifyWindowTest, TheBackKeyClosesEachSetWithItsAction)
{
    for (const ButtonSetCase& set : kButtonSetCases) {
        m_actions.clear();
        ASSERT_NE(popUp(set.buttonType), nullptr) << set.buttonType;

        backKey();
        harness().runFor(0.3);

        EXPECT_THAT(m_actions, ElementsAre(set.backKey)) << set.buttonType;
        EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
    }
}

TEST_F(NotifyWindowTest, ADoublePressCallsBackOnce)
{
    const NotifyWindow::Handle pHandle = popUp(NotifyWindow::kButtonType_YesNo);
    auto* pYes = partOf<jqv::gui::Button>(pHandle, "BtnYes");

    tapOn(pYes);
    // The second tap comes before the harness has run the closing time, so it meets a pop-up
    // already on its way out and must not report again.
    tapOn(pYes);
    harness().runFor(0.3);

    EXPECT_THAT(m_actions, ElementsAre(NotifyWindow::kButtonAction_Yes));
}

TEST_F(NotifyWindowTest, TheProgramClosesWithOrWithoutTheCallback)
{
    const NotifyWindow::Handle pQuiet = popUp(NotifyWindow::kButtonType_OK);
    // Closing with false is silent: the pop-up goes but the callback doesn't run.
    NotifyWindow::ClosePopUpMessage(pQuiet, false);
    harness().runFor(0.3);
    EXPECT_TRUE(m_actions.empty());
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));

    const NotifyWindow::Handle pTold = popUp(NotifyWindow::kButtonType_OK);
    NotifyWindow::ClosePopUpMessage(pTold, true);
    // The second call hits a pop-up that is already closing and adds no second Close.
    NotifyWindow::ClosePopUpMessage(pTold, true);
    harness().runFor(0.3);
    EXPECT_THAT(m_actions, ElementsAre(NotifyWindow::kButtonAction_Close));

    // Neither a handle already closed nor a component that was never a pop-up may lead to another
    // callback.
    NotifyWindow::ClosePopUpMessage(pTold, true);
    NotifyWindow::ClosePopUpMessage(jqv::cc_make_shared<engine::Ref>(jqv::gui::Component::create()), true);
    EXPECT_THAT(m_actions, ElementsAre(NotifyWindow::kButtonAction_Close));
}

TEST_F(NotifyWindowTest, AnUnknownWindowTypeShowsNothing)
{
    // The normal and system types have a layer each; the value 2 is neither, so both calls below
    // must manage without one.
    const NotifyWindow::Parameter setting =
        parameter(NotifyWindow::kButtonType_OK, static_cast<NotifyWindow::NotifyWindowType>(2));

    EXPECT_EQ(NotifyWindow::PopUpMessage("text", setting, nullptr), nullptr);
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(static_cast<NotifyWindow::NotifyWindowType>(2)));
}

TEST_F(NotifyWindowTest, TheBackKeyClosesTheNewerPopUpFirstAndTheLayerBlocksUntilBothAreGone)
{
    std::vector<std::string> closed;
    NotifyWindow::PopUpMessage("first", parameter(NotifyWindow::kButtonType_None),
                               [&closed](Action) { closed.emplace_back("first"); });
    NotifyWindow::PopUpMessage("second", parameter(NotifyWindow::kButtonType_None),
                               [&closed](Action) { closed.emplace_back("second"); });
    harness().runFor(0.5);
    EXPECT_TRUE(normalLayer()->isTouchEnabled());

    backKey();
    harness().runFor(0.3);
    EXPECT_THAT(closed, ElementsAre("second"));
    // One pop-up is still open, so the layer has to go on blocking touches; it lets them through
    // only when the last one is gone.
    EXPECT_TRUE(normalLayer()->isTouchEnabled());
    EXPECT_TRUE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));

    backKey();
    harness().runFor(0.3);
    EXPECT_THAT(closed, ElementsAre("second", "first"));
    EXPECT_FALSE(normalLayer()->isTouchEnabled());
}

TEST_F(NotifyWindowTest, TheSoundPlaysOnceWhenOneIsGiven)
{
    takePlayedEffects();
    NotifyWindow::Parameter setting = parameter(NotifyWindow::kButtonType_OK);
    setting.soundID = jqv::MultiID(kSound);
    NotifyWindow::PopUpMessage("sound", setting, nullptr);
    // This parameter has no sound set, so the list below must hold one effect for two pop-ups.
    NotifyWindow::PopUpMessage("silent", parameter(NotifyWindow::kButtonType_OK), nullptr);
    harness().step(2);

    EXPECT_THAT(takePlayedEffects(), ElementsAre(effectPath(jqv::MultiID(kSound))));
}

TEST_F(NotifyWindowTest, TheBlackBackgroundShowsOnlyWhenAskedFor)
{
    NotifyWindow::Parameter setting = parameter(NotifyWindow::kButtonType_OK);
    const NotifyWindow::Handle pPlain = NotifyWindow::PopUpMessage("plain", setting, nullptr);
    setting.isVisibleBlackBackground = true;
    const NotifyWindow::Handle pDark = NotifyWindow::PopUpMessage("dark", setting, nullptr);

    // The first pop-up is checked after the second has opened, which shows that changing the
    // reused parameter afterwards has no effect on it.
    EXPECT_FALSE(partOf<jqv::gui::SolidColorRectangle>(pPlain, "BlackBackground")->isVisible());
    EXPECT_TRUE(partOf<jqv::gui::SolidColorRectangle>(pDark, "BlackBackground")->isVisible());
}

TEST_F(NotifyWindowTest, SystemPopUpsGoOnTheSystemLayerAboveTheHud)
{
    const NotifyWindow::Handle pHandle = NotifyWindow::PopUpMessage(
        "system", parameter(NotifyWindow::kButtonType_OK, NotifyWindow::kNotifyWindowType_System), nullptr);

    auto* pPopUp = dynamic_cast<jqv::gui::Component*>(pHandle.get());
    ASSERT_NE(pPopUp, nullptr);
    EXPECT_EQ(pPopUp->getParent(), NotifyWindow::getAddTargetLayer(1));
    EXPECT_EQ(NotifyWindow::getAddTargetLayer(1)->getParent(), m_pSystemHost);
    // The z orders 100 and 101 don't decide between the two layers, since each counts only among
    // the children of its own host. What puts the system pop-up on top is its host, at 7 in the
    // scene against 2 for the HUD root.
    EXPECT_EQ(NotifyWindow::getAddTargetLayer(1)->getLocalZOrder(), 101);
    EXPECT_EQ(normalLayer()->getParent(), m_pNotifyHost);
    EXPECT_EQ(normalLayer()->getLocalZOrder(), 100);
    EXPECT_TRUE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_System));
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
}

TEST_F(NotifyWindowTest, ClearingALayerClosesItsPopUpsAtOnce)
{
    popUp(NotifyWindow::kButtonType_OK);
    popUp(NotifyWindow::kButtonType_YesNo);

    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);

    // No time is run before this check: clearing closes both pop-ups and calls each callback with
    // Close within the call itself.
    EXPECT_THAT(m_actions, ElementsAre(NotifyWindow::kButtonAction_Close, NotifyWindow::kButtonAction_Close));
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
    EXPECT_FALSE(normalLayer()->isTouchEnabled());
    // The back key must find no pop-up left, or a third action would be recorded.
    backKey();
    harness().runFor(0.3);
    EXPECT_EQ(m_actions.size(), 2u);
}

TEST_F(NotifyWindowTest, NothingShowsAfterTerminate)
{
    popUp(NotifyWindow::kButtonType_OK);
    // Unlike clearing, terminating drops the open pop-up without a callback, and the back key no
    // longer reaches it.
    NotifyWindow::terminate();
    backKey();
    harness().runFor(0.3);
    EXPECT_TRUE(m_actions.empty());

    EXPECT_FALSE(NotifyWindow::isLayerInitialized());
    EXPECT_EQ(NotifyWindow::PopUpMessage("late", parameter(NotifyWindow::kButtonType_OK), nullptr), nullptr);
}

TEST_F(NotifyWindowTest, InitialisationNeedsBothHosts)
{
    // The fixture had already initialised the class with both hosts, so a refused call also ends
    // that earlier state.
    EXPECT_FALSE(NotifyWindow::initialize(m_pNotifyHost, nullptr));
    EXPECT_FALSE(NotifyWindow::isLayerInitialized());
}

// Doesn't call start itself, so each test can choose the package before the notify layers are
// built.
class NotifyWindowLayoutTest : public NotifyFixture {};

TEST_F(NotifyWindowLayoutTest, AYesNoLayoutWithoutItsNoButtonShowsNothing)
{
    start("BtnNo");
    bool called = false;

    const NotifyWindow::Handle pHandle = NotifyWindow::PopUpMessage(
        "question", parameter(NotifyWindow::kButtonType_YesNo), [&called](Action) { called = true; });
    harness().runFor(0.5);

    EXPECT_EQ(pHandle, nullptr);
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
    // The failed pop-up must leave the layer's touch flag off, or what lies below would stay
    // blocked with nothing to close.
    EXPECT_FALSE(NotifyWindow::getAddTargetLayer(0)->isTouchEnabled());
    EXPECT_FALSE(called);
}

TEST_F(NotifyWindowLayoutTest, AMissingLayoutIsLoggedAndShowsNothing)
{
    start();

    // The package holds layouts for five button sets, and the value 7 leads to none of them.
    const NotifyWindow::Handle pHandle = NotifyWindow::PopUpMessage(
        "lost", parameter(static_cast<NotifyWindow::NotifyWindowButtonType>(7)), nullptr);

    EXPECT_EQ(pHandle, nullptr);
    EXPECT_TRUE(log().contains("Failed to load [notify popup window] file."));
}

} // namespace
