/*
 * Drives a Button through simulated touches and checks which events it reports, which parts and
 * labels it shows, and when it plays the tap sound. The fixture stores three small PNGs, builds a
 * root component, and gives a button a recorder that logs each event as "name:bit". A test sends
 * touches through the harness, which must step a frame or run for some time before results are
 * read. Reading the events or played effects also empties them, so each expectation covers only
 * what happened since the previous read.
 */
#include "PictureFixture.h"
#include "TouchProbe.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "sprite/Sprite.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::Button;
using jqv::gui::Component;
using jqv::gui::Image;
using jqv::gui::LabelTTF;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The images are 40 x 20 and a button's anchor point is its middle, so a button here covers x 180
// to 220 and y 290 to 310. kInside falls within that box, while kOutside misses it by 180 in x.
const engine::Vec2 kCentre(200, 300);
const engine::Vec2 kInside(210, 305);
const engine::Vec2 kOutside(400, 300);
// Bits 1 to 128, without the hold event. Whether bit 256 is in the mask matters, because a button
// without a hold listener treats a long press as a tap.
constexpr int kTouchEvents = 0xFF;
constexpr int kTouchEventsAndHold = 0x1FF;

// Shared set-up for the button tests. The helpers use finger 0 and step one frame after each
// touch, so a test can check the result right after the call.
class ButtonTest : public PictureFixture {
protected:
    ButtonTest()
    {
        // The files must be in place before any test creates a button from them, since creation
        // from a missing normal image returns null.
        startWith(resourcetest::StorageContents()
                      .file("gui/btn/normal.png", png(40, 20, engine::Color4B(200, 40, 40, 255)))
                      .file("gui/btn/pressed.png", png(40, 20, engine::Color4B(40, 40, 200, 255)))
                      .file("gui/btn/disabled.png", png(40, 20, engine::Color4B(90, 90, 90, 255))));
        m_pRoot = addRoot();
        // Drops whatever was played during set-up, so a test sees only the sounds it caused
        // itself.
        takePlayedEffects();
    }

    // A button named "btn" centred at kCentre, its events recorded.
    Button* place(Button* pButton, int mask = kTouchEvents, Component* pParent = nullptr)
    {
        // The recorder puts this name in front of the event bit, which is why the expectations
        // read "btn:1" or "btn:32".
        pButton->setName("btn");
        pButton->setPosition(kCentre);
        (pParent ? pParent : m_pRoot)->addChildComponent(pButton);
        // Subscribes one handler for all bits in the mask. The button reports bit by bit, so one
        // handler is enough to log the whole sequence in order.
        pButton->addEventHandlers(m_pRecorder.get(), recorded(), mask, nullptr);
        return pButton;
    }

    Button* placeWithImages(int mask = kTouchEvents)
    {
        return place(Button::create("gui/btn/normal.png", "gui/btn/pressed.png"), mask);
    }

    void press(const engine::Vec2& at = kCentre)
    {
        // The step after the touch lets the frame's work run, such as playing a queued sound,
        // before the caller looks at the result.
        harness().touchDown(0, at);
        harness().step();
    }

    void release(const engine::Vec2& at = kCentre)
    {
        // Where the finger lifts decides the event: inside the button it is 32, a tap, and outside
        // it is 64. The default point is therefore a tap.
        harness().touchUp(0, at);
        harness().step();
    }

    void move(const engine::Vec2& to)
    {
        harness().touchMove(0, to);
        harness().step();
    }

    // Takes the log and leaves it empty, so a second call returns only newer events.
    std::vector<std::string> events() { return m_pRecorder->takeCalls(); }
    // A one-element list, so it compares directly with takePlayedEffects() and also fails when the
    // sound plays twice.
    static std::vector<std::string> tapSound() { return {effectPath(jqv::MultiID())}; }

    Component* m_pRoot = nullptr;
    // Kept for the whole test, because the button's subscriptions are made with a plain pointer to
    // it.
    std::shared_ptr<HandlerRecorder> m_pRecorder = jqv::cc_make_shared(HandlerRecorder::create());
};

