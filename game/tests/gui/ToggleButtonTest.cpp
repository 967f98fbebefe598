/*
 * Checks a toggle button whose pictures are registered per combination of state flags. The fixture
 * gives it an off picture for the normal state and an on picture for normal plus selected, then
 * records its events. A touch changes the state, and the next drawn frame shows the component
 * registered for exactly that state, or nothing if there is none. This is why `shown` runs a frame
 * before it looks.
 */
#include "PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "gui/ToggleButton.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::Image;
using jqv::gui::ToggleButton;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = ToggleButton::StateFlags;

const engine::Vec2 kCentre(200, 300);
// It lies 200 units to the right of the centre, far beyond a picture 40 wide.
const engine::Vec2 kOutside(400, 300);

class ToggleButtonTest : public PictureFixture {
protected:
    ToggleButtonTest()
    {
        startWith(resourcetest::StorageContents()
                      .file("gui/toggle/off.png", png(40, 20, engine::Color4B(200, 40, 40, 255)))
                      .file("gui/toggle/on.png", png(40, 20, engine::Color4B(40, 200, 40, 255))));
        m_pToggle = ToggleButton::create();
        m_pToggle->setName("toggle");
        m_pToggle->setPosition(kCentre);
        m_pOff = Image::create("gui/toggle/off.png");
        m_pOn = Image::create("gui/toggle/on.png");
        // The flags form the key as a whole, so the on picture needs both the normal and the
        // selected flag; with selected alone it would not match the state 9 that a tap produces.
        m_pToggle->setComponent(State(jqv::gui::kComponentState_Normal), m_pOff);
        m_pToggle->setComponent(State(jqv::gui::kComponentState_Normal) | jqv::gui::kComponentState_Selected,
                                m_pOn);
        addRoot()->addChildComponent(m_pToggle);
        // The mask has to include 4096, the event that follows the release whenever the state
        // flips.
        m_pToggle->addEventHandlers(m_pRecorder.get(), recorded(), jqv::gui::kEvent_All, nullptr);
        harness().step();
    }

    // Which of off and on the toggle shows after its next draw.
    std::string shown()
    {
        harness().step();
        // Gives "off", "on", an empty text for neither, or "offon" if both were visible, so a
        // wrong overlap fails the comparison as well.
        return std::string(m_pOff->isVisible() ? "off" : "") + (m_pOn->isVisible() ? "on" : "");
    }

    std::vector<std::string> events() { return m_pRecorder->takeCalls(); }

    ToggleButton* m_pToggle = nullptr;
    Image* m_pOff = nullptr;
    Image* m_pOn = nullptr;
    std::shared_ptr<HandlerRecorder> m_pRecorder = jqv::cc_make_shared(HandlerRecorder::create());
};

TEST_F(ToggleButtonTest, EachTapFlipsTheSelectedStateAndTheComponentShown)
{
    EXPECT_EQ(m_pToggle->getGUIType(), jqv::gui::kGUI_ToggleButton);
    EXPECT_EQ(shown(), "off");
    harness().tap(kCentre);
    EXPECT_TRUE(m_pToggle->isSelected());
    EXPECT_EQ(m_pToggle->getComponentState(), 9);
    EXPECT_EQ(shown(), "on");
    EXPECT_THAT(events(), ElementsAre("toggle:1", "toggle:32", "toggle:4096"));
    harness().tap(kCentre);
    EXPECT_FALSE(m_pToggle->isSelected());
    EXPECT_EQ(shown(), "off");
}

TEST_F(ToggleButtonTest, APressHeldOverFramesWithoutAPressedLookStillToggles)
{
    harness().touchDown(0, kCentre);
    harness().step();
    // Pressing changes the state to highlighted, for which no component is registered, so both
    // pictures vanish while the finger is down.
    EXPECT_EQ(shown(), "");
    harness().touchMove(0, kCentre + engine::Vec2(5, 0));
    harness().step();
    EXPECT_TRUE(m_pToggle->isHighlighted()) << "the finger is still on the picture it pressed";
    harness().touchUp(0, kCentre);
    harness().step();
    // The move left no entry of its own; only the press, the release and the change are recorded.
    EXPECT_THAT(events(), ElementsAre("toggle:1", "toggle:32", "toggle:4096"));
    EXPECT_EQ(shown(), "on");
}