// A hold ends the press early. The button goes back to its normal look while the finger is still
// down, and the later release is reported as 64 instead of 32, even though it happens inside the
// button, so no tap sound follows.
TEST_F(ButtonTest, APressHeldPastTheHoldTimeSendsHoldAndItsReleaseIsNoTap)
{
    Button* pButton = placeWithImages(kTouchEventsAndHold);
    press();
    EXPECT_THAT(events(), ElementsAre("btn:1"));
    EXPECT_TRUE(pButton->isHighlighted());
    EXPECT_EQ(pButton->getComponentState(), jqv::gui::kComponentState_Highlighted);
    EXPECT_FALSE(pButton->getNormalComponent()->isVisible());
    EXPECT_TRUE(pButton->getHighlightedComponent()->isVisible());

    // The hold time is 0.4 s. After 0.35 s nothing may have been sent, and the further 0.15 s
    // brings the total to 0.5 s, past the limit.
    harness().runFor(0.35);
    EXPECT_THAT(events(), IsEmpty()) << "0.4 s have not passed";
    harness().runFor(0.15);
    EXPECT_THAT(events(), ElementsAre("btn:256"));
    EXPECT_FALSE(pButton->isHighlighted()) << "the held button shows its normal look";
    EXPECT_EQ(pButton->getComponentState(), jqv::gui::kComponentState_Normal);
    EXPECT_FALSE(pButton->isPressing());

    release();
    EXPECT_THAT(events(), ElementsAre("btn:64"));
    EXPECT_THAT(takePlayedEffects(), IsEmpty());
}

// The mask lacks bit 256, so half a second of pressing does not turn into a hold and the release
// still counts as a tap. This keeps slow presses working on buttons that do not care about
// holding.
TEST_F(ButtonTest, WithoutAHoldListenerALongPressIsATapWithTheTapSound)
{
    placeWithImages(kTouchEvents);
    press();
    harness().runFor(0.5);
    release();
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:32"));
    EXPECT_EQ(takePlayedEffects(), tapSound());
}

// Sends the events straight to the button without any touch, which shows that the sound hangs on
// the event bit and not on the touch handling.
TEST_F(ButtonTest, TheTapSoundGoesWithTapsValueChangesAndTabSwitchesOnly)
{
    Button* pButton = placeWithImages();
    // Only the first entry names std::pair. The list's element type is deduced from it, and the
    // other braced entries convert to that type, so the first one must keep the explicit form.
    for (const auto& [mask, sounds] : {std::pair{jqv::gui::kEvent_TouchUpInside, true},
                                       {jqv::gui::kEvent_ValueChanged, true},
                                       {jqv::gui::kEvent_TabSwitched, true},
                                       {jqv::gui::kEvent_TouchHold, false},
                                       {jqv::gui::kEvent_TouchDown, false},
                                       {jqv::gui::kEvent_TouchUpOutside, false}}) {
        pButton->notifyEventHandlers(mask, nullptr);
        // Sounds within one frame are merged, so each event needs its own frame to be counted
        // separately.
        harness().step();
        EXPECT_EQ(takePlayedEffects().size(), sounds ? 1u : 0u) << "event " << mask;
    }
    // Several in one frame play once.
    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside | jqv::gui::kEvent_ValueChanged, nullptr);
    // Together with the call before it, this makes three sound-worthy bits over two notifications
    // in the same frame, yet a single sound is expected.
    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step();
    EXPECT_EQ(takePlayedEffects(), tapSound());
}

// The listener does ask for bit 256 here, so it is setHoldEnabled(false) alone that keeps the
// press a tap.
TEST_F(ButtonTest, AButtonWhoseHoldIsSwitchedOffNeverHolds)
{
    Button* pButton = placeWithImages(kTouchEventsAndHold);
    pButton->setHoldEnabled(false);
    press();
    harness().runFor(0.5);
    release();
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:32"));
}

// Traces one finger: down gives 1, crossing the edge outwards 16, moving on outside 4, coming back
// in 8, moving inside 2, and lifting inside 32. The highlight follows the two crossings, and
// leaving the button does not end the press.
TEST_F(ButtonTest, DraggingOutAndBackInTogglesTheHighlight)
{
    Button* pButton = placeWithImages();
    press();
    move(kOutside);
    EXPECT_FALSE(pButton->isHighlighted());
    EXPECT_EQ(pButton->getComponentState(), jqv::gui::kComponentState_Normal);
    // A second move outside is needed to tell the crossing event, 16, from plain movement outside,
    // 4.
    move(kOutside + engine::Vec2(10, 0));
    move(kInside);
    EXPECT_TRUE(pButton->isHighlighted());
    move(kCentre);
    release(kInside);
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:16", "btn:4", "btn:8", "btn:2", "btn:32"));
}

// Both endings clear the highlight and stay silent, but they report different bits: 64 for lifting
// outside and 128 for a cancelled touch.
TEST_F(ButtonTest, AReleaseOutsideAndACancelAreNoTaps)
{
    Button* pButton = placeWithImages();
    press();
    release(kOutside);
    // Down and cancel arrive in the same frame, with no step between them, and both must still be
    // reported in order.
    harness().touchDown(0, kCentre);
    harness().touchCancel(0, kCentre);
    harness().step();
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:64", "btn:1", "btn:128"));
    EXPECT_FALSE(pButton->isHighlighted());
    EXPECT_THAT(takePlayedEffects(), IsEmpty());
}

// A disabled button still claims the touch, so nothing beneath it reacts. It sends neither the
// press, 1, nor the hold, 256, but the release is reported as usual, including the tap sound for
// one inside.
TEST_F(ButtonTest, ADisabledButtonTakesTheTouchWithoutPressingAndStillReportsTheRelease)
{
    const auto pLog = std::make_shared<std::vector<std::string>>();
    TouchProbe* pBelow = TouchProbe::create("below", pLog);
    // Anchored at its lower-left corner and sized 720 x 1280, the probe lies under the button's
    // whole area. It is added first, so the button is above it and is offered the touch before it.
    pBelow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pBelow->setContentSize(engine::Size(720, 1280));
    m_pRoot->addChildComponent(pBelow);
    Button* pButton = placeWithImages(kTouchEventsAndHold);
    pButton->setEnabled(false);
    EXPECT_EQ(pButton->getComponentState(), jqv::gui::kComponentState_Disabled);
    EXPECT_TRUE(pButton->getNormalComponent()->isVisible()) << "without a disabled part the look stays";

    press();
    EXPECT_FALSE(pButton->isHighlighted());
    harness().runFor(0.5);
    release();
    EXPECT_THAT(events(), ElementsAre("btn:32"));
    EXPECT_EQ(takePlayedEffects(), tapSound());
    // The release writes the normal state although setEnabled(true) was not called. The next press
    // still sends no 1, so the state alone does not tell whether the button accepts presses.
    EXPECT_EQ(pButton->getComponentState(), jqv::gui::kComponentState_Normal);

    press();
    release(kOutside);
    EXPECT_THAT(events(), ElementsAre("btn:64"));
    EXPECT_THAT(*pLog, IsEmpty()) << "what lies below never gets the touch";
}

// Exactly one of the three parts is visible at a time. The disabled part is hidden as soon as it
// is set on an enabled button, and enabling again restores the normal part and not the highlighted
// one.
TEST_F(ButtonTest, ADisabledPartReplacesTheLookWhileDisabled)
{
    Button* pButton = placeWithImages();
    Image* pDisabled = Image::create("gui/btn/disabled.png");
    pButton->setDisabledComponent(pDisabled);
    EXPECT_FALSE(pDisabled->isVisible());
    pButton->setEnabled(false);
    EXPECT_TRUE(pDisabled->isVisible());
    EXPECT_FALSE(pButton->getNormalComponent()->isVisible());
    EXPECT_FALSE(pButton->getHighlightedComponent()->isVisible());
    pButton->setEnabled(true);
    EXPECT_FALSE(pDisabled->isVisible());
    EXPECT_TRUE(pButton->getNormalComponent()->isVisible());
    EXPECT_FALSE(pButton->getHighlightedComponent()->isVisible());
}

// Here the button has no highlighted part. The normal part must be hidden and shown again without
// relying on a pressed image being there.
TEST_F(ButtonTest, ALonePartComesBackWhenTheButtonIsEnabledAgain)
{
    Button* pButton = place(Button::create());
    Image* pNormal = Image::create("gui/btn/normal.png");
    Image* pDisabled = Image::create("gui/btn/disabled.png");
    pButton->setNormalComponent(pNormal);
    pButton->setDisabledComponent(pDisabled);
    pButton->setEnabled(false);
    EXPECT_FALSE(pNormal->isVisible());
    pButton->setEnabled(true);
    EXPECT_TRUE(pNormal->isVisible());
    EXPECT_FALSE(pDisabled->isVisible());
}

// The button itself stays visible and only its parent is hidden, so the check has to look up the
// tree and not just at the button's own flag.
TEST_F(ButtonTest, AButtonUnderAHiddenParentDoesNotPress)
{
    Component* pPanel = Component::create();
    pPanel->setVisible(false);
    m_pRoot->addChildComponent(pPanel);
    Button* pButton =
        place(Button::create("gui/btn/normal.png", "gui/btn/pressed.png"), kTouchEvents, pPanel);
    press();
    release();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_FALSE(pButton->isHighlighted());
}

// While finger 0 holds the button, finger 1 goes down and up inside it. Neither touch is reported,
// and lifting finger 1 does not end the press, so the log shows one down and one tap.
TEST_F(ButtonTest, OnlyTheFirstFingerPressesTheButton)
{
    placeWithImages();
    press();
    harness().touchDown(1, kInside);
    harness().step();
    harness().touchUp(1, kInside);
    harness().step();
    release();
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:32"));
}