TEST_F(ToggleButtonTest, WhilePressedOnlyTheComponentsOfThePressedStatesShow)
{
    harness().touchDown(0, kCentre);
    harness().step();
    EXPECT_EQ(m_pToggle->getComponentState(), jqv::gui::kComponentState_Highlighted);
    EXPECT_EQ(shown(), "");

    // It uses the same file as the on picture but is a separate object, so `shown` does not count
    // it and the test asks it directly.
    Image* pPressed = Image::create("gui/toggle/on.png");
    m_pToggle->setComponent(State(jqv::gui::kComponentState_Highlighted), pPressed);
    // Called only for the frame it runs, which brings the newly registered picture into view.
    shown();
    EXPECT_TRUE(pPressed->isVisible());
    harness().touchUp(0, kCentre);
    harness().step();
    EXPECT_THAT(events(), ElementsAre("toggle:1", "toggle:32", "toggle:4096"));
    EXPECT_EQ(shown(), "on");
    EXPECT_FALSE(pPressed->isVisible());
}

TEST_F(ToggleButtonTest, AReleaseOutsideOrACancelLeavesTheStateAlone)
{
    harness().touchDown(0, kCentre);
    harness().touchUp(0, kOutside);
    harness().step();
    harness().touchDown(0, kCentre);
    harness().touchCancel(0, kCentre);
    harness().step();
    // A release outside and a cancel look the same to a handler: both end the press with 64, and
    // neither 32 nor 4096 follows.
    EXPECT_THAT(events(), ElementsAre("toggle:1", "toggle:64", "toggle:1", "toggle:64"));
    EXPECT_FALSE(m_pToggle->isSelected());
    EXPECT_FALSE(m_pToggle->isHighlighted());
    EXPECT_EQ(shown(), "off");
}

TEST_F(ToggleButtonTest, ADisabledToggleIsNeitherHighlightedNorPressed)
{
    m_pToggle->setComponent(State(jqv::gui::kComponentState_Disabled), Image::create("gui/toggle/off.png"));
    m_pToggle->setEnabled(false);
    EXPECT_EQ(m_pToggle->getComponentState(), jqv::gui::kComponentState_Disabled);
    // One frame puts the disabled picture on show first, so the touch below does land on a visible
    // component and is refused because of the state.
    shown();
    harness().touchDown(0, kCentre);
    harness().step();
    EXPECT_FALSE(m_pToggle->isHighlighted());
    EXPECT_THAT(events(), IsEmpty());
    harness().touchUp(0, kOutside);
    harness().step();

    // Selecting while disabled is remembered, and it shows once the button is enabled again.
    m_pToggle->setSelected(true);
    m_pToggle->setEnabled(true);
    EXPECT_EQ(m_pToggle->getComponentState(), 9) << "enabling keeps the selected bit";
    EXPECT_EQ(shown(), "on");
}

TEST_F(ToggleButtonTest, TheContentSizeFlagTestsTheTogglesOwnBox)
{
    harness().touchDown(0, kOutside);
    harness().touchUp(0, kOutside);
    harness().step();
    EXPECT_THAT(events(), IsEmpty());

    m_pToggle->setEnabledContentSize(true);
    m_pToggle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred on (200, 300), a box of 500 by 100 covers x -50 to 450 and y 250 to 350, so the
    // point that missed before is now inside.
    m_pToggle->setContentSize(engine::Size(500, 100));
    harness().tap(kOutside);
    EXPECT_THAT(events(), ElementsAre("toggle:1", "toggle:32", "toggle:4096"));
}

} // namespace