// Labels follow the same swap as the image parts: normal while idle, highlighted while pressed.
// Their z-order of 1 must be set by the button, since the test does not pass one.
TEST_F(ButtonTest, LabelsSwapWithTheirPartsAndStayAboveThem)
{
    Button* pButton = placeWithImages();
    LabelTTF* pNormalLabel = LabelTTF::create("OK", "", 20);
    LabelTTF* pHighlightedLabel = LabelTTF::create("OK!", "", 20);
    pButton->setNormalLabel(pNormalLabel);
    pButton->setHighlightedLabel(pHighlightedLabel);
    EXPECT_EQ(pNormalLabel->getLocalZOrder(), 1);
    EXPECT_EQ(pHighlightedLabel->getLocalZOrder(), 1);
    EXPECT_TRUE(pNormalLabel->isVisible());
    EXPECT_FALSE(pHighlightedLabel->isVisible());

    press();
    EXPECT_FALSE(pNormalLabel->isVisible());
    EXPECT_TRUE(pHighlightedLabel->isVisible());
    release();
    EXPECT_TRUE(pNormalLabel->isVisible());

    pButton->setNormalLabelText("Close");
    // Text can be given as a C string or as a std::string, and both forms must reach the label
    // that is already set.
    pButton->setHighlightedLabelText(std::string("Closing"));
    EXPECT_EQ(pNormalLabel->getText(), "Close");
    EXPECT_EQ(pHighlightedLabel->getText(), "Closing");
}

// With no highlighted label to swap in, hiding the normal one would leave nothing to see, so it
// stays visible while pressed. There are no images either, so the label alone has to make the
// button touchable.
TEST_F(ButtonTest, AButtonWithOnlyANormalLabelKeepsItShownAndIsPressedThroughIt)
{
    Button* pButton = place(Button::create());
    LabelTTF* pLabel = LabelTTF::create("Press me", "", 20);
    pButton->setNormalLabel(pLabel);
    // A null text must be tolerated. The text is set again afterwards so that the label has an
    // area to press.
    pButton->setNormalLabelText(nullptr);
    pButton->setNormalLabelText("Press me");
    press();
    EXPECT_TRUE(pButton->isHighlighted());
    EXPECT_TRUE(pLabel->isVisible());
    release();
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:32"));
}

// Setting a part removes the previous one from the children, and setting null removes it without a
// replacement. Starting from two parts, one replacement and one removal leave a single child.
TEST_F(ButtonTest, ANewPartReplacesTheOldOneAmongTheChildren)
{
    Button* pButton = placeWithImages();
    // From here on this pointer is only compared, because the button gives up the old part when
    // the new one is set.
    Component* pOld = pButton->getNormalComponent();
    Image* pNew = Image::create("gui/btn/disabled.png");
    pButton->setNormalComponent(pNew);
    EXPECT_FALSE(pButton->containsChildComponent(pOld));
    EXPECT_TRUE(pButton->containsChildComponent(pNew));
    EXPECT_TRUE(pNew->isVisible());
    pButton->setHighlightedComponent(nullptr);
    EXPECT_EQ(pButton->getHighlightedComponent(), nullptr);
    EXPECT_EQ(pButton->getChildComponents()->size(), 1u);
}

// Covers the ways to build a button and its defaults. A normal image that cannot be found makes
// creation fail as a whole, even when the pressed image exists.
TEST_F(ButtonTest, CreatingFromFilesSpritesOrComponents)
{
    const auto pFromFiles = jqv::cc_make_shared(Button::create("gui/btn/normal.png", ""));
    ASSERT_TRUE(pFromFiles);
    EXPECT_EQ(pFromFiles->getGUIType(), jqv::gui::kGUI_Button);
    EXPECT_NE(pFromFiles->getNormalComponent(), nullptr);
    EXPECT_EQ(pFromFiles->getHighlightedComponent(), nullptr);
    EXPECT_TRUE(pFromFiles->isTouchEnabled());
    EXPECT_EQ(pFromFiles->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(pFromFiles->getTapSound(), jqv::gui::s_defaultTapSoundId);
    EXPECT_EQ(Button::create("gui/btn/missing.png", "gui/btn/pressed.png"), nullptr);

    jqv::Sprite* pSprite = jqv::Sprite::create("gui/btn/pressed.png");
    // The cast picks the sprite overload, which a bare nullptr would not do clearly. A null sprite
    // simply leaves that part out, while the other sprite is wrapped in an Image that starts
    // hidden.
    const auto pFromSprites =
        jqv::cc_make_shared(Button::create(static_cast<jqv::Sprite*>(nullptr), pSprite));
    ASSERT_TRUE(pFromSprites);
    EXPECT_EQ(pFromSprites->getNormalComponent(), nullptr);
    auto* pImage = dynamic_cast<const Image*>(pFromSprites->getHighlightedComponent());
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->getSprite(), pSprite);
    EXPECT_FALSE(pImage->isVisible());
}

} // namespace
